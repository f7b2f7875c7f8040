/*
 * Drives a tutorial overlay controller through game actions and checks what it leaves in the item
 * tree. The tests place marker items under a root, switch the mode on, and read back an overlay
 * for each visible marker, mouse filters over the remaining area, and a mouse trail. Markers that
 * change while the mode is on are picked up by updateOverlays(), whereas hints, trails and mode
 * changes act from handleGameAction() directly. The event filter manager is shared with the
 * controller, so key blocking is read from there. The last test uses a shown window and simulated
 * mouse events instead of the fixture.
 */
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTest>
#include "TDialogTestFixture.h"
#include "config/TClientOptions.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "gamewindow/tutorial/TTutorialOverlayItemController.h"
#include "gamewindow/tutorial/TTutorialOverlayMouseFilterController.h"
#include "gamewindow/tutorial/TTutorialOverlayMouseTrailAnimationController.h"
#include "input/actions/TGameActionAddHintAtTutorialMarker.h"
#include "input/actions/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "input/actions/TGameActionChangeTutorialModeEnabled.h"
#include "input/actions/TGameActionRemoveAllTutorialMarkers.h"
#include "input/actions/TGameActionSimple.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
using namespace velmo;
using namespace velmo::gamewindow;
using qmlcomponents::TTutorialMarkerQuickItem;

namespace {

/// A 800 x 600 marker root with the overlay's parent item filling it.
class TTutorialOverlayControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the root, engine and event filter manager used
        // below belong to it.
        TDialogTestFixture::SetUp();
        // The overlay parent sits at the root's origin with the root's size, so overlay and root
        // coordinates are the same numbers.
        m_pOverlayParent = new QQuickItem(m_pRoot.get());
        m_pOverlayParent->setSize(m_pRoot->size());
        m_pController = std::make_unique<TTutorialOverlayController>(&m_Engine, m_pOverlayParent, m_pRoot.get(),
                                                                     m_pEventFilterManager);
    }
    void TearDown() override
    {
        // The controller was given plain pointers to the engine, the root and the overlay parent,
        // so it has to go before the base fixture takes them down.
        m_pController.reset();
        TDialogTestFixture::TearDown();
    }

    // The rectangle is in the parent's coordinates, and without a parent the marker hangs directly
    // under the root. The parent item owns the marker, so a test deletes one only to simulate its
    // removal. A marker added while the mode is on needs an updateOverlays() call before the
    // checks can see its overlay.
    TTutorialMarkerQuickItem *addMarker(int markerId, const QRectF &rect, QQuickItem *parent = nullptr)
    {
        auto *marker = new TTutorialMarkerQuickItem(parent ? parent : m_pRoot.get());
        marker->setMarkerID(markerId);
        marker->setPosition(rect.topLeft());
        marker->setSize(rect.size());
        return marker;
    }
    void setMode(bool enabled)
    {
        m_pController->handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(enabled ? 1 : 0));
    }
    // The default anchor and border differ from the empty state that a plain overlay shows, so a
    // test can tell an applied hint from a cleared one.
    void addHint(int markerId, const QString &text, const QString &anchor = "rightTop", bool border = true)
    {
        auto hint = std::make_shared<input::TGameActionAddHintAtTutorialMarker>();
        hint->setMarkerId(markerId);
        hint->setText(text);
        hint->setTextAnchor(anchor);
        hint->setBorder(border);
        m_pController->handleGameAction(hint);
    }
    // Copies the rectangles in the controller's own order, so exact comparisons are used only
    // where a single filter is expected.
    QVector<QRectF> filterRects() const
    {
        QVector<QRectF> rects;
        for (const auto &filter : m_pController->getMouseFilters()) {
            rects.push_back(filter->getRect());
        }
        return rects;
    }
    // Gives nullptr when the marker has no overlay. Callers that read properties straight from the
    // result rely on the marker having been visible at the last update.
    QQuickItem *overlayItem(int markerId) const
    {
        const auto &overlays = m_pController->getOverlayItems();
        const auto found = overlays.find(markerId);
        return found == overlays.end() ? nullptr : found->second->getItem();
    }
    /// The filters must tile the root exactly, leaving out the marker rectangles.
    void expectFiltersCoverAllBut(const QVector<QRectF> &holes) const
    {
        double area = 0;
        const QVector<QRectF> rects = filterRects();
        for (const QRectF &rect : rects) {
            area += rect.width() * rect.height();
            // QRectF::intersects() is false for rectangles that merely share an edge, so a filter
            // may touch a marker without failing here.
            for (const QRectF &hole : holes) {
                EXPECT_FALSE(rect.intersects(hole)) << "filter over a marker";
            }
        }
        // The hole areas are summed, so callers must pass rectangles that do not overlap each
        // other. One 100 x 100 hole, for example, leaves 480000 - 10000 = 470000 for the filters.
        double holeArea = 0;
        for (const QRectF &hole : holes) {
            holeArea += hole.width() * hole.height();
        }
        EXPECT_DOUBLE_EQ(area, 800.0 * 600.0 - holeArea);
    }

    // Owned by the root as its child item, hence never deleted here.
    QQuickItem *m_pOverlayParent = nullptr;
    // A unique_ptr lets a test destroy the controller early; the reset in TearDown() then finds it
    // empty and does nothing.
    std::unique_ptr<TTutorialOverlayController> m_pController;
};

