#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "gamewindow/dialogs/TWaitDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TWaitDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void tick(TWaitDialogController &dialog)
    {
        QMetaObject::invokeMethod(&dialog, "reduceRemainingWaitDurationByOneSecond", Qt::DirectConnection);
    }
};

TEST_F(TWaitDialogControllerTest, ThreeSecondsCountDownInThirtyTicks)
{
    TWaitDialogController dialog(&m_Engine, m_pRoot.get());
    QSignalSpy changed(&dialog, &TWaitDialogController::remainingWaitDurationChanged);
    QSignalSpy elapsed(&dialog, &TWaitDialogController::waitTimeElapsed);
    dialog.startWait("caption", "text", shared::TSeconds(3), "wait %1");
    EXPECT_DOUBLE_EQ(dialog.getFillPercentage(), 0.0);
    for (int i = 0; i < 15; ++i) {
        tick(dialog);
    }
    EXPECT_DOUBLE_EQ(dialog.getFillPercentage(), 0.5);
    EXPECT_TRUE(dialog.getWaitTextWithRemainingDuration().startsWith("wait "));
    for (int i = 0; i < 15; ++i) {
        tick(dialog);
    }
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
    EXPECT_DOUBLE_EQ(dialog.getFillPercentage(), 0.0);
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
