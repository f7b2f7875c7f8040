/*
 * Drives target selection with real mouse and key events sent to a shown window. A game action
 * starts the selection, the next click or the release of Escape ends it, and the end is queued, so
 * a test must let events run before it checks the result. Published action types are gathered in
 * one list, which shows both their number and their order. A counter in the game screen tells
 * whether a click got past the selection.
 */
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include "TShownGameScreenTest.h"
#include "config/TClientOptions.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/base/TTargetSelectionController.h"
#include "input/actions/EGameActionType.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionStartTargetSelection.h"
#include "qmlcomponents/TTargetSelectionQuickItem.h"
#include "velmoshared/RootContextPropertyNames.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

// The mouse area lies under the target area and counts presses of any button, so a click the
// selection swallows leaves the count unchanged. The target covers x 100 to 200 and y 50 to 150.
const QByteArray GameScreen = R"(
import QtQuick 2.5
import com.dunmark.qmlcomponents 1.0
Item {
    width: 400; height: 300
    property int presses: 0
    MouseArea { anchors.fill: parent; acceptedButtons: Qt.AllButtons; onPressed: parent.presses++ }
    VelmoTargetSelection { objectName: "target"; x: 100; y: 50; width: 100; height: 100 }
}
)";

/// A shown window with a game screen that holds one target-selection area at (100, 50).
class TTargetSelectionControllerTest : public testsupport::TShownGameScreenTest
{
protected:
    void SetUp() override
    {
        showScreen(GameScreen);
        // A fatal assertion inside showScreen leaves only that helper. Without this check the
        // lines below would go on with a screen that may not exist.
        if (HasFatalFailure()) {
            return;
        }
        m_pTarget = m_pScreen->findChild<qmlcomponents::TTargetSelectionQuickItem *>(QStringLiteral("target"));
        m_pController = std::make_unique<TTargetSelectionController>(m_pScreen);
        QObject::connect(m_pController.get(), &TTargetSelectionController::publishGameAction, m_pController.get(),
                         [this](const std::shared_ptr<input::IGameAction> &action) {
                             m_Published.push_back(action->getType());
                         });
    }
    void TearDown() override
    {
        // The controller was built on the screen, so it goes before the base class takes the
        // screen down.
        m_pController.reset();
        TShownGameScreenTest::TearDown();
    }
    // Starts a selection by the same game action the client uses. Its assertions also make sure
    // that a later default cursor really is a change back from the crosshair.
    void start()
    {
        m_pController->handleGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
        ASSERT_TRUE(m_pController->isTargetSelectionActive());
        ASSERT_EQ(m_pCursor->currentCursorType(), MouseCursorCrosshair);
    }
    // QTest's key helpers cannot mark a release as auto-repeat, so the event is built by hand. It
    // is delivered at once, without passing through the queue.
    void sendEscapeRelease(bool autoRepeat)
    {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(&m_Window, &release);
    }
    /// Lets the queued end of the selection run.
    static void settle() { QCoreApplication::processEvents(); }
    // The whole list must be this one entry, so a second finish fails as well. A test that records
    // anything else has to remove it before calling this.
    void expectEndedOnce()
    {
        EXPECT_EQ(m_Published, std::vector<int>{input::GameActionTypeTargetSelectionFinished});
        EXPECT_FALSE(m_pController->isTargetSelectionActive());
        EXPECT_EQ(m_pCursor->currentCursorType(), MouseCursorDefault);
    }

    qmlcomponents::TTargetSelectionQuickItem *m_pTarget = nullptr;
    std::unique_ptr<TTargetSelectionController> m_pController;
    // Action types in the order they were published. The click test also puts its own entry here
    // when the area reports a target.
    std::vector<int> m_Published;
};

TEST_F(TTargetSelectionControllerTest, aLeftClickOnATargetAreaShouldReportThePointThenEndOnce)
{
    QSignalSpy selected(m_pTarget, &qmlcomponents::TTargetSelectionQuickItem::targetSelected);
    // Writes the area's signal into the same list as the published actions, so that their order
    // can be compared.
    QObject::connect(m_pTarget, &qmlcomponents::TTargetSelectionQuickItem::targetSelected, m_pTarget,
                     [this] { m_Published.push_back(input::GameActionTypeTargetSelected); });
    start();
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(130, 75));
    settle();
    ASSERT_EQ(selected.size(), 1);
    // The point is reported in the area's own coordinates: 130 - 100 = 30 and 75 - 50 = 25.
    EXPECT_EQ(selected.front(), (QList<QVariant>{30, 25}));
    // The area hears of its target before the selection ends.
    EXPECT_EQ(m_Published, (std::vector<int>{input::GameActionTypeTargetSelected,
                                             input::GameActionTypeTargetSelectionFinished}));
    m_Published.erase(m_Published.begin());
    expectEndedOnce();
    // The click that chose the target must not act in the game as well.
    EXPECT_EQ(m_pScreen->property("presses").toInt(), 0);
    // The filter is gone: the next click reaches the game again and selects nothing.
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(130, 75));
    settle();
    EXPECT_EQ(m_pScreen->property("presses").toInt(), 1);
    EXPECT_EQ(selected.size(), 1);
}