TEST_F(TTutorialOverlayControllerTest, ModeBuildsAndDropsTheItemsAndEndsAnyBlocking)
{
    addMarker(1, QRectF(10, 10, 50, 50));
    setMode(true);
    EXPECT_TRUE(m_pController->isActive());
    // Keys are blocked only while the pointer is over a filter area.
    EXPECT_FALSE(m_pEventFilterManager->isTutorialOverlayBlocking());
    // Calls the slot directly, standing in for the pointer entering a filter, since this fixture
    // sends no mouse events.
    m_pController->onMouseFilterAreaEntered();
    EXPECT_TRUE(m_pEventFilterManager->isTutorialOverlayBlocking());
    // Kept as a plain address to compare with after the mode is entered a second time.
    const auto *trail = m_pController->getMouseTrail().get();
    ASSERT_NE(trail, nullptr);
    ASSERT_EQ(m_pController->getOverlayItems().size(), 1u);
    // A QPointer turns null once its object is destroyed, which is how the end of the test tells
    // deleted items from merely detached ones.
    QPointer<QQuickItem> overlay = overlayItem(1);
    QPointer<QQuickItem> filter = m_pController->getMouseFilters().front()->getItem();
    QPointer<QQuickItem> trailItem = trail->getItem();
    EXPECT_EQ(overlay->parentItem(), m_pOverlayParent);
    EXPECT_EQ(trailItem->parentItem(), m_pOverlayParent);

    setMode(true); // Entering again builds nothing twice.
    EXPECT_EQ(m_pController->getMouseTrail().get(), trail);

    // The mode ends while blocking is still on and no leave event has come, so the controller
    // itself has to lift the block.
    setMode(false);
    EXPECT_FALSE(m_pController->isActive());
    EXPECT_FALSE(m_pEventFilterManager->isTutorialOverlayBlocking());
    EXPECT_EQ(m_pController->getMouseTrail(), nullptr);
    EXPECT_TRUE(m_pController->getMouseFilters().empty());
    EXPECT_TRUE(m_pController->getOverlayItems().empty());
    EXPECT_TRUE(m_pOverlayParent->childItems().isEmpty());
    // The items are released through deferred deletion, which needs an event loop to run.
    // Delivering those events by hand destroys them now; without this the three pointers below
    // would still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(overlay.isNull());
    EXPECT_TRUE(filter.isNull());
    EXPECT_TRUE(trailItem.isNull());

    m_pController->updateOverlays(); // Inactive: a frame builds nothing.
    EXPECT_TRUE(m_pOverlayParent->childItems().isEmpty());
}

TEST_F(TTutorialOverlayControllerTest, WithoutMarkersOneFilterCoversTheRoot)
{
    setMode(true);
    EXPECT_TRUE(m_pController->getOverlayItems().empty());
    // With nothing to leave out, the whole 800 x 600 root stays one piece.
    EXPECT_EQ(filterRects(), QVector<QRectF>{QRectF(0, 0, 800, 600)});
}

