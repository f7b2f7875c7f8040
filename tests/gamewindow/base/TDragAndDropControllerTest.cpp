/*
 * Runs object drags over a small QML screen by sending mouse, key and application events and
 * reading back what the drop areas logged. The controller starts a drag and holds the dragged
 * action, while its event filter turns the events into enter, move, exit and drop for the area
 * under the mouse. A left release over a matching area confirms the drag; the other endings tested
 * leave the area without a drop. After either kind of end the cursor, the dragging flag and the
 * drop target must be back at rest, and the action can still be taken from the controller.
 */
#include <QMimeData>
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
#include "gamewindow/base/TDragAndDropController.h"
#include "gamewindow/base/TDragAndDropControllerEventFilter.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "input/actions/TGameActionMoveObject.h"
#include "velmoshared/RootContextPropertyNames.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

// Two object drop areas side by side and, over the right half of the second, an area for
// other drags that must never see ours.
const QByteArray GameScreen = R"(
import QtQuick 2.5
Item {
    width: 400; height: 300
    property string log: ""
    function note(text) { log = log + (log.length > 0 ? "," : "") + text }
    DropArea {
        objectName: "a"; x: 0; y: 0; width: 100; height: 100
        keys: ["application/x-move-velmo-object"]
        onEntered: note("enter a " + drag.x + " " + drag.y)
        onPositionChanged: note("move a")
        onExited: note("exit a")
        onDropped: note("drop a")
    }
    DropArea {
        objectName: "b"; x: 200; y: 0; width: 100; height: 100
        keys: ["application/x-move-velmo-object"]
        onEntered: note("enter b")
        onPositionChanged: note("move b")
        onExited: note("exit b")
        onDropped: note("drop b " + drop.x + " " + drop.y)
    }
    DropArea {
        x: 250; y: 0; width: 50; height: 100; z: 1
        keys: ["text/plain"]
        onEntered: note("enter other")
    }
}
)";

class TDragAndDropControllerTest : public testsupport::TShownGameScreenTest
{
protected:
    void SetUp() override
    {
        // A fatal assertion inside a helper leaves just that helper, so the failure has to be
        // checked here before the controller is built on a screen that may not exist.
        showScreen(GameScreen);
        if (HasFatalFailure()) {
            return;
        }
        m_pController = std::make_unique<TDragAndDropController>(m_pScreen);
    }
    void TearDown() override
    {
        // The controller was built on the screen, so it goes before the base class tears down.
        // Left to the member's destructor, it would outlive TearDown().
        m_pController.reset();
        TShownGameScreenTest::TearDown();
    }
    // Begins a drag and checks that it took hold. The assertions return from this helper alone, so
    // a test that calls it continues even after they fail.
    void start()
    {
        m_pController->startDragAndDrop(m_pMove);
        ASSERT_TRUE(m_pController->isDragging());
        ASSERT_EQ(m_pCursor->currentCursorType(), MouseCursorCrosshair);
    }
    void send(QEvent::Type type, const QPoint &point, Qt::MouseButton button = Qt::NoButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The event must carry a plausible button state: a move has the left button held, a press
        // adds its button to the held left one, and a release reports none held.
        const Qt::MouseButtons held = type == QEvent::MouseMove            ? Qt::MouseButtons(Qt::LeftButton)
                                     : type == QEvent::MouseButtonPress ? Qt::MouseButtons(button | Qt::LeftButton)
                                                                        : Qt::MouseButtons(Qt::NoButton);
        QMouseEvent event(type, point, point, m_Window.mapToGlobal(point), button, held, modifiers);
        QCoreApplication::sendEvent(&m_Window, &event);
        // Delivers queued work before returning, so callers can check the log and signals straight
        // away.
        QCoreApplication::processEvents();
    }
    void moveTo(const QPoint &point) { send(QEvent::MouseMove, point); }
    QString log() const { return m_pScreen->property("log").toString(); }
    // The common state after a drag, whether dropped or abandoned. It leaves out the dragged
    // action, which the tests check themselves.
    void expectEnded()
    {
        EXPECT_FALSE(m_pController->isDragging());
        EXPECT_EQ(m_pCursor->currentCursorType(), MouseCursorDefault);
        EXPECT_EQ(m_pController->getEventFilter()->currentDropTarget(), nullptr);
    }