TEST_F(TTargetSelectionControllerTest, aRightClickOrALeftClickBesideEveryAreaShouldCancelWithoutTarget)
{
    // The right button cancels even on top of the area, and the left button cancels at (20, 20),
    // which is outside it.
    const std::pair<Qt::MouseButton, QPoint> clicks[] = {{Qt::RightButton, QPoint(130, 75)},
                                                        {Qt::LeftButton, QPoint(20, 20)}};
    for (const auto &[button, point] : clicks) {
        // The first round leaves its finish in the list, and expectEndedOnce compares the whole
        // list.
        m_Published.clear();
        QSignalSpy selected(m_pTarget, &qmlcomponents::TTargetSelectionQuickItem::targetSelected);
        start();
        QTest::mouseClick(&m_Window, button, Qt::NoModifier, point);
        settle();
        EXPECT_TRUE(selected.empty()) << button;
        expectEndedOnce();
        EXPECT_EQ(m_pScreen->property("presses").toInt(), 0);
    }
}

TEST_F(TTargetSelectionControllerTest, escapeHeldDownShouldEndTheSelectionOnceOnTheFirstRealRelease)
{
    start();
    // The press alone must not end the selection. While the key is held, the system sends repeated
    // releases marked as auto-repeat, and these do not count either.
    QTest::keyPress(&m_Window, Qt::Key_Escape);
    sendEscapeRelease(true);
    sendEscapeRelease(true);
    settle();
    EXPECT_TRUE(m_Published.empty());
    EXPECT_TRUE(m_pController->isTargetSelectionActive());
    sendEscapeRelease(false);
    // The first release has only queued the end, so the selection may still see this one. It must
    // not lead to a second finish.
    sendEscapeRelease(false); // before the queued end has run
    settle();
    expectEndedOnce();
}

TEST_F(TTargetSelectionControllerTest, theControllerShouldBeFoundThroughTheRootContext)
{
    EXPECT_EQ(TTargetSelectionController::targetSelectionControllerFromContext(m_Engine.rootContext()), nullptr);
    m_Engine.rootContext()->setContextProperty(shared::rootcontext::TargetSelectionController, m_pController.get());
    EXPECT_EQ(TTargetSelectionController::targetSelectionControllerFromContext(m_Engine.rootContext()),
              m_pController.get());
    // A context property of another type must give null, not a pointer cast to the wrong class.
    m_Engine.rootContext()->setContextProperty(shared::rootcontext::TargetSelectionController, &m_Window);
    EXPECT_EQ(TTargetSelectionController::targetSelectionControllerFromContext(m_Engine.rootContext()), nullptr);
}

} // namespace

namespace {

TEST_F(TTargetSelectionControllerTest, aRequestWhileADialogIsOpenShouldEndAtOnce)
{
    auto eventFilters = std::make_shared<input::TEventFilterManager>();
    // The controller can learn of an open dialog only through this global stack, so it has to
    // exist before the dialog is shown.
    instances::DialogStack = std::make_shared<TDialogStackController>(eventFilters);
    TMessageDialogController dialog(&m_Engine, m_Window.contentItem());
    dialog.showMessage(QStringLiteral("caption"), QStringLiteral("text"), TMessageDialogController::okButtons());
    // Sent directly and not through start(), which would fail here because the selection must not
    // stay active.
    m_pController->handleGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
    expectEndedOnce();
    // The click that follows reaches the dialog's shield, not a target.
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, QPoint(130, 75));
    settle();
    // Still just the finish from the request: the click neither selected nor finished anything.
    EXPECT_EQ(m_Published.size(), 1u);
    dialog.hideDialog();
    // The stack is global, so it is cleared to keep it away from the tests that follow.
    instances::DialogStack.reset();
}

} // namespace