TEST_F(TTutorialOverlayControllerTest, OneOverlayPerMarkerAtItsFlooredRectangleWithFiltersAroundIt)
{
    auto *group = new QQuickItem(m_pRoot.get());
    group->setPosition(QPointF(100.5, 200.25));
    // The overlay's position is the marker's position in the root, floored after adding the
    // group's offset: 100.5 + 10.7 = 111.2 gives 111 and 200.25 + 5.9 = 206.15 gives 206. The size
    // 40.6 x 30.2 becomes 40 x 30.
    addMarker(3, QRectF(10.7, 5.9, 40.6, 30.2), group);
    addMarker(4, QRectF(0, 0, 80, 60));
    addMarker(5, QRectF(40, 30, 80, 60)); // overlaps marker 4
    auto *hidden = addMarker(6, QRectF(300, 300, 20, 20));
    // A hidden marker gets no overlay and no hole, so the filters must run across its rectangle as
    // well.
    hidden->setVisible(false);
    setMode(true);

    ASSERT_EQ(m_pController->getOverlayItems().size(), 3u);
    const QQuickItem *overlay = overlayItem(3);
    EXPECT_EQ(QRectF(overlay->position(), overlay->size()), QRectF(111, 206, 40, 30));
    EXPECT_EQ(overlayItem(6), nullptr);
    // Markers 4 and 5 share the area from (40, 30) to (80, 60), so marker 5 is passed as the two
    // pieces outside marker 4: 40 x 60 to its right and 40 x 30 below it. Together the three holes
    // cover 4800 + 2400 + 1200 = 8400, which equals 4800 + 4800 minus the shared 1200.
    expectFiltersCoverAllBut({QRectF(111, 206, 40, 30), QRectF(0, 0, 80, 60), QRectF(80, 30, 40, 60),
                              QRectF(40, 60, 40, 30)});
}

TEST_F(TTutorialOverlayControllerTest, MarkersSideBySideOrInACornerLeaveNoGap)
{
    addMarker(1, QRectF(0, 0, 100, 100));
    setMode(true);
    // A marker in the corner leaves an L-shaped rest, which two rectangles can cover; no empty
    // filters may be left for the sides without space.
    EXPECT_EQ(filterRects().size(), 2);
    expectFiltersCoverAllBut({QRectF(0, 0, 100, 100)});

    addMarker(2, QRectF(100, 0, 100, 100));
    m_pController->updateOverlays();
    // The two markers share the edge at x = 100, so they count as one 200 x 100 hole and the
    // filters must cover 460000. A sliver between the markers would break the area sum or the
    // overlap check.
    expectFiltersCoverAllBut({QRectF(0, 0, 200, 100)});
}

TEST_F(TTutorialOverlayControllerTest, OverlaysFollowMarkersThatMoveOrGo)
{
    auto *marker = addMarker(1, QRectF(10, 10, 20, 20));
    setMode(true);
    QPointer<QQuickItem> overlay = overlayItem(1);
    marker->setPosition(QPointF(300, 200));
    m_pController->updateOverlays();
    // The existing item is moved rather than replaced, so pointers to an overlay stay good while
    // its marker lives.
    EXPECT_EQ(overlayItem(1), overlay.data());
    EXPECT_EQ(overlay->position(), QPointF(300, 200));

    // Deleting the marker also takes it out of the root's children, so the next update no longer
    // finds it.
    delete marker;
    m_pController->updateOverlays();
    EXPECT_TRUE(m_pController->getOverlayItems().empty());
    // The overlay is detached at once but destroyed later by deferred deletion. No such events
    // have run yet, so it can still be read here.
    EXPECT_EQ(overlay->parentItem(), nullptr);
    EXPECT_EQ(filterRects().size(), 1);
}