    std::unique_ptr<TDragAndDropController> m_pController;
    // Kept by the fixture so that tests can compare the very pointer the controller gives back.
    std::shared_ptr<input::TGameActionMoveObject> m_pMove =
        std::make_shared<input::TGameActionMoveObject>(nullptr, nullptr, 1);
};

TEST_F(TDragAndDropControllerTest, movingShouldEnterMoveAndLeaveTheAreasUnderTheMouse)
{
    start();
    moveTo(QPoint(50, 40));
    moveTo(QPoint(60, 60));
    moveTo(QPoint(150, 50)); // between the areas
    moveTo(QPoint(210, 50));
    moveTo(QPoint(220, 50));
    moveTo(QPoint(270, 50)); // the other drags' area lies on top but does not take ours
    // The first point in an area logs an enter and later ones a move: 50,40 enters a, 60,60 moves
    // in it, 150,50 exits, 210,50 enters b, then 220 and 270 move in b. At 270 the topmost area
    // has the key text/plain, which does not match this drag, so b stays the target.
    EXPECT_EQ(log(), QStringLiteral("enter a 50 40,move a,exit a,enter b,move b,move b"));
    EXPECT_TRUE(m_pController->isDragging());
}

TEST_F(TDragAndDropControllerTest, aLeftReleaseOverAnAreaShouldConfirmAndDropThere)
{
    QSignalSpy confirmed(m_pController->getEventFilter(), &TDragAndDropControllerEventFilter::dragAndDropConfirmed);
    start();
    moveTo(QPoint(210, 50));
    send(QEvent::MouseButtonRelease, QPoint(233, 47), Qt::LeftButton, Qt::ControlModifier);
    // The release first counts as a move to its own position and then as the drop. Drop
    // coordinates are local to the area: b starts at x 200, so 233,47 in the window becomes 33,47.
    EXPECT_EQ(log(), QStringLiteral("enter b,move b,drop b 33 47"));
    ASSERT_EQ(confirmed.size(), 1);
    // The modifiers come from the release event and can still be read after the drag has ended.
    EXPECT_EQ(m_pController->keyboardModifiers(), Qt::ControlModifier);
    expectEnded();
    EXPECT_EQ(m_pController->takeDraggedObject(), m_pMove);
    // Taking the object hands it over, so a second call finds nothing.
    EXPECT_EQ(m_pController->takeDraggedObject(), nullptr);
}

