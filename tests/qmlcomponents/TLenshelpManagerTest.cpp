/*
 * Exercises lens-help mode from switching on to switching off, including its event filter, its
 * cursor and its table of map topics. A game action or enableLenshelp turns the mode on and
 * creates one bubble view. Hovered areas and map topics then feed texts and a rectangle to the
 * manager's controller, which shows the bubble. Whether the mode is on is asked from
 * TLenshelpQuickItem without an object, so it is shared by all areas and must be off again when a
 * test ends. The cursor controller is reached through two global pointers, which are set before a
 * manager is made.
 */
#include "qmlcomponents/TLenshelpManager.h"
#include <gtest/gtest.h>
#include <QKeyEvent>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include "ShowQml.h"
#include "config/TClientOptions.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "qmlcomponents/TLenshelpController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionShowLenshelp.h"
#include "input/actions/TGameActionSimple.h"
#include "qmlcomponents/TLenshelpQuickItem.h"
#include "qmlcomponents/TNotMouseMoveEventFilter.h"
#include "support/TEventLoop.h"
#include "support/TIdTextsTranslation.h"
#include "support/TLogCapture.h"
using namespace velmo;
using namespace velmo::qmlcomponents;

namespace {

std::shared_ptr<input::IGameAction> simpleAction(int Type)
{
    return std::make_shared<input::TGameActionSimple>(Type);
}

// The coordinate is left at its default: the tests vary only the topic and the highlight
// rectangle, which decide whether the bubble is placed again.
std::shared_ptr<input::IGameAction> topicAction(quint32 Topic, const QRectF &Rect)
{
    auto pAction = std::make_shared<input::TGameActionShowLenshelp>(Topic, shared::TCoordinate());
    pAction->setHighlightRect(Rect);
    return pAction;
}

TEST(TNotMouseMoveEventFilterTest, clicksWheelAndTrackingEndTheModeAndAreSwallowedKeysAndClosesPassOn)
{
    // m_Ends says whether the filter emits its signal. m_Swallowed is the value eventFilter
    // returns, where true stops Qt from delivering the event to the target. A key press does the
    // first without the second, so it ends the mode and still arrives.
    const struct
    {
        QEvent::Type m_Type;
        bool m_Ends;
        bool m_Swallowed;
    } cases[] = {
        {QEvent::MouseButtonPress, true, true},     {QEvent::MouseButtonRelease, true, true},
        {QEvent::MouseButtonDblClick, true, true},  {QEvent::Wheel, true, true},
        {QEvent::MouseTrackingChange, true, true},  {QEvent::KeyPress, true, false},
        {QEvent::Close, true, false},               {QEvent::MouseMove, false, false},
        {QEvent::HoverMove, false, false},          {QEvent::KeyRelease, false, false},
    };
    TNotMouseMoveEventFilter filter;
    QObject target;
    QSignalSpy ended(&filter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend);
    for (const auto &c : cases) {
        ended.clear();
        // A plain QEvent carries nothing but its type, so the filter has to decide by type() alone
        // and must not cast to a mouse or wheel event here.
        QEvent event(c.m_Type);
        EXPECT_EQ(filter.eventFilter(&target, &event), c.m_Swallowed) << c.m_Type;
        EXPECT_EQ(ended.count(), c.m_Ends ? 1 : 0) << c.m_Type;
    }
}

/// A game screen stand-in named "mainFrame" with a lens-help area, a clickable area and a key
/// target, and the lens-help manager on it; the window's cursor controller is the client's one.
class TLenshelpManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both global pointers get the same object, so the cursor a test reads through m_pCursor
        // is the one that is changed through either of them.
        gamewindow::instances::MouseCursor = m_pCursor;
        instances::MouseCursor = m_pCursor;
        QString error;
        // The clicks and keys properties count the input that gets past the filter. The trigger
        // rectangle has a width of 0 on purpose: the hover test relies on it to get the whole area
        // instead.
        m_pContent = testsupport::showQml(m_View, R"(import QtQuick 2.5
            import com.dunmark.qmlcomponents 1.0
            Item {
                objectName: "mainFrame"
                width: 400; height: 300
                property int clicks: 0
                property int keys: 0
                MouseArea { anchors.fill: parent; onClicked: parent.clicks++ }
                Item { objectName: "keyTarget"; focus: true; Keys.onPressed: parent.keys++ }
                Lenshelp {
                    objectName: "area"; x: 100; y: 100; width: 60; height: 40
                    caption: "Area caption"; content: "Area content"
                    triggerRect: Qt.rect(10, 10, 0, 20)
                }
            })",
                                          error);
        // A fatal failure here skips the test body but not TearDown, which therefore has to cope
        // with a manager that was never made.
        ASSERT_NE(m_pContent, nullptr) << error.toStdString();
        m_pArea = m_pContent->findChild<TLenshelpQuickItem *>(QStringLiteral("area"));
        ASSERT_NE(m_pArea, nullptr);
        m_pManager = std::make_unique<TLenshelpManager>(m_View.engine(), m_pContent.get());
    }
    void TearDown() override
    {
        // The manager goes first because it was built on the content and the view's engine. The
        // cursor pointers are cleared last, so the manager can still restore the cursor while it
        // is destroyed.
        m_pManager.reset();
        m_pContent.reset();
        instances::MouseCursor.reset();
        gamewindow::instances::MouseCursor.reset();
        // No event loop runs between tests, so objects waiting for deleteLater would otherwise
        // live on into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    qmlcomponents::TLenshelpController &controller() { return m_pManager->getController(); }
    bool on() const { return TLenshelpQuickItem::isLenshelpEnabled(); }
    int clicks() const { return m_pContent->property("clicks").toInt(); }

    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<gamewindow::TMouseCursorController> m_pCursor =
        std::make_shared<gamewindow::TMouseCursorController>(nullptr, m_pOptions);
    // Declared before the content, so the view and its engine outlive the item even if TearDown
    // did not release it.
    QQuickView m_View;
    std::unique_ptr<QQuickItem> m_pContent;
    TLenshelpQuickItem *m_pArea = nullptr;
    std::unique_ptr<TLenshelpManager> m_pManager;
};