TEST_F(TTutorialOverlayControllerTest, HintsReachTheirOverlaysAsRichTextAndGoWithRemoveAll)
{
    addMarker(1, QRectF(10, 10, 20, 20));
    addMarker(2, QRectF(100, 10, 20, 20));
    setMode(true);
    // Anchor and border differ from those of the next hint, so the checks show that a second hint
    // replaces all of its settings and not just the text.
    addHint(1, "Walk <b>here</b>", "bottomLeft", false);
    addHint(1, "Click <b>here</b>"); // replaces the earlier hint
    // The hint is stored by marker id even though there is no overlay for it, and is applied once
    // marker 7 appears below.
    addHint(7, "later"); // marker 7 is not on screen yet

    const QQuickItem *hinted = overlayItem(1);
    EXPECT_EQ(hinted->property("htmlText").toString(), "Click <b>here</b>");
    EXPECT_EQ(hinted->property("caption").toString(), "tutorial_hint_caption");
    EXPECT_TRUE(hinted->property("showBorder").toBool());
    EXPECT_EQ(hinted->property("textAnchor").toString(), "rightTop");
    EXPECT_TRUE(hinted->property("textHintVisible").toBool());
    const QQuickItem *plain = overlayItem(2);
    // Marker 2 has no hint, so its overlay exists but shows neither text nor border.
    EXPECT_EQ(plain->property("htmlText").toString(), "");
    EXPECT_FALSE(plain->property("showBorder").toBool());
    EXPECT_FALSE(plain->property("textHintVisible").toBool());

    addMarker(7, QRectF(200, 200, 20, 20));
    m_pController->updateOverlays();
    EXPECT_EQ(overlayItem(7)->property("htmlText").toString(), "later");

    // Despite the action's name, the marker items stay in the scene. Only the hints are dropped,
    // and the existing overlays are reset in place, so the earlier pointer to marker 1's overlay
    // remains usable.
    m_pController->handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_TRUE(m_pController->getHints().empty());
    EXPECT_EQ(m_pController->getOverlayItems().size(), 3u); // the markers stay, without text
    EXPECT_EQ(hinted->property("htmlText").toString(), "");
    EXPECT_FALSE(hinted->property("showBorder").toBool());
    EXPECT_EQ(hinted->property("textAnchor").toString(), "");
}

TEST_F(TTutorialOverlayControllerTest, HintsAndTrailSurviveLeavingTheModeButNotANewSession)
{
    addMarker(1, QRectF(10, 10, 20, 20));
    addHint(1, "kept while inactive");
    // Kind 1 with marker 1 at both ends. Like the hint, it is remembered while the mode is off and
    // builds no item yet.
    m_pController->handleGameAction(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(1, 1, 1));
    EXPECT_TRUE(m_pOverlayParent->childItems().isEmpty());
    setMode(true);
    setMode(false);
    setMode(true);
    // Leaving the mode dropped the earlier items, so these values must have been put into newly
    // built ones from the stored state.
    EXPECT_EQ(overlayItem(1)->property("htmlText").toString(), "kept while inactive");
    EXPECT_EQ(m_pController->getMouseTrail()->getItem()->property("animationType").toString(), "draganddrop");

    // Changing the session, even to none, ends the mode and also forgets the stored hints and
    // trail, unlike setMode(false). Marker 1 is still in the scene, so it gets an overlay again
    // below, but an empty one.
    m_pController->connectToGameSession(nullptr);
    EXPECT_FALSE(m_pController->isActive());
    EXPECT_FALSE(m_pEventFilterManager->isTutorialOverlayBlocking());
    EXPECT_TRUE(m_pOverlayParent->childItems().isEmpty());
    setMode(true);
    EXPECT_EQ(overlayItem(1)->property("htmlText").toString(), "");
    EXPECT_EQ(m_pController->getMouseTrail()->getItem()->property("animationType").toString(), "none");
}

