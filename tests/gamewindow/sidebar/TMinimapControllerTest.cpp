/*
 * Drives the minimap controller inside a shown window and checks the visible area, the crosshair
 * properties of the QML item, the published game actions and the context menu. Calls on the
 * controller take effect at once, while a player's move reaches the view through a queued call, so
 * tests that move the player wait on the event loop first. Zoom is a power of two: level 0 shows
 * one pixel per field, level 2 four, level -1 half a pixel. The floor number z grows downwards.
 */
#include <memory>
#include <vector>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "TMinimapPanelInWindow.h"
#include "creatures/TCreature.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionSimple.h"
#include "minimap/TMinimapVisibleArea.h"
#include "minimap/items/TMinimapMarkerController.h"
#include "minimap/items/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/items/TMinimapMarkerOverlayController.h"
#include "minimap/items/TMinimapQuickItem.h"
#include "support/TEventLoop.h"
#include "support/TGameSessionDouble.h"

namespace velmo::gamewindow {
namespace {

using worldmap::TWorldMapCoordinate;

// Gives the tests a shown minimap, a session double they can connect, and a record of the actions
// published. No session is connected by SetUp, so a test that needs a player calls one of the two
// player helpers.
class TMinimapControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Screen.m_Shown);
        ASSERT_TRUE(minimapItem());
        // The area gets its real size only once the item is laid out; centre() and the pixel
        // conversions mean nothing before that.
        ASSERT_TRUE(testsupport::waitUntil([&] { return area().extent().getX() > 1; }));
        QObject::connect(&controller(), &TMinimapController::publishGameAction, &controller(),
                         [this](const std::shared_ptr<input::IGameAction> &action) { m_Published.push_back(action); });
    }
    void TearDown() override
    {
        // The menu is a global built on this fixture's engine and content item, so it has to go
        // before m_Screen is destroyed.
        instances::ContextMenu.reset();
        // Runs the pending deleteLater calls now, while the window and its engine still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TMinimapController &controller() { return *m_Screen.m_pController; }
    minimap::TMinimapVisibleArea &area() { return *controller().getVisibleArea(); }
    minimap::TMinimapQuickItem *minimapItem() { return m_Screen.named<minimap::TMinimapQuickItem>("minimap"); }
    /// The session's player stands on the field; the view follows on the next turn.
    void connectPlayerAt(const TWorldMapCoordinate &Field)
    {
        // The creature stands on its field before the session is connected, so the controller
        // meets a player whose position is already known.
        m_pSession->m_pPlayerCreature = std::make_shared<creatures::TCreature>();
        m_pSession->m_pPlayerCreature->setPosition(Field);
        controller().connectToGameSession(m_pSession);
    }
    /// As the server describes the player of a running session: its creature is added, then
    /// placed on the field.
    void placeNewPlayerAt(const TWorldMapCoordinate &Field)
    {
        m_pSession->m_pPlayerCreature = std::make_shared<creatures::TCreature>();
        // Announced before it has a position, so the controller must react to the placing that
        // follows. The session has to be connected already, or nobody hears this signal.
        Q_EMIT m_pSession->playerCreatureAddedToCreatureStorage(m_pSession->m_pPlayerCreature);
        m_pSession->m_pPlayerCreature->setPosition(Field);
    }
    // Integer halves: with an extent of 105 the centre lies 52 fields from the top left, leaving
    // 52 on either side. The floor is that of the top left corner.
    TWorldMapCoordinate centre() { return area().topLeft() + worldmap::TWorldMapExtent(area().extent().getX() / 2, area().extent().getY() / 2, 0); }
    /// The texts of the menu a right click shows.
    QStringList menuTexts() const
    {
        // Needs instances::ContextMenu to be set by the test, because SetUp does not create it.
        QStringList texts;
        for (QObject *entry : instances::ContextMenu->entries()) {
            texts << qobject_cast<TContextMenuEntryItem *>(entry)->text();
        }
        return texts;
    }

    TMinimapPanelInWindow m_Screen;
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(TMinimapControllerTest, theViewFillsTheItemAroundTheStartFieldUntilThePlayerIsKnown)
{
    EXPECT_EQ(area().extent(), worldmap::TWorldMapExtent(105, 105, 1)) << "the item within its 1-pixel frame";
    EXPECT_EQ(centre(), TMinimapController::StartField);
    // No session is connected yet, so there is no player to mark.
    EXPECT_FALSE(minimapItem()->property("crosshairVisible").toBool());
}

TEST_F(TMinimapControllerTest, theViewFollowsThePlayerAfterTheMoveAndTheCrosshairMarksItsField)
{
    connectPlayerAt({32000, 31000, 7});
    EXPECT_EQ(centre(), TWorldMapCoordinate(32000, 31000, 7)) << "the player handed over is followed at once";
    m_pSession->m_pPlayerCreature->setPosition({32010, 31000, 7});
    // Checked before the event loop runs again; a view that moved inside setPosition would fail
    // here.
    EXPECT_EQ(centre(), TWorldMapCoordinate(32000, 31000, 7)) << "queued: not within the move";
    ASSERT_TRUE(testsupport::waitUntil([&] { return centre() == TWorldMapCoordinate(32010, 31000, 7); }));
    EXPECT_TRUE(minimapItem()->property("crosshairVisible").toBool());
    // Converted after the view has moved, because a field's pixel depends on what the area shows.
    const QPoint pixel = area().pixelOfField(32010, 31000);
    EXPECT_EQ(minimapItem()->property("crosshairX").toInt(), pixel.x());
    EXPECT_EQ(minimapItem()->property("crosshairY").toInt(), pixel.y());
    EXPECT_FALSE(minimapItem()->property("crosshairIsDark").toBool());

    m_pSession->m_pPlayerCreature->setPosition({32010, 31000, 7});
    // Takes the view from floor 7 to 8 while the player stays on 7.
    controller().onMoveDownButtonClicked();
    EXPECT_FALSE(minimapItem()->property("crosshairVisible").toBool()) << "the player is on another floor";
    // Centring also restores the player's floor, which brings the crosshair back.
    controller().onCenterButtonClicked();
    EXPECT_TRUE(minimapItem()->property("crosshairVisible").toBool());

    controller().connectToGameSession(nullptr);
    EXPECT_FALSE(minimapItem()->property("crosshairVisible").toBool());
}

/// How the next session begins after the player's first one: where its player enters, when the
/// session knows its player, whether the first session ended before, and whether the minimap is
/// refreshed (new tiles, a resize) between the player's placing and the call that follows it.
struct TNextSessionCase
{
    const char *m_Name;
    TWorldMapCoordinate m_Entry;
    // True places the player first and then connects; false connects first and lets the player be
    // announced and placed afterwards.
    bool m_PlayerKnownAtConnect;
    // False connects the second session directly over the first, without a nullptr connect in
    // between.
    bool m_FirstSessionEnded;
    bool m_RefreshBeforeTheQueuedCall = false;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace.
// It makes a failure show the case's name instead of raw bytes.
void PrintTo(const TNextSessionCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

// Uses WithParamInterface because the fixture already derives from ::testing::Test; TestWithParam
// would bring in a second Test base.
class TMinimapNextSessionTest : public TMinimapControllerTest, public ::testing::WithParamInterface<TNextSessionCase>
{
};

// The crosshair marks the player's field from the start of every session, also where the
// player enters on the field on which the last session ended (a logout without a step, a world
// restarted under the client): the session's player is a new one, whatever field it stands on.
TEST_P(TMinimapNextSessionTest, theCrosshairShouldMarkThePlayersFieldFromTheStartOfTheNextSession)
{
    const TNextSessionCase &Case = GetParam();
    const TWorldMapCoordinate first(32000, 31000, 7);
    controller().connectToGameSession(m_pSession);
    placeNewPlayerAt(first);
    // Lets the first session's queued call finish, so that it cannot be mistaken for the second
    // session's.
    ASSERT_TRUE(testsupport::waitUntil([&] { return centre() == first; }));
    ASSERT_TRUE(minimapItem()->property("crosshairVisible").toBool());
    if (Case.m_FirstSessionEnded) {
        controller().connectToGameSession(nullptr);
        ASSERT_FALSE(minimapItem()->property("crosshairVisible").toBool());
    }

    // The helpers work on m_pSession, so from here on they act for the second session and create a
    // new creature in it.
    m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    if (Case.m_PlayerKnownAtConnect) {
        connectPlayerAt(Case.m_Entry);
    } else {
        controller().connectToGameSession(m_pSession);
        placeNewPlayerAt(Case.m_Entry);
    }
    if (Case.m_RefreshBeforeTheQueuedCall) {
        // Runs in the same turn as the placing, so the refresh sees the new player while the view
        // still shows the old place.
        controller().onMinimapDataChanged();
    }
    // Both waits are needed. On the same field the centre is right from the beginning and just the
    // crosshair can be late; without an end in between the crosshair may still be visible from
    // before, and the centre tells whether the view has followed.
    EXPECT_TRUE(testsupport::waitUntil([&] { return minimapItem()->property("crosshairVisible").toBool(); }))
        << "no crosshair";
    EXPECT_TRUE(testsupport::waitUntil([&] { return centre() == Case.m_Entry; }));
    const QPoint pixel = area().pixelOfField(Case.m_Entry.getX(), Case.m_Entry.getY());
    EXPECT_EQ(minimapItem()->property("crosshairX").toInt(), pixel.x());
    EXPECT_EQ(minimapItem()->property("crosshairY").toInt(), pixel.y());
}

// The other field lies 5 east and 2 south on the same floor, so a crosshair or view left at the
// old place is noticed. The refresh is paired with players placed after connecting, since that is
// the path with a queued call.
INSTANTIATE_TEST_SUITE_P(
    Sessions, TMinimapNextSessionTest,
    ::testing::Values(
        TNextSessionCase{"the same field, the player placed after the session began", {32000, 31000, 7}, false, true},
        TNextSessionCase{"another field, the player placed after the session began", {32005, 31002, 7}, false, true},
        TNextSessionCase{"the same field, the player placed before the session began", {32000, 31000, 7}, true, true},
        TNextSessionCase{"the same field, a session that follows without an end", {32000, 31000, 7}, false, false},
        TNextSessionCase{"another field, the player placed before the session began", {32005, 31002, 7}, true, true},
        TNextSessionCase{"another field, the player placed before the session began, no end between",
                         {32005, 31002, 7}, true, false},
        TNextSessionCase{"another field, a refresh before the queued call", {32005, 31002, 7}, false, true, true},
        TNextSessionCase{"another field, a refresh before the queued call, no end between",
                         {32005, 31002, 7}, false, false, true}));

TEST_F(TMinimapControllerTest, theCrosshairIsDarkOnAFieldOfFullBlue)
{
    // The tile is coloured before the player arrives. In the test that follows a moving player no
    // colour is set, and there the flag is false.
    m_Screen.m_pTiles->setFieldData({32000, 31000, 7}, QColor(0, 0, 255), 10, false, false);
    connectPlayerAt({32000, 31000, 7});
    controller().onCenterButtonClicked();
    EXPECT_TRUE(minimapItem()->property("crosshairIsDark").toBool());
}

TEST_F(TMinimapControllerTest, floorsAndZoomStopAtTheirEnds)
{
    // More presses than there are floors to go, so the surplus ones must be ignored; the 20 upward
    // presses likewise exceed the 15 floors back to 0.
    for (int i = 0; i < 10; ++i) {
        controller().onMoveDownButtonClicked();
    }
    EXPECT_EQ(area().topLeft().getZ(), 15);
    for (int i = 0; i < 20; ++i) {
        controller().onMoveUpButtonClicked();
    }
    EXPECT_EQ(area().topLeft().getZ(), 0);
    // Two presses lead from 0 to 2 and two more must do nothing. Of the five outward presses
    // below, three lead from 2 to -1.
    for (int i = 0; i < 4; ++i) {
        controller().onZoomInButtonClicked();
    }
    EXPECT_FLOAT_EQ(area().zoomLevel(), 2);
    for (int i = 0; i < 5; ++i) {
        controller().onZoomOutButtonClicked();
    }
    EXPECT_FLOAT_EQ(area().zoomLevel(), -1);
}

TEST_F(TMinimapControllerTest, dragsSmallerThanAFieldAddUp)
{
    // Two steps reach level 2, where a field is four pixels wide and a one-pixel drag is a quarter
    // of a field.
    controller().onZoomInButtonClicked();
    controller().onZoomInButtonClicked();
    const TWorldMapCoordinate before = area().topLeft();
    for (int i = 0; i < 4; ++i) {
        // The remainder has to be carried between calls: rounding each quarter down on its own
        // would never move the view.
        controller().onMinimapDragged(1, 0);
    }
    EXPECT_EQ(area().topLeft(), before + worldmap::TWorldMapExtent(1, 0, 0)) << "four pixels at four per field";
    // Counted from the position after the first drags: -8 / 4 = -2 gives 1 - 2 = -1 across, and 12
    // / 4 = 3 down.
    controller().onMinimapDragged(-8, 12);
    EXPECT_EQ(area().topLeft(), before + worldmap::TWorldMapExtent(-1, 3, 0));
}

TEST_F(TMinimapControllerTest, theRoseCentresInItsMiddleAndScrollsTowardsItsSides)
{
    struct TCase
    {
        float m_Zoom;
        // Position within the rose as a fraction of its size, with 0.5 in the middle and y growing
        // downwards.
        double m_X;
        double m_Y;
        worldmap::TWorldMapExtent m_Moved;
    };
    connectPlayerAt({32000, 31000, 7});
    // A side scrolls by 12 pixels' worth of fields: 12 at level 0, 12 / 4 = 3 at level 2, 12 / 0.5
    // = 24 at level -1. A corner scrolls on both axes, and 0.16 beside the middle still counts as
    // the middle.
    for (const TCase &c : {TCase{0, 0.9, 0.5, {12, 0, 0}}, TCase{2, 0.9, 0.5, {3, 0, 0}}, TCase{-1, 0.9, 0.5, {24, 0, 0}},
                           TCase{0, 0.9, 0.1, {12, -12, 0}}, TCase{0, 0.1, 0.9, {-12, 12, 0}},
                           TCase{0, 0.5 + 0.16, 0.5, {0, 0, 0}}}) {
        // Steps to the case's level from wherever the last case ended. The level must lie within
        // -1 to 2, as the zoom stops there and the loop would not end.
        while (area().zoomLevel() < c.m_Zoom) {
            controller().onZoomInButtonClicked();
        }
        while (area().zoomLevel() > c.m_Zoom) {
            controller().onZoomOutButtonClicked();
        }
        // Starts 1000 fields away from the player on both axes, so that centring on the player is
        // a visible jump.
        area().centerOn({31000, 30000, 7});
        const TWorldMapCoordinate before = centre();
        controller().onRoseClicked(c.m_X, c.m_Y);
        // A zero move marks the case of the middle, where the result is the player's field and not
        // an offset from before.
        if (c.m_Moved == worldmap::TWorldMapExtent(0, 0, 0)) {
            EXPECT_EQ(centre(), TWorldMapCoordinate(32000, 31000, 7)) << "the middle centres on the player";
        } else {
            EXPECT_EQ(centre(), before + c.m_Moved) << c.m_Zoom << " " << c.m_X << "," << c.m_Y;
        }
    }
}

TEST_F(TMinimapControllerTest, theMinimapHotkeysMoveTheViewLikeItsButtons)
{
    struct TCase
    {
        int m_Code;
        worldmap::TWorldMapExtent m_Moved;
        float m_Zoom;
    };
    // The view is not reset between cases, so the zoom column is the level reached so far: 76
    // raises it to 1 and 77 brings it back to 0. Code 33 belongs to no minimap movement and must
    // leave the view alone.
    for (const TCase &c : {TCase{74, {0, 0, -1}, 0}, TCase{75, {0, 0, 1}, 0}, TCase{78, {0, -12, 0}, 0},
                           TCase{79, {12, 0, 0}, 0}, TCase{80, {0, 12, 0}, 0}, TCase{81, {-12, 0, 0}, 0},
                           TCase{76, {0, 0, 0}, 1}, TCase{77, {0, 0, 0}, 0}, TCase{33, {0, 0, 0}, 0}}) {
        const TWorldMapCoordinate before = centre();
        controller().handleGameAction(std::make_shared<input::TGameActionSimple>(c.m_Code));
        EXPECT_EQ(centre(), before + c.m_Moved) << c.m_Code;
        EXPECT_FLOAT_EQ(area().zoomLevel(), c.m_Zoom) << c.m_Code;
    }
}

TEST_F(TMinimapControllerTest, aLeftClickWalksToTheClickedField)
{
    const TWorldMapCoordinate field = area().fieldAtPixel(30, 40);
    controller().onMinimapClick(30, 40, Qt::LeftButton, Qt::NoModifier);
    // No waiting is needed: the connection made in SetUp records the action during the click.
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front()->getType(), 33);
    // Makes sure that the clicked pixel lies on a real field and not on a default coordinate.
    EXPECT_NE(field, TWorldMapCoordinate());
}

TEST_F(TMinimapControllerTest, theContextMenuOffersCreatingOnAFieldAndEditingOrDeletingOnAMarker)
{
    instances::ContextMenu = TContextMenuController::createInstance(m_Screen.m_View.engine(), m_Screen.m_View.contentItem(),
                                                                    std::make_shared<input::TEventFilterManager>());
    controller().onMinimapClick(30, 40, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(menuTexts(), QStringList{qtTrId("context_create_mark")});
    EXPECT_TRUE(m_Published.empty());
    instances::ContextMenu->onRequestClose();

    // Placed at the centre so that the marker is inside the visible area and gets an item.
    m_Screen.m_pMarkers->setMarker({centre(), 2, QStringLiteral("here"), {}});
    // The marker's item appears some time after the marker is set. The assertion also guards the
    // begin() access below, which needs one entry.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        const auto &items = controller().getMarkerOverlayController()->getMarkerItems();
        return items.size() == 1 && items.begin()->second->getItem();
    }));
    QObject *info = &controller().getMarkerOverlayController()->getMarkerItems().begin()->second->getRenderInfo();
    controller().onMinimapMarkerClick(info, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(menuTexts(), (QStringList{qtTrId("context_edit_mark"), qtTrId("context_delete_mark")}));
    instances::ContextMenu->onRequestClose();

    controller().onMinimapMarkerClick(info, Qt::LeftButton, Qt::NoModifier);
    // The right clicks before published nothing, so this is the first action, of the same type as
    // for a click on the plain map.
    ASSERT_EQ(m_Published.size(), 1U);
    EXPECT_EQ(m_Published.front()->getType(), 33);
    controller().onMinimapMarkerClick(nullptr, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(m_Published.size(), 1U) << "no marker, no action";
}

TEST_F(TMinimapControllerTest, aReleasedPanelLeavesTheControllerWorkingWithoutIt)
{
    // Afterwards the overlay controller is gone, but zooming and a data refresh must still run,
    // and the visible area goes from level 0 to 1.
    controller().releasePanelQuickItem();
    EXPECT_EQ(controller().getMarkerOverlayController(), nullptr);
    controller().onZoomInButtonClicked();
    controller().onMinimapDataChanged();
    EXPECT_FLOAT_EQ(area().zoomLevel(), 1);
}

} // namespace
} // namespace velmo::gamewindow