TEST_F(TLenshelpManagerTest, switchingOnTwiceMakesOneBubbleAndTheFirstClickEndsTheModeWithoutClicking)
{
    EXPECT_FALSE(m_pArea->isVisible());
    m_pManager->handleGameAction(simpleAction(input::GameActionTypeEnterLenshelpMode));
    ASSERT_TRUE(on());
    QQuickItem *view = controller().getView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(m_pArea->isVisible() && m_pArea->isEnabled());
    EXPECT_EQ(m_pCursor->currentCursorType(), gamewindow::MouseCursorLenshelp);
    m_pManager->handleGameAction(simpleAction(input::GameActionTypeEnterLenshelpMode));
    EXPECT_EQ(controller().getView(), view) << "no second view";

    // Ten moves at y 250, well below the area, which ends at 140, so neither the filter nor a
    // hover has cause to react.
    for (int x = 10; x < 390; x += 40) {
        QTest::mouseMove(&m_View, QPoint(x, 250));
    }
    EXPECT_TRUE(on()) << "moving never ends the mode";

    // mouseClick sends a press and a release. The press ends the mode and is swallowed, and a
    // MouseArea that saw no press reports no click.
    QTest::mouseClick(&m_View, Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    EXPECT_FALSE(on());
    EXPECT_EQ(clicks(), 0) << "the ending click is swallowed";
    EXPECT_FALSE(m_pArea->isVisible());
    EXPECT_NE(m_pCursor->currentCursorType(), gamewindow::MouseCursorLenshelp);
    EXPECT_EQ(controller().getView(), nullptr);

    // Had the filter been installed twice, one copy would still swallow this click.
    QTest::mouseClick(&m_View, Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    EXPECT_EQ(clicks(), 1);
}

TEST_F(TLenshelpManagerTest, aKeyEndsTheModeAndStillReachesItsTarget)
{
    auto *target = m_pContent->findChild<QQuickItem *>(QStringLiteral("keyTarget"));
    ASSERT_NE(target, nullptr);
    // The window hands key events to its active focus item, so without the focus the key count
    // would stay 0 whatever the filter does.
    target->forceActiveFocus();
    ASSERT_TRUE(target->hasActiveFocus());
    m_pManager->enableLenshelp();
    QTest::keyClick(&m_View, Qt::Key_A);
    EXPECT_FALSE(on());
    EXPECT_EQ(m_pContent->property("keys").toInt(), 1);
}

TEST_F(TLenshelpManagerTest, hoveringAnAreaShowsItsHelpAtItsWholeRectangleWhenTheTriggerRectHasNoWidth)
{
    m_pManager->enableLenshelp();
    // Starting outside the area makes the next move an entry, which is what triggers the hover.
    QTest::mouseMove(&m_View, QPoint(300, 250));
    QTest::mouseMove(&m_View, QPoint(120, 120));
    EXPECT_TRUE(testsupport::waitUntil([&] { return controller().isLenshelpVisible(); }));
    EXPECT_EQ(controller().getCaption(), QStringLiteral("Area caption"));
    EXPECT_EQ(controller().getContent(), QStringLiteral("Area content"));
    // The trigger rectangle (10, 10, 0, 20) is empty, so the area's own rectangle is used, in the
    // coordinates of the content: 60 x 40 at (100, 100).
    EXPECT_EQ(controller().getTriggerRect(), QRectF(100, 100, 60, 40));

    QTest::mouseMove(&m_View, QPoint(300, 250));
    EXPECT_TRUE(testsupport::waitUntil([&] { return !controller().isLenshelpVisible(); }));
    EXPECT_TRUE(on());
}

TEST_F(TLenshelpManagerTest, mapTopicsArePlacedOnceForOneRectangleAndHidingLeavesTheModeOn)
{
    m_pManager->enableLenshelp();
    // contentChanged stands for one placing of the bubble, so its count tells a repeated action
    // that was ignored from one that was carried out.
    QSignalSpy shown(&controller(), &qmlcomponents::TLenshelpController::contentChanged);

    m_pManager->handleGameAction(topicAction(0, QRectF(10, 10, 32, 32)));
    EXPECT_EQ(shown.count(), 0) << "topic 0 names nothing";
    m_pManager->handleGameAction(topicAction(4711, QRectF(10, 10, 32, 32)));
    EXPECT_EQ(shown.count(), 0) << "a topic without text shows nothing";

    m_pManager->handleGameAction(topicAction(1103, QRectF(10, 10, 32, 32)));
    m_pManager->handleGameAction(topicAction(1103, QRectF(10, 10, 32, 32)));
    EXPECT_EQ(shown.count(), 1) << "a pointer resting on one object does not re-place the bubble";
    // Compared through qtTrId rather than with a fixed text, so the check does not depend on the
    // language that is loaded.
    EXPECT_EQ(controller().getCaption(), qtTrId("lenshelp_lever_title"));
    EXPECT_TRUE(controller().isLenshelpVisible());
    // The same topic 32 pixels further right: the topic alone is not enough to skip an action, the
    // rectangle has to match as well.
    m_pManager->handleGameAction(topicAction(1103, QRectF(42, 10, 32, 32)));
    EXPECT_EQ(shown.count(), 2);

    m_pManager->handleGameAction(simpleAction(input::GameActionTypeLenshelpModeClick));
    EXPECT_FALSE(controller().isLenshelpVisible());
    EXPECT_TRUE(on());
    // Topic and rectangle equal those of the last bubble. Hiding must therefore also forget them,
    // or this action would be skipped as a repetition.
    m_pManager->handleGameAction(topicAction(1103, QRectF(42, 10, 32, 32)));
    EXPECT_TRUE(controller().isLenshelpVisible()) << "shown again after hiding";
}

TEST_F(TLenshelpManagerTest, areasMadeWhileTheModeIsOnStartVisibleAndAGoneManagerLeavesTheModeOff)
{
    m_pManager->enableLenshelp();
    // This area has no parent and no window, and it is made after the switch. It must take the
    // current mode when constructed and still be told when the mode ends.
    TLenshelpQuickItem late;
    EXPECT_TRUE(late.isVisible() && late.isEnabled());
    // No disableLenshelp call comes before this: the destructor itself has to end the mode, hide
    // the areas and give the cursor back.
    m_pManager.reset();
    EXPECT_FALSE(on());
    EXPECT_EQ(TLenshelpManager::currentManager(), nullptr);
    EXPECT_FALSE(late.isVisible());
    EXPECT_NE(m_pCursor->currentCursorType(), gamewindow::MouseCursorLenshelp);
}

TEST(TLenshelpManagerWithoutViewTest, aBubbleThatCannotBeMadeIsLoggedAndTheModeStaysOff)
{
    auto pOptions = std::make_shared<config::TClientOptions>(nullptr);
    auto pCursor = std::make_shared<gamewindow::TMouseCursorController>(nullptr, pOptions);
    gamewindow::instances::MouseCursor = pCursor;
    instances::MouseCursor = pCursor;
    QQuickItem parent;
    TLenshelpManager manager(nullptr, &parent); // no engine: the bubble cannot be created
    testsupport::TLogCapture log;
    // The failed creation must not leave handleGameAction as an exception, and the steps of
    // switching on must not stay half done: mode and cursor are both checked next.
    EXPECT_NO_THROW(manager.handleGameAction(simpleAction(input::GameActionTypeEnterLenshelpMode)));
    EXPECT_FALSE(TLenshelpQuickItem::isLenshelpEnabled());
    EXPECT_NE(pCursor->currentCursorType(), gamewindow::MouseCursorLenshelp) << "no lens cursor left behind";
    // As a tooltip that cannot be shown: at critical level, where a broken view is looked for.
    ASSERT_EQ(log.criticals().size(), 1);
    EXPECT_TRUE(log.criticals().front().startsWith(QStringLiteral("Lens help cannot show its bubble:")))
        << log.criticals().front().toStdString();
    // This test has no fixture, so it clears the global pointers itself; otherwise they would keep
    // this cursor controller for the tests that follow.
    instances::MouseCursor.reset();
    gamewindow::instances::MouseCursor.reset();
}

TEST(TLenshelpTopicsTest, everyMapTopicHasAnEnglishTitleAndText)
{
    // The translator is loaded but not installed, and it is asked directly. It returns an empty
    // string for an unknown id, whereas qtTrId would return the id itself and hide a missing text.
    QTranslator english;
    ASSERT_TRUE(english.load(testsupport::TIdTextsTranslation::englishTranslationFile()));
    const auto &ids = TLenshelpManager::lenshelpTopicIds();
    // Pins the size of the table, so adding or removing a topic means changing this number too.
    EXPECT_EQ(ids.size(), 16);
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        EXPECT_FALSE(english.translate(nullptr, it.value().first).isEmpty()) << it.value().first;
        EXPECT_FALSE(english.translate(nullptr, it.value().second).isEmpty()) << it.value().second;
    }
}

} // namespace