TEST_F(TTutorialOverlayControllerTest, MouseTrailRunsBetweenOverlayCentresByKind)
{
    struct TCase
    {
        int m_Kind;
        const char *m_AnimationType;
    };
    // Kinds 3 and 0 fall back to "none"; they follow a running animation, so the fallback has to
    // overwrite the previous type.
    const TCase cases[] = {{1, "draganddrop"}, {2, "multiuse"}, {3, "none"}, {0, "none"}};
    addMarker(1, QRectF(10, 20, 30, 40));
    // The odd size puts the centre on a half pixel: 200 + 11 / 2 = 205.5 and 100 + 11 / 2 = 105.5.
    // Marker 1 has its centre at 10 + 15 = 25 and 20 + 20 = 40.
    addMarker(2, QRectF(200, 100, 11, 11));
    setMode(true);
    const QQuickItem *trail = m_pController->getMouseTrail()->getItem();
    for (const TCase &test : cases) {
        m_pController->handleGameAction(
            std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(test.m_Kind, 1, 2));
        EXPECT_EQ(trail->property("animationType").toString(), test.m_AnimationType) << test.m_Kind;
        // The end points are set for the kinds without an animation too.
        EXPECT_EQ(trail->property("sourcePoint").toPointF(), QPointF(25, 40));
        EXPECT_EQ(trail->property("destinationPoint").toPointF(), QPointF(205.5, 105.5));
    }
    // A trail to a marker that is not on screen keeps that end where it was.
    m_pController->handleGameAction(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(2, 2, 9));
    // The source moves to marker 2, while the destination keeps marker 2's centre from the
    // previous trail, so both ends now have the same value.
    EXPECT_EQ(trail->property("sourcePoint").toPointF(), QPointF(205.5, 105.5));
    EXPECT_EQ(trail->property("destinationPoint").toPointF(), QPointF(205.5, 105.5));

    m_pController->handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(trail->property("animationType").toString(), "none");
}

TEST_F(TTutorialOverlayControllerTest, OtherActionsAreIgnoredAndGoingUnblocks)
{
    addMarker(1, QRectF(10, 10, 20, 20));
    // A different action whose type also concerns tutorial hints must not switch the mode on, and
    // a null action must be tolerated.
    m_pController->handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowTutorialHint));
    m_pController->handleGameAction(nullptr);
    EXPECT_FALSE(m_pController->isActive());
    EXPECT_TRUE(m_pOverlayParent->childItems().isEmpty());

    setMode(true);
    m_pController->onMouseFilterAreaEntered();
    // Destroys the controller while the mode and the block are both on, so its destructor has to
    // undo what setMode(false) would.
    m_pController.reset();
    EXPECT_FALSE(m_pEventFilterManager->isTutorialOverlayBlocking());
    EXPECT_TRUE(m_pOverlayParent->childItems().isEmpty());
}