TEST_F(TDragAndDropControllerTest, everyOtherEndShouldLeaveTheTargetWithoutDrop)
{
    // One way to end a drag: a label for failure messages, the action that ends it, and the log it
    // should leave.
    struct TEnd
    {
        const char *m_Label;
        std::function<void()> m_End;
        const char *m_Log;
    };
    const TEnd ends[] = {
        {"escape", [this] { QTest::keyClick(&m_Window, Qt::Key_Escape); }, "enter a,exit a"},
        {"right release",
         [this] { send(QEvent::MouseButtonRelease, QPoint(60, 50), Qt::RightButton); },
         "enter a,exit a"},
        {"another press",
         [this] { send(QEvent::MouseButtonPress, QPoint(60, 50), Qt::RightButton); },
         "enter a,exit a"},
        {"left release beside every area",
         [this] { send(QEvent::MouseButtonRelease, QPoint(150, 200), Qt::LeftButton); },
         "enter a,exit a"},
        {"application state change",
         [] {
             QApplicationStateChangeEvent change(Qt::ApplicationInactive);
             // Sent to the application object and not to the window, as Qt does when the
             // application changes state.
             QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
             QCoreApplication::processEvents();
         },
         "enter a,exit a"},
    };
    for (const TEnd &end : ends) {
        // The cases share one screen, so the log of the previous case has to be cleared or it
        // would be prepended to this one.
        m_pScreen->setProperty("log", QString());
        QSignalSpy confirmed(m_pController->getEventFilter(), &TDragAndDropControllerEventFilter::dragAndDropConfirmed);
        start();
        send(QEvent::MouseMove, QPoint(50, 40));
        end.m_End();
        QCoreApplication::processEvents();
        // Cuts the coordinates off the enter entry so that the table can stay short. The log
        // "enter a 50 40,exit a" is compared as "enter a,exit a".
        EXPECT_EQ(log().replace(QStringLiteral("enter a 50 40"), QStringLiteral("enter a")),
                  QString::fromLatin1(end.m_Log))
            << end.m_Label;
        EXPECT_TRUE(confirmed.empty()) << end.m_Label;
        expectEnded();
        // An abandoned drag leaves its action until the next drag replaces it.
        EXPECT_EQ(m_pController->takeDraggedObject(), m_pMove) << end.m_Label;
    }
}

TEST_F(TDragAndDropControllerTest, aDropAreaDestroyedDuringTheDragShouldBeForgotten)
{
    QSignalSpy confirmed(m_pController->getEventFilter(), &TDragAndDropControllerEventFilter::dragAndDropConfirmed);
    start();
    moveTo(QPoint(50, 40));
    // Deletes the area that is the current target. The filter must give up its pointer at once,
    // because the next move would otherwise use a destroyed item.
    delete m_pScreen->findChild<QQuickItem *>(QStringLiteral("a"));
    EXPECT_EQ(m_pController->getEventFilter()->currentDropTarget(), nullptr);
    moveTo(QPoint(60, 40));
    // The point 60,40 lay inside the deleted area. With nothing there now, the left release ends
    // the drag without confirming it.
    send(QEvent::MouseButtonRelease, QPoint(60, 40), Qt::LeftButton);
    EXPECT_TRUE(confirmed.empty());
    expectEnded();
}

TEST_F(TDragAndDropControllerTest, theFilterShouldConsumeNothingAndCarryOnlyTheObjectFormat)
{
    const QMimeData *mime = m_pController->getEventFilter()->mimeData();
    // This format is the key that a and b list, and a DropArea with keys reacts just to drags that
    // carry one of them. The data itself is empty, since the action travels through the
    // controller.
    EXPECT_EQ(mime->formats(), QStringList{QStringLiteral("application/x-move-velmo-object")});
    EXPECT_TRUE(mime->data(QStringLiteral("application/x-move-velmo-object")).isEmpty());
    start();
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 40), QPointF(50, 40), QPointF(50, 40), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 40), QPointF(50, 40), QPointF(50, 40),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    // Calls the filter directly because its return value is what matters: false lets Qt pass the
    // event on to its receiver. The release comes before Escape, so the filter also sees a key
    // after the button has gone up.
    for (QEvent *event : std::initializer_list<QEvent *>{&move, &release, &escape}) {
        EXPECT_FALSE(m_pController->getEventFilter()->eventFilter(&m_Window, event)) << event->type();
    }
    QCoreApplication::processEvents();
}

TEST_F(TDragAndDropControllerTest, theControllerShouldBeFoundThroughTheRootContext)
{
    // Before the property is set the lookup must yield null rather than fail, so callers have to
    // check the result.
    EXPECT_EQ(TDragAndDropController::dragAndDropControllerFromContext(m_Engine.rootContext()), nullptr);
    m_Engine.rootContext()->setContextProperty(shared::rootcontext::DragAndDropController, m_pController.get());
    EXPECT_EQ(TDragAndDropController::dragAndDropControllerFromContext(m_Engine.rootContext()), m_pController.get());
}

} // namespace
