/*
 * Checks the countdown of the wait dialog: the fill of its bar, the text with the remaining time,
 * and how a wait ends. A wait starts with startWait() and ends either by elapsing or by
 * abortWait(), each with its own signal. The long countdown is driven by hand through tick(),
 * while the zero wait runs on the controller's own timing.
 */
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "support/TIdTextsTranslation.h"
#include "gamewindow/dialogs/TWaitDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TWaitDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void tick(TWaitDialogController &dialog)
    {
        // Called by name with a direct connection, so the step is finished when this returns. In
        // spite of the slot's name one call takes off a tenth of a second: three seconds need
        // thirty calls.
        QMetaObject::invokeMethod(&dialog, "reduceRemainingWaitDurationByOneSecond", Qt::DirectConnection);
    }
};

TEST_F(TWaitDialogControllerTest, ThreeSecondsCountDownInThirtyTicks)
{
    const testsupport::TIdTextsTranslation texts;
    TWaitDialogController dialog(&m_Engine, m_pRoot.get());
    QSignalSpy changed(&dialog, &TWaitDialogController::remainingWaitDurationChanged);
    QSignalSpy elapsed(&dialog, &TWaitDialogController::waitTimeElapsed);
    dialog.startWait("caption", "text", shared::TSeconds(3), "wait %1");
    EXPECT_DOUBLE_EQ(dialog.getFillPercentage(), 0.0);
    EXPECT_EQ(dialog.getWaitTextWithRemainingDuration(), "wait time_seconds_plural 3 %2");
    // The remaining time in whole seconds, rounded up: a started second still counts.
    struct TCase
    {
        int m_Ticks;
        double m_Fill;
        QString m_Text;
    };
    // The ticks add up over the cases to 1, 15, 20 and 29. After 15 ticks 1.5 of 3 seconds are
    // left, which shows as 2; after 20 exactly 1.0 is left, which shows as 1.
    const TCase cases[] = {
        {1, 0.1 / 3, "wait time_seconds_plural 3 %2"},
        {14, 1.5 / 3, "wait time_seconds_plural 2 %2"},
        {5, 2.0 / 3, "wait time_second 1 %2"},
        {9, 2.9 / 3, "wait time_second 1 %2"},
    };
    for (const TCase &c : cases) {
        for (int i = 0; i < c.m_Ticks; ++i) {
            tick(dialog);
        }
        EXPECT_NEAR(dialog.getFillPercentage(), c.m_Fill, 1e-9) << c.m_Text.toStdString();
        EXPECT_EQ(dialog.getWaitTextWithRemainingDuration(), c.m_Text);
    }
    tick(dialog);
    // The start and thirty ticks give 29 change signals together; the last tick closes the dialog
    // and reports the end instead.
    EXPECT_EQ(changed.count(), 29);
    EXPECT_EQ(elapsed.count(), 1);
    EXPECT_FALSE(dialog.isWaiting());
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
}

TEST_F(TWaitDialogControllerTest, ZeroSecondsElapseOnTheFirstTick)
{
    TWaitDialogController dialog(&m_Engine, m_pRoot.get());
    QSignalSpy elapsed(&dialog, &TWaitDialogController::waitTimeElapsed);
    dialog.startWait("caption", "text", shared::TSeconds(0), "%1");
    // A total of zero must give an empty bar, not the undefined result of 0 / 0.
    EXPECT_DOUBLE_EQ(dialog.getFillPercentage(), 0.0);
    // Only a signal sent while the event loop runs counts here, so the wait must not elapse inside
    // startWait().
    EXPECT_TRUE(elapsed.wait(2000));
    EXPECT_EQ(elapsed.count(), 1);
}

TEST_F(TWaitDialogControllerTest, AbortStopsTheCountdown)
{
    TWaitDialogController dialog(&m_Engine, m_pRoot.get());
    QSignalSpy aborted(&dialog, &TWaitDialogController::waitAborted);
    QSignalSpy elapsed(&dialog, &TWaitDialogController::waitTimeElapsed);
    dialog.startWait("caption", "text", shared::TSeconds(1), "%1");
    ASSERT_NE(dialog.getDialogItem(), nullptr);
    EXPECT_EQ(dialog.getDialogItem()->property("controller").value<QObject *>(), &dialog);
    dialog.abortWait();
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_FALSE(dialog.isWaiting());
    EXPECT_FALSE(elapsed.wait(300));
}

} // namespace