// Uses its own window instead of the fixture, because stacking, hover and click delivery need a
// real scene. Locals are destroyed in reverse order, so the controller goes first, while the
// cursor, filter manager, window and engine still exist.
TEST(TTutorialOverlayControllerWindowTest, OnlyTheMarkedElementTakesTheMouse)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // The game item counts every click and wheel turn that reaches it. The overlay item is
    // declared after it and so lies above it, which lets the filters take events first.
    component.setData("import QtQuick 2.5\nimport QtQuick.Window 2.2\n"
                      "Window { width: 400; height: 300; property int clicks: 0; property int wheels: 0\n"
                      "  Item { objectName: 'game'; anchors.fill: parent\n"
                      "    MouseArea { anchors.fill: parent; onClicked: clicks++; onWheel: wheels++ } }\n"
                      "  Item { objectName: 'tutorialOverlay'; anchors.fill: parent } }",
                      QUrl());
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    ASSERT_NE(window, nullptr) << component.errorString().toStdString();
    window->show();
    // The simulated events below need a window that is actually on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // The game item fills the window, so the marker's position is also its window position,
    // covering 100 to 150 on both axes.
    auto *marker = new TTutorialMarkerQuickItem(window->findChild<QQuickItem *>("game"));
    marker->setMarkerID(1);
    marker->setPosition(QPointF(100, 100));
    marker->setSize(QSizeF(50, 50));
    auto filterManager = std::make_shared<input::TEventFilterManager>();
    // The window-wide cursor, which the overlay asks for the tutorial cursor over its filters.
    instances::MouseCursor =
        std::make_shared<TMouseCursorController>(nullptr, std::make_shared<config::TClientOptions>(nullptr));
    // Declared before the controller so that it runs after the controller's destructor. Override
    // cursors form a stack, so they are popped until none is left; otherwise they would carry over
    // into later tests in this process.
    const auto forgetCursor = qScopeGuard([] {
        instances::MouseCursor.reset();
        while (QGuiApplication::overrideCursor()) {
            QGuiApplication::restoreOverrideCursor();
        }
    });
    TTutorialOverlayController controller(&engine, window->findChild<QQuickItem *>("tutorialOverlay"),
                                          window->contentItem(), filterManager);
    controller.handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(1));
    auto hint = std::make_shared<input::TGameActionAddHintAtTutorialMarker>();
    hint->setMarkerId(1);
    hint->setText(QStringLiteral("Click <b>here</b>"));
    hint->setTextAnchor(QStringLiteral("rightTop"));
    hint->setBorder(true);
    controller.handleGameAction(hint);
    const auto *hintBox = controller.getOverlayItems().at(1)->getItem()->findChild<QQuickItem *>("textHintRectangle");
    ASSERT_TRUE(hintBox && hintBox->isVisible());
    // Takes the box's centre in window coordinates, so the click below lands on the hint wherever
    // the layout has put it.
    const QPoint onHintBox = hintBox->mapToScene(QPointF(hintBox->width() / 2, hintBox->height() / 2)).toPoint();

    // Sends one wheel notch, 120 units, straight to the window. sendEvent() delivers
    // synchronously, so the counters can be read right after.
    const auto turnWheel = [&window](const QPoint &at) {
        QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window.get(), &wheel);
    };
    // These points all lie outside the marker; (125, 160) is only 10 pixels below its lower edge.
    // The hint box must swallow clicks as well, although it belongs to the marker's overlay.
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    QTest::mouseDClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 250));
    QTest::mouseClick(window.get(), Qt::RightButton, Qt::NoModifier, QPoint(125, 160));
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, onHintBox);
    turnWheel(QPoint(20, 20));
    EXPECT_EQ(window->property("clicks").toInt(), 0);
    EXPECT_EQ(window->property("wheels").toInt(), 0);

    // The marker's centre, where no filter lies, so the same kinds of events reach the game item.
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(125, 125));
    turnWheel(QPoint(125, 125));
    EXPECT_EQ(window->property("clicks").toInt(), 1);
    EXPECT_EQ(window->property("wheels").toInt(), 1);

    // Over a filter area keys are swallowed and the tutorial cursor shows; over the marked
    // element, also after the pointer has gone from one area into the next, neither.
    QTest::mouseMove(window.get(), QPoint(20, 20));
    EXPECT_TRUE(filterManager->isTutorialOverlayBlocking());
    EXPECT_EQ(instances::MouseCursor->currentRegion(), MouseCursorRegionTutorialOverlay);
    EXPECT_EQ(instances::MouseCursor->currentCursorType(), MouseCursorDefaultReject);
    // Goes from the area at the upper left to one below the marker without crossing it; the leave
    // and enter of the two areas must not end up clearing the block.
    QTest::mouseMove(window.get(), QPoint(125, 280));
    EXPECT_TRUE(filterManager->isTutorialOverlayBlocking());
    EXPECT_EQ(instances::MouseCursor->currentCursorType(), MouseCursorDefaultReject);
    QTest::mouseMove(window.get(), QPoint(125, 125));
    EXPECT_FALSE(filterManager->isTutorialOverlayBlocking());
    EXPECT_NE(instances::MouseCursor->currentRegion(), MouseCursorRegionTutorialOverlay);
    // Puts the pointer back over a filter, so that the mode ends below with the cursor region and
    // the block still set.
    QTest::mouseMove(window.get(), QPoint(20, 20));
    EXPECT_EQ(instances::MouseCursor->currentRegion(), MouseCursorRegionTutorialOverlay);

    controller.handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(0));
    EXPECT_FALSE(filterManager->isTutorialOverlayBlocking());
    EXPECT_NE(instances::MouseCursor->currentRegion(), MouseCursorRegionTutorialOverlay);
    // The point that was swallowed earlier now gets through, raising the count from 1 to 2.
    QTest::mouseClick(window.get(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    EXPECT_EQ(window->property("clicks").toInt(), 2);
}

} // namespace
