/*
 * Checks the map window controller against the real QML pane, a replayed session and the
 * window-wide menu, cursor, drag and dialog objects. A test makes the controller, plays the
 * server's map into the session, connects the two and runs frames; mouse input comes in as signals
 * of the map window or by moving the real pointer. The results are read from the published
 * actions, the render provider, the creature and the pane's items. Further groups of tests vary
 * the render options and the pane's size, and count when the map is painted again. The instances
 * and the lens help switch are global, so the fixture sets them back after each test.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include "support/TEventLoop.h"
#include "support/TFullMapReplay.h"
#include "support/TPointerRestore.h"
#include "support/TReplayTestSession.h"
#include "config/EControlScheme.h"
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/base/TDragAndDropController.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/dialogs/TSplitStackDialogController.h"
#include "input/actions/EGameActionType.h"
#include "input/MouseBindingTables.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionShowSplitStackDialog.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TGameActionCreature.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/TCreatureHUDController.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "support/TGeneratedAppearances.h"
#include "qmlcomponents/TLenshelpManager.h"
#include "qmlcomponents/TLenshelpQuickItem.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "renderer/ContextMenuShield.h"
#include "renderer/RendererInUse.h"
#include "renderer/TWorldMapCamera.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/IWorldMapAppearanceInstance.h"
#include "creatures/ICreaturePlaceholderAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "protocol/TProtocolMessageQueue.h"
#include "velmoshared/RootContextPropertyNames.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

using TMap = testsupport::TFullMapReplay;

/// The map window pane 600 pixels wide, as the game screen's upper pane: with the
/// window-wide context menu, mouse cursor and drag and drop, the control schemes and a session
/// of the replay kind that the test fills with the test server's map.
class TMapWindowControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        instances::MouseCursor = m_pCursor;
        // Room for the largest map window a test makes.
        m_Window.resize(830, 620);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pContextMenu = TContextMenuController::createInstance(&m_Engine, m_Window.contentItem(), m_pFilters);
        // As the client wires it: the map keeps the menu's object highlighted while the menu is open.
        renderer::instances::ContextMenuShieldVisible = [this] { return m_pContextMenu->isMouseShieldVisible(); };
        m_pDragAndDrop = std::make_unique<TDragAndDropController>(m_Window.contentItem());
        // Set before the pane is created, so that the name can already be resolved while its QML
        // is being loaded.
        m_Engine.rootContext()->setContextProperty(shared::rootcontext::DragAndDropController, m_pDragAndDrop.get());
        QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
        // create() hands the object over to the caller. The parent item set below only places it
        // in the scene, which is why TearDown() deletes the pane itself.
        m_pPane = qobject_cast<QQuickItem *>(component.create());
        ASSERT_NE(m_pPane, nullptr) << component.errorString().toStdString();
        m_pPane->setParentItem(m_Window.contentItem());
        m_pPane->setWidth(600);
        m_pMapWindow = m_pPane->findChild<QQuickItem *>(QStringLiteral("mapWindow"));
        ASSERT_NE(m_pMapWindow, nullptr);
        // The schemes are only registered here; a test that depends on one of them selects it.
        m_pMapper->addControlScheme(config::ControlSchemeClassic, input::classicMouseBindings());
        m_pMapper->addControlScheme(config::ControlSchemeLegacy, input::legacyMouseBindings());
        m_pMapper->addControlScheme(config::ControlSchemeLeftSmartClick, input::leftSmartClickMouseBindings());
    }
    // The controller goes first, since it works on the pane and the session. The shield callback
    // captures this fixture and must not outlive it. The deferred deletions are carried out at the
    // end, while the window and the engine still exist, because those are members and go only
    // after this method.
    void TearDown() override
    {
        qmlcomponents::TLenshelpQuickItem::setLenshelpEnabled(false);
        m_pController.reset();
        delete m_pPane;
        renderer::instances::ContextMenuShieldVisible = nullptr;
        instances::ContextMenu.reset();
        instances::MouseCursor.reset();
        instances::DialogStack.reset();
        m_pContextMenu.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Not part of SetUp(), so that a test can choose options and a control scheme first, pass a
    // lens help manager, or act before a controller exists. The actions published from here on are
    // collected in m_Published in their order.
    void makeController(std::shared_ptr<qmlcomponents::TLenshelpManager> pLenshelp = nullptr)
    {
        m_pController =
            std::make_unique<TMapWindowController>(&m_Engine, m_pPane, m_pOptions, m_pMapper, std::move(pLenshelp));
        QObject::connect(
            m_pController.get(), &TMapWindowController::publishGameAction, m_pController.get(),
            [this](const std::shared_ptr<input::IGameAction> &pAction) { m_Published.push_back(pAction); });
    }
    /// What the controller publishes goes to the session's handlers too, as through the client's
    /// router.
    void routeToSession()
    {
        QObject::connect(m_pController.get(), &TMapWindowController::publishGameAction,
                         m_pSession->getGameActionRouter()->getInternalRouter().get(),
                         &game::TInternalGameActionRouter::handleGameActionInternal);
    }
    /// The controller on a session that played the server's map, one frame prepared.
    void connectPlayedSession()
    {
        makeController();
        // The map is played before the controller connects, so the controller meets a session that
        // already has a player and a map.
        TMap::play(*m_pSession);
        m_pController->connectToGameSession(m_pSession);
        frame();
    }
    /// Whether the map was asked to draw again.
    bool frame()
    {
        // The session prepares its picture first; the controller then works on that state and
        // tells whether it differs from what was drawn.
        m_pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
        return m_pController->updateBeforeRenderFrame();
    }
    /// The middle of the field in the map window's pixels, at scale 1.
    static QPoint fieldCentre(qint32 X, qint32 Y) { return {(X - 93) * 32 + 16, (Y - 95) * 32 + 16}; }
    void emitFromMap(const char *Signal, const QPoint &Point)
    {
        // Raises the QML signal by name. invokeMethod() returns false if no signal has this name
        // and these arguments, so a renamed signal fails here and not later as a missing action.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pMapWindow, Signal, Q_ARG(int, Point.x()), Q_ARG(int, Point.y())));
    }
    void click(const QPoint &Point, Qt::MouseButton Button)
    {
        // The button travels as a plain int and no modifier key is held, so the selected control
        // scheme alone decides what the click means.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pMapWindow, "mapWindowClicked", Q_ARG(int, Point.x()),
                                              Q_ARG(int, Point.y()), Q_ARG(int, Button), Q_ARG(int, Qt::NoModifier)));
    }
    std::vector<int> publishedTypes() const
    {
        std::vector<int> types;
        for (const auto &pAction : m_Published)
            types.push_back(pAction->getType());
        return types;
    }
    void setGraphics(bool LightEffects, bool FixedSize, bool Antialiasing)
    {
        // Works on a copy of the current options, so the graphics settings not named here keep
        // their values and the three changes arrive in one step.
        config::TGraphicsOptions graphics = m_pOptions->getGraphicsOptions();
        graphics.m_LightEffects = LightEffects;
        graphics.m_GameWindowFixedSize = FixedSize;
        graphics.m_Antialiasing = Antialiasing;
        m_pOptions->setGraphicsOptions(graphics);
    }
    /// Puts the pointer over the map window's point and runs one frame there.
    void hoverFrame(const QPoint &Point)
    {
        // From the map window's own pixels to the scene, then to the screen. This moves the real
        // pointer, so a test that calls it holds a TPointerRestore.
        QCursor::setPos(m_Window.mapToGlobal(m_pMapWindow->mapToScene(Point).toPoint()));
        frame();
    }

    // The window and the engine are declared first and therefore destroyed last, after the members
    // that refer to them.
    QQuickWindow m_Window;
    QQmlEngine m_Engine;
    std::shared_ptr<input::TEventFilterManager> m_pFilters = std::make_shared<input::TEventFilterManager>();
    std::shared_ptr<TContextMenuController> m_pContextMenu;
    // The cursor has client options of its own, so what a test changes in m_pOptions does not
    // reach it.
    std::shared_ptr<TMouseCursorController> m_pCursor =
        std::make_shared<TMouseCursorController>(nullptr, std::make_shared<config::TClientOptions>(nullptr));
    std::unique_ptr<TDragAndDropController> m_pDragAndDrop;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    // Must stand before m_pSession, whose initializer calls it.
    testsupport::TReplayTestSessionMaker m_Maker;
    std::shared_ptr<testsupport::TReplayTestSession> m_pSession = m_Maker.makeSession();
    // Owned by the fixture and deleted in TearDown(); m_pMapWindow is an item inside it and goes
    // with it.
    QQuickItem *m_pPane = nullptr;
    QQuickItem *m_pMapWindow = nullptr;
    std::unique_ptr<TMapWindowController> m_pController;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(TMapWindowControllerTest, rightClickOpensTheMapsContextMenuOnlyWhereThereIsSomethingToChoose)
{
    m_pMapper->selectControlScheme(config::ControlSchemeLegacy);
    makeController();
    m_pController->connectToGameSession(m_pSession); // no map yet: nothing to choose anywhere
    frame();
    click(fieldCentre(TMap::CoinsX, TMap::CoinsY), Qt::RightButton);
    EXPECT_FALSE(m_pContextMenu->isMouseShieldVisible());

    // The same click at the same point, now with a map below it, so only the map's content makes
    // the difference.
    TMap::play(*m_pSession);
    frame();
    click(fieldCentre(TMap::CoinsX, TMap::CoinsY), Qt::RightButton);
    EXPECT_TRUE(m_pContextMenu->isMouseShieldVisible());
    const QList<QObject *> entries = m_pContextMenu->entries();
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.first()->property("text").toString(), qtTrId("context_look")) << "looking comes first";
    EXPECT_TRUE(m_Published.empty()) << "the menu publishes only what is chosen";
}

TEST_F(TMapWindowControllerTest, leftClickWalksInTheClassicSchemeAndWithoutASessionNothingHappens)
{
    m_pMapper->selectControlScheme(config::ControlSchemeClassic);
    makeController();
    // Field (100, 98) has its middle at pixel ((100 - 93) * 32 + 16, (98 - 95) * 32 + 16) = (240,
    // 112), two fields above the player.
    click(fieldCentre(100, 98), Qt::LeftButton);
    EXPECT_TRUE(m_Published.empty());

    TMap::play(*m_pSession);
    m_pController->connectToGameSession(m_pSession);
    frame();
    click(fieldCentre(100, 98), Qt::LeftButton);
    // Comparing the whole list also shows that the click publishes nothing besides the walk.
    EXPECT_EQ(publishedTypes(), std::vector<int>{input::GameActionTypePlayerMovementIntent});
}

TEST_F(TMapWindowControllerTest, stackDroppedOnTheMapMovesWholeOrAsksForTheAmount)
{
    // The dialog stack is needed here because the split dialog really opens; TearDown() takes it
    // away again.
    instances::DialogStack = std::make_shared<TDialogStackController>(nullptr);
    TSplitStackDialogController splitStack(&m_Engine, m_Window.contentItem());
    splitStack.connectToGameSession(m_pSession);
    connectPlayedSession();
    // Connected after the fixture's own recorder, so the dialog gets the very action that lands in
    // m_Published.
    QObject::connect(m_pController.get(), &TMapWindowController::publishGameAction, &splitStack,
                     &TSplitStackDialogController::handleGameAction);

    emitFromMap("mapWindowDragDropped", fieldCentre(99, 102));
    EXPECT_TRUE(m_Published.empty()) << "no drag, nothing dropped";

    const QPoint coins = fieldCentre(TMap::CoinsX, TMap::CoinsY);
    // Moving all comes first, because the other pass opens the amount dialog and leaves it open
    // until the end of the test.
    for (const bool dragAll : {true, false}) {
        SCOPED_TRACE(dragAll);
        m_pOptions->getGeneralOptions()->setDragAndDropDefaultActionIsDragAll(dragAll);
        // The first pass left its move in the list, and the checks below expect exactly one action
        // per pass.
        m_Published.clear();
        emitFromMap("mapWindowStartDrag", coins);
        ASSERT_TRUE(m_pDragAndDrop->isDragging());
        emitFromMap("mapWindowDragDropped", fieldCentre(99, 102));
        ASSERT_EQ(m_Published.size(), 1u);
        std::shared_ptr<input::TGameActionMoveObject> pMove;
        if (dragAll) {
            pMove = std::dynamic_pointer_cast<input::TGameActionMoveObject>(m_Published.front());
        } else {
            // When the amount is to be asked for, the move is not published itself but travels
            // inside the action that opens the dialog.
            const auto pAsk = std::dynamic_pointer_cast<input::TGameActionShowSplitStackDialog>(m_Published.front());
            ASSERT_NE(pAsk, nullptr);
            pMove = pAsk->getMoveObjectGameAction();
            // The same object, not just an equal one: the dialog works on the move that was
            // published.
            EXPECT_EQ(splitStack.getMoveObjectGameAction(), pMove) << "the amount dialog asks";
            EXPECT_TRUE(TDialogControllerBase::isAnyDialogOpen());
        }
        ASSERT_NE(pMove, nullptr);
        // In both passes the move starts out with the whole stack.
        EXPECT_EQ(pMove->getCount(), TMap::CoinsCount);
        const auto pDestination =
            std::dynamic_pointer_cast<input::TLocationWorldMapCoordinateContext>(pMove->getDestinationContext());
        ASSERT_NE(pDestination, nullptr);
        EXPECT_EQ(pDestination->getCoordinate(), shared::TCoordinate(99, 102, 7));
        // Ends the drag by taking the object out, so that the next pass begins without one.
        m_pDragAndDrop->takeDraggedObject();
    }
    splitStack.closeDialog();
}

TEST_F(TMapWindowControllerTest, hoverFindsNothingWhileADialogIsOpenAndLeavingClearsTheTarget)
{
    testsupport::TPointerRestore pointer;
    instances::DialogStack = std::make_shared<TDialogStackController>(nullptr);
    m_pMapper->selectControlScheme(config::ControlSchemeClassic);
    connectPlayedSession();
    const auto pProvider = m_pSession->getWorldMapRenderProvider();
    const auto pPlayer = m_pSession->getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr);
    // Puts the highlight on the player by hand. The pointer is over the coins, so without this
    // there would be no highlight whose removal could be seen.
    const auto highlightPlayer = [&] {
        pProvider->setHighlightedAppearanceInstance(
            std::dynamic_pointer_cast<worldmap::IWorldMapAppearanceInstance>(pPlayer->getPlaceholderInstance()));
        ASSERT_NE(pProvider->getHighlightedInstance(), nullptr);
    };
    m_pController->onMapWindowEntered();
    const QPoint coins = fieldCentre(TMap::CoinsX, TMap::CoinsY);
    hoverFrame(coins);
    EXPECT_EQ(pProvider->getMouseTargetField(), worldmap::TWorldMapCoordinate(TMap::CoinsX, TMap::CoinsY, 7));
    EXPECT_EQ(m_pCursor->currentCursorType(), MouseCursorWalk) << "a plain left click there walks";

    TSplitStackDialogController splitStack(&m_Engine, m_Window.contentItem());
    splitStack.connectToGameSession(m_pSession);
    // Opens the dialog directly, without a drag. The null is the move's destination, which this
    // test does not need.
    splitStack.onShowSplitStackDialog(std::make_shared<input::TGameActionMoveObject>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(shared::TCoordinate(98, 102, 7)), nullptr, 5));
    ASSERT_TRUE(TDialogControllerBase::isAnyDialogOpen());
    highlightPlayer();
    // The pointer is where it was before. Only the open dialog makes the frame find no target,
    // shown by a default-made coordinate and the default cursor.
    hoverFrame(coins);
    EXPECT_EQ(m_pCursor->currentCursorType(), MouseCursorDefault);
    EXPECT_EQ(pProvider->getHighlightedInstance(), nullptr);
    EXPECT_EQ(pProvider->getMouseTargetField(), worldmap::TWorldMapCoordinate());
    splitStack.closeDialog();

    // After the dialog is closed one frame brings the target back, without the map window being
    // entered anew.
    hoverFrame(coins);
    EXPECT_EQ(pProvider->getMouseTargetField(), worldmap::TWorldMapCoordinate(TMap::CoinsX, TMap::CoinsY, 7));
    highlightPlayer();
    // No frame runs between leaving and the checks, so the exit itself must clear the highlight
    // and the target.
    m_pController->onMapWindowExited();
    EXPECT_EQ(pProvider->getHighlightedInstance(), nullptr);
    EXPECT_EQ(pProvider->getMouseTargetField(), worldmap::TWorldMapCoordinate());
}

TEST_F(TMapWindowControllerTest, theCreatureUnderTheMouseLosesItsFrameWhenTheHighlightIsSwitchedOff)
{
    testsupport::TPointerRestore pointer;
    m_pMapper->selectControlScheme(config::ControlSchemeClassic);
    connectPlayedSession();
    // The published actions go on to the session in this test, since it reads the frame from the
    // creature itself.
    routeToSession();
    const auto pPlayer = m_pSession->getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr);
    const auto pProvider = m_pSession->getWorldMapRenderProvider();
    // Copies the general options and changes a single one, so nothing but the highlight can cause
    // the effects below.
    const auto setHighlight = [this](bool On) {
        config::TGeneralOptions general;
        general.assign(*m_pOptions->getGeneralOptions());
        general.setHighlightMouseTarget(On);
        m_pOptions->setGeneralOptions(general);
    };
    m_pController->onMapWindowEntered();
    // The player stands on (100, 100), which is pixel (240, 176), the middle of the 480 x 352 map.
    hoverFrame(fieldCentre(100, 100));
    ASSERT_EQ(pPlayer->getFrameColors(), QList<QColor>{Qt::white});

    // The checks follow without another frame: the option change alone has to take the frame and
    // the target away.
    setHighlight(false);
    EXPECT_EQ(pPlayer->getFrameColors(), QList<QColor>{});
    EXPECT_EQ(pProvider->getHighlightedInstance(), nullptr);
    EXPECT_EQ(pProvider->getMouseTargetField(), worldmap::TWorldMapCoordinate());
    hoverFrame(fieldCentre(100, 100));
    EXPECT_EQ(pPlayer->getFrameColors(), QList<QColor>{}) << "switched off, the mouse frames nothing";

    setHighlight(true);
    // Switching on does not bring the mark back by itself in this test; a frame with the pointer
    // over the creature is run for it.
    hoverFrame(fieldCentre(100, 100));
    EXPECT_EQ(pPlayer->getFrameColors(), QList<QColor>{Qt::white});
}

// However the mouse leaves the map, or comes back to it as the map's menu closes, the creature
// under it, and only that one, keeps the white frame and the pulsing tint.
TEST_F(TMapWindowControllerTest, theMouseLeavesItsMarksOnlyOnTheCreatureUnderItWhereverItGoes)
{
    testsupport::TPointerRestore pointer;
    // The client's first scheme: the left button's smart click tints the creature under the
    // mouse, the right button opens the menu.
    m_pMapper->selectControlScheme(config::ControlSchemeLeftSmartClick);
    connectPlayedSession();
    routeToSession();
    const auto pPlayer = m_pSession->getPlayerCreature().lock();
    ASSERT_NE(pPlayer, nullptr);
    // Kept only to compare addresses with the highlighted instance.
    const auto *pPlayerInstance =
        std::dynamic_pointer_cast<worldmap::IWorldMapAppearanceInstance>(pPlayer->getPlaceholderInstance()).get();
    const auto pProvider = m_pSession->getWorldMapRenderProvider();
    auto *pMouseArea = m_pMapWindow->findChild<QQuickItem *>(QStringLiteral("mapWindowMouseArea"));
    ASSERT_NE(pMouseArea, nullptr);
    const QPoint character = fieldCentre(100, 100);
    const QPoint ground = fieldCentre(96, 97);
    // Beside the map pane, where the game screen has its chat and its sidebars.
    const QPoint chat(qRound(m_pMapWindow->width()) + 100, 40);
    // The real pointer over a point of the map window, as the pane's mouse area hears of it.
    const auto movePointer = [&](const QPoint &Point) {
        QCursor::setPos(m_Window.mapToGlobal(m_pMapWindow->mapToScene(Point).toPoint()));
        // While the menu is open its shield lies over the map and takes the hover, so the mouse
        // area must not report the mouse even if the point is on the map.
        const bool overMap = m_pMapWindow->contains(Point) && !m_pContextMenu->isMouseShieldVisible();
        // The move reaches the mouse area through the event loop. Without this wait the next frame
        // could still see the old hover state.
        ASSERT_TRUE(testsupport::waitUntil([&] { return pMouseArea->property("containsMouse").toBool() == overMap; }));
    };
    enum class EMenu { None, Escape, Entry };
    // One way of the mouse: where it starts, how a menu opened there is closed, where it ends, and
    // whether the player carries the marks afterwards.
    struct TCase
    {
        const char *m_Description;
        QPoint m_From;
        EMenu m_Menu;
        QPoint m_To;
        bool m_Marked;
    };
    // One controller and session serve all cases, so marks wrongly left by one case would show up
    // in the next.
    for (const TCase &test : {
             TCase{"hovered the character, jumped to the chat", character, EMenu::None, chat, false},
             TCase{"menu on bare ground, closed beside it over the character", ground, EMenu::Escape, character, true},
             TCase{"menu on the character, closed over bare ground", character, EMenu::Escape, ground, false},
             TCase{"menu on the character, Escape over the chat", character, EMenu::Escape, chat, false},
             TCase{"menu on the character, an entry chosen over the chat", character, EMenu::Entry, chat, false},
         }) {
        SCOPED_TRACE(test.m_Description);
        movePointer(test.m_From);
        // Lets the controller take in the starting point, so that a case that starts on the
        // character begins with it under the mouse.
        frame();
        if (test.m_Menu != EMenu::None) {
            click(test.m_From, Qt::RightButton);
            ASSERT_TRUE(m_pContextMenu->isMouseShieldVisible());
        }
        // With a menu open this move happens above the shield, and the map learns of the new place
        // only once the menu is closed.
        movePointer(test.m_To);
        frame();
        if (test.m_Menu == EMenu::Escape) {
            // Closes the menu without choosing anything, which stands for the Escape key here.
            m_pContextMenu->onRequestClose();
        } else if (test.m_Menu == EMenu::Entry) {
            ASSERT_TRUE(QMetaObject::invokeMethod(m_pContextMenu->entries().first(), "triggered"));
            ASSERT_FALSE(m_pContextMenu->isMouseShieldVisible());
        }
        // The marks are read after this frame, the first one since the menu closed.
        frame();
        EXPECT_EQ(pPlayer->getFrameColors(), test.m_Marked ? QList<QColor>{Qt::white} : QList<QColor>{});
        // Compares two truth values: the highlight has to be the player exactly when the case
        // expects marks.
        EXPECT_EQ(pProvider->getHighlightedInstance() == pPlayerInstance, test.m_Marked);
        // Away from the map nothing at all may be highlighted or targeted, not even something
        // other than the player.
        if (test.m_To == chat) {
            EXPECT_EQ(pProvider->getHighlightedInstance(), nullptr);
            EXPECT_EQ(pProvider->getMouseTargetField(), worldmap::TWorldMapCoordinate());
        }
    }
}

TEST_F(TMapWindowControllerTest, lensHelpFollowsTheMouseAndHidesOnceOverBareGround)
{
    testsupport::TPointerRestore pointer;
    auto pLenshelp = std::make_shared<qmlcomponents::TLenshelpManager>(&m_Engine, m_Window.contentItem());
    // Made by hand instead of with connectPlayedSession(), which makes a controller without lens
    // help.
    makeController(pLenshelp);
    TMap::play(*m_pSession);
    m_pController->connectToGameSession(m_pSession);
    frame();
    m_pController->onMapWindowEntered();
    // A switch shared by the whole process; TearDown() turns it off for the next test.
    qmlcomponents::TLenshelpQuickItem::setLenshelpEnabled(true);

    hoverFrame(fieldCentre(100, 100));
    const auto shown = std::find_if(m_Published.begin(), m_Published.end(), [](const auto &pAction) {
        return pAction->getType() == input::GameActionTypeShowLenshelp;
    });
    ASSERT_NE(shown, m_Published.end()) << "the player has a help text";
    // Leaves only what the moves to bare ground publish.
    m_Published.clear();
    hoverFrame(fieldCentre(96, 97));
    // The second frame on the same ground must not publish the hiding action again, which is why a
    // count of one is expected below.
    hoverFrame(fieldCentre(96, 97));
    const std::vector<int> types = publishedTypes();
    EXPECT_EQ(std::count(types.begin(), types.end(), input::GameActionTypeLenshelpModeClick), 1);
}

struct TRenderCase
{
    bool m_LightEffects;
    bool m_FixedSize;
    bool m_Antialiasing;
    const char *m_LitState;
};

// Reuses the fixture's window and pane and runs its test once for each combination of options
// listed below.
class TMapWindowRenderOptionsTest : public TMapWindowControllerTest, public ::testing::WithParamInterface<TRenderCase>
{
};

TEST_P(TMapWindowRenderOptionsTest, optionsChooseExactlyOneRenderStateOfThePane)
{
    makeController();
    const TRenderCase &options = GetParam();
    // Created after the controller, so signals from its construction are not counted. The three
    // options are stored together and may be announced only once.
    QSignalSpy changes(m_pController.get(), &TMapWindowController::renderOptionsChanged);
    setGraphics(options.m_LightEffects, options.m_FixedSize, options.m_Antialiasing);
    EXPECT_EQ(changes.count(), 1);
    const bool software = renderer::isSoftwareRendererInUse();
    EXPECT_EQ(m_pController->useLightMap(), options.m_LightEffects && !software) << "no light map in software";
    EXPECT_EQ(m_pController->mapWindowScaleable(), !options.m_FixedSize);
    EXPECT_EQ(m_pController->antialiasingActive(), options.m_Antialiasing);
    // The state's name is built from two independent halves: fixed size with light gives
    // UNSCALED_ILLUMINATED, and in software rendering the second half stays UNLIT whatever the
    // option says.
    const QString scaled = options.m_FixedSize ? QStringLiteral("UNSCALED") : QStringLiteral("SCALED");
    const QString lit = m_pController->useLightMap() ? QStringLiteral("ILLUMINATED") : QStringLiteral("UNLIT");
    EXPECT_EQ(m_pPane->state(), scaled + QLatin1Char('_') + lit);

    // The map item itself is drawn in every state, the light map over it while light is used;
    // at its own size the map is centred and cropped, stretched it covers the map window.
    const auto named = [this](const char *Name) { return m_pPane->findChild<QQuickItem *>(QLatin1String(Name)); };
    m_pPane->setHeight(300);
    QQuickItem *pWorldMap = named("worldmap");
    EXPECT_TRUE(pWorldMap->isVisible());
    EXPECT_EQ(named("lightmap")->isVisible(), m_pController->useLightMap());
    // The map picture is 480 x 352 pixels, 15 by 11 fields of 32. Mapping it into the map window
    // brings in the scale and offset that the pane's state gives it.
    const QRectF drawn = pWorldMap->mapRectToItem(m_pMapWindow, QRectF(0, 0, 480, 352));
    const QRectF window(0, 0, m_pMapWindow->width(), m_pMapWindow->height());
    // At fixed size the middles of both coincide. In a map window 290 high the middle is at 145,
    // so the map starts at 145 - 176 = -31 and loses 31 pixels at the top and as many at the
    // bottom.
    const QRectF expected =
        options.m_FixedSize ? QRectF(window.center() - QPointF(240, 176), QSizeF(480, 352)) : window;
    EXPECT_NEAR(drawn.left(), expected.left(), 0.5);
    EXPECT_NEAR(drawn.top(), expected.top(), 0.5);
    EXPECT_NEAR(drawn.right(), expected.right(), 0.5);
    EXPECT_NEAR(drawn.bottom(), expected.bottom(), 0.5);
}

// The four combinations of light and fixed size; antialiasing is on in the two stretched ones.
INSTANTIATE_TEST_SUITE_P(States, TMapWindowRenderOptionsTest,
                         ::testing::Values(TRenderCase{false, true, false, "UNSCALED_UNLIT"},
                                           TRenderCase{true, true, false, "UNSCALED_ILLUMINATED"},
                                           TRenderCase{false, false, true, "SCALED_UNLIT"},
                                           TRenderCase{true, false, true, "SCALED_ILLUMINATED"}));

// The height is that of the whole pane; the map window inside is 10 pixels lower.
struct TPaneSize
{
    int m_PaneHeight;
    bool m_FixedSize;
};

// GoogleTest finds this by argument lookup and prints the size in its messages instead of the raw
// bytes. It has to stay in the namespace of TPaneSize.
void PrintTo(const TPaneSize &Size, std::ostream *pOut)
{
    *pOut << Size.m_PaneHeight << (Size.m_FixedSize ? " unscaled" : " stretched");
}

/// The pane at one size, its map drawn from the generated sprite sheets as the client draws it.
class TMapWindowPaneSizeTest : public TMapWindowControllerTest, public ::testing::WithParamInterface<TPaneSize>
{
protected:
    void SetUp() override
    {
        TMapWindowControllerTest::SetUp();
        // Wider than in the base fixture, so that the stretched map of the 600 pixel pane, 805
        // pixels wide, has room.
        m_pPane->setWidth(830);
        m_Engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                                   &m_Sprites);
    }
    // The base goes first, because it deletes the pane that draws with the sprites. The context
    // property is then cleared, since the engine belongs to the base and outlives m_Sprites.
    void TearDown() override
    {
        TMapWindowControllerTest::TearDown();
        m_Engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                                   nullptr);
    }
    static constexpr quint32 SnakeId = 20;
    // Three fields left of the player and two above, so the middle of the snake's field is map
    // pixel (144, 112).
    static constexpr qint32 SnakeX = 97;
    static constexpr qint32 SnakeY = 98;

    /// The test server's map with a snake up and left of the player: far enough from the
    /// centre that a wrong scale misses its field, near enough to be seen in the smallest pane.
    void playMapWithSnake()
    {
        namespace proto = protobuf::protocol;
        auto pQueue = m_pSession->getProtocolMessageQueue();
        // The login comes before the map in the queue, so the player's id is known when the map
        // with its creatures is handled.
        pQueue->enqueueGameserverMessage(TMap::message<proto::GameserverMessageLoginSuccess>(
            [](proto::GameserverMessageLoginSuccess &Login) { Login.set_player_creature_id(TMap::PlayerId); }));
        pQueue->enqueueGameserverMessage(TMap::message<proto::GameserverMessageFullMap>([](auto &Map) {
            // Fills the fields first; the snake is then added to one that exists already.
            TMap::fillFullMap(Map);
            // The fields lie column by column, 14 to a column, from (92, 94) on. The snake at (97,
            // 98) is therefore in field 5 * 14 + 4 = 74.
            auto *pSnake = Map.mutable_map_area()
                               ->mutable_fields((SnakeX - 92) * 14 + (SnakeY - 94))
                               ->add_objects()
                               ->MutableExtension(proto::CreatureData::creature_data);
            pSnake->set_creature_id(SnakeId);
            pSnake->set_name("Snake");
            pSnake->set_creature_type(proto::ECreatureType_1);
            pSnake->set_health_percent(70);
            pSnake->mutable_outfit()->set_outfit_type_id(TMap::CreatureOutfit);
        }));
    }
    /// Where the map window draws the map pixel of the world-map item.
    QPointF drawnAt(const QPointF &ItemPixel) const
    {
        // Asks the scene itself, so the scale and offset of the current pane state are included
        // and need not be calculated again in the test.
        return m_pPane->findChild<QQuickItem *>(QStringLiteral("worldmap"))->mapToItem(m_pMapWindow, ItemPixel);
    }

    // Made from generated sprite sheets, so the pictures do not depend on installed game files.
    renderer::TAppearanceInstanceSpriteInfoTextureProvider m_Sprites{
        &m_Window,
        std::make_shared<renderer::TAppearanceInstanceSpriteResolver>(testsupport::loadGeneratedSpritesheets())};
};

TEST_P(TMapWindowPaneSizeTest, clickOnACreaturesDrawnFieldPicksItAndItsNameIsDrawnOverIt)
{
    m_pPane->setHeight(GetParam().m_PaneHeight);
    // Options and height are in place before the controller is made, so it starts out with the
    // size under test.
    setGraphics(false, GetParam().m_FixedSize, false);
    m_pMapper->selectControlScheme(config::ControlSchemeClassic);
    makeController();
    playMapWithSnake();
    m_pController->connectToGameSession(m_pSession);
    const auto *pHUDs = m_pController->getCreatureHUDOverlayController();
    const auto *pWorldMap = m_pPane->findChild<worldmap::TWorldMapQuickItem *>(QStringLiteral("worldmap"));
    QImage shown;
    // Items and sprites appear over several frames, so this renders until the snake has a HUD item
    // and the map has as many cached nodes as there are draw commands. Asking for more than zero
    // nodes keeps an empty map from passing as complete.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        frame();
        // Grabbing the window renders it, which brings the node count up to date, and keeps the
        // picture for the optional screenshot.
        shown = m_Window.grabWindow();
        const auto pSnake = pHUDs->getControllers().value(SnakeId);
        const std::size_t nodes = pWorldMap->cachedNodeCount();
        return pSnake && pSnake->getItem() && nodes > 0 &&
               nodes == m_pSession->getWorldMapRenderProvider()->getDrawCommands()->size();
    }, 15000));
    // Writes the picture only if the variable names a folder; the test's result does not depend on
    // it.
    if (const QString folder = qEnvironmentVariable("VELMO_SCREENSHOT_DIR"); !folder.isEmpty()) {
        shown.save(QStringLiteral("%1/map-window-pane-%2-%3.png")
                       .arg(folder)
                       .arg(GetParam().m_PaneHeight)
                       .arg(GetParam().m_FixedSize ? "unscaled" : "stretched"));
    }
    ASSERT_EQ(m_pMapWindow->height(), GetParam().m_PaneHeight - 10);

    // The top left corner of the snake's field, map pixel (128, 96), as it is really drawn in this
    // pane.
    const QPointF corner = drawnAt(QPointF((SnakeX - 93) * 32, (SnakeY - 95) * 32));
    QQuickItem *pHUD = pHUDs->getControllers().value(SnakeId)->getItem();
    const QPointF middle = drawnAt(QPointF((SnakeX - 93) * 32 + 16, (SnakeY - 95) * 32 + 16));
    EXPECT_EQ(pHUD->property("creatureName").toString(), QStringLiteral("Snake"));
    // The HUD hangs off the middle of the field's top edge, on whole pixels.
    EXPECT_NEAR(pHUD->x() + pHUD->width() / 2, middle.x(), 1.0);
    EXPECT_NEAR(pHUD->y(), corner.y(), 1.0);

    // The frames above highlight any creature under the display's pointer, which the display
    // may have left over the map (its centre lies there on a 1280 x 1024 screen): only what the
    // click publishes counts.
    m_Published.clear();
    // Alt and the left button attack what lies on the clicked field.
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::AltModifier, m_pMapWindow->mapToScene(middle).toPoint());
    ASSERT_EQ(publishedTypes(), std::vector<int>{input::GameActionTypeAttack});
    const auto pAttack = std::dynamic_pointer_cast<input::TGameActionCreature>(m_Published.front());
    ASSERT_NE(pAttack, nullptr);
    // The id proves that the snake's field was hit; a wrong scale would have led to another field.
    EXPECT_EQ(pAttack->getCreatureId(), SnakeId);
}

// Less the 10 pixels, the unscaled heights give a map window of 290, 176 and 352: cropped, exactly
// half the map's height, and the full 352. The stretched ones give 290 and 590, one smaller and
// one larger than the map.
INSTANTIATE_TEST_SUITE_P(Sizes, TMapWindowPaneSizeTest,
                         ::testing::Values(TPaneSize{300, true}, TPaneSize{186, true}, TPaneSize{362, true},
                                           TPaneSize{300, false}, TPaneSize{600, false}));

TEST_F(TMapWindowControllerTest, textualEffectsOptionShowsOrHidesTheNumbers)
{
    makeController();
    auto *pNumbers = m_pPane->findChild<QQuickItem *>(QStringLiteral("numericalEffectOverlay"));
    QSignalSpy changes(m_pController.get(), &TMapWindowController::renderOptionsChanged);
    // Starts from the current messages options, so only the textual effects change.
    config::TMessagesOptions messages;
    messages.assign(*m_pOptions->getMessagesOptions());
    messages.setShowTextualEffects(false);
    m_pOptions->setMessagesOptions(messages);
    EXPECT_FALSE(pNumbers->isVisible());
    // Runs the handler again with nothing changed, which must not add a second signal.
    m_pController->onGeneralMessagesChanged(); // the same value announced again
    EXPECT_EQ(changes.count(), 1) << "only a change is announced";
}

TEST_F(TMapWindowControllerTest, paneHeightIsStoredOnceAPassAndScalesTheCamera)
{
    connectPlayedSession();
    // Created once the session is connected, so that only the storing of the height is counted.
    QSignalSpy stored(m_pOptions.get(), &config::TClientOptions::clientOptionsChanged);
    // Three heights without a return to the event loop in between, as when the pane is dragged;
    // only the last one may be stored.
    m_pPane->setHeight(400);
    m_pPane->setHeight(500);
    m_pPane->setHeight(600);
    ASSERT_TRUE(testsupport::waitUntil([&] { return stored.count() > 0; }, 5000));
    // Gives a second store, if one were still pending, the chance to arrive before the count is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(m_pOptions->getGameWindowOptions().m_MapWindowHeight, 590);
    // The width follows the height in the map's proportions: 480 * 590 / 352 = 804.5, rounded to
    // 805.
    EXPECT_EQ(m_pMapWindow->width(), 805);
    EXPECT_EQ(m_pMapWindow->height(), 590);
    frame();
    // The scale is the map window's height over the map's own 352 pixels, about 1.68 here.
    EXPECT_FLOAT_EQ(m_pSession->getWorldMapCamera()->getScaleFactor(), 590.0f / 352.0f);
    // The same field under the mouse at the larger scale.
    const QPoint coins = fieldCentre(TMap::CoinsX, TMap::CoinsY) * (590.0 / 352.0);
    m_pMapper->selectControlScheme(config::ControlSchemeLegacy);
    EXPECT_FALSE(m_pController->gameActionsAt(coins.x(), coins.y()).empty());
}

TEST_F(TMapWindowControllerTest, unusedWidthIsPassedOn)
{
    makeController();
    QSignalSpy unused(m_pController.get(), &TMapWindowController::unusedWidthChanged);
    // The spy exists before the width changes, since the unused width is passed on by signal.
    m_pPane->setWidth(700);
    ASSERT_FALSE(unused.isEmpty());
    // Of 700 pixels 700 - 482 - 10 = 208 are left. Only the last signal counts, as the layout may
    // settle in several steps.
    EXPECT_EQ(unused.last().at(0).toInt(), 700 - 482 - 10);
}

TEST_F(TMapWindowControllerTest, theMapShouldBeDrawnAgainOnlyWhenItsPictureChanged)
{
    connectPlayedSession();
    worldmap::TWorldMapQuickItem *pWorldMap = m_pController->getWorldMapItem();
    ASSERT_NE(pWorldMap, nullptr);
    // takeDrawCounters() returns the counts and starts them again from zero, so later calls see
    // only newer paints.
    ASSERT_TRUE(testsupport::waitUntil([&] { return pWorldMap->takeDrawCounters().m_Paints > 0; }))
        << "the first picture is drawn";

    // The torch's flame changes every 150 to 250 ms; between two steps at once after each other
    // it nearly always stays, and then nothing is asked for and nothing is drawn.
    bool unchangedStepSeen = false;
    // The flame may happen to change just between two steps, so a step that finds a change is no
    // failure; up to ten tries look for one that finds none.
    for (int attempt = 0; attempt < 10 && !unchangedStepSeen; ++attempt) {
        testsupport::processEventsFor(60); // the paints asked for so far
        // Drops the paints of earlier steps, so that what is counted below can only come from this
        // step.
        pWorldMap->takeDrawCounters();
        if (!frame()) {
            unchangedStepSeen = true;
            // Time for a paint to arrive if one had been asked for by mistake.
            testsupport::processEventsFor(60);
            EXPECT_EQ(pWorldMap->takeDrawCounters().m_Paints, 0u);
        }
    }
    EXPECT_TRUE(unchangedStepSeen);

    // Once the flame moved on, the step asks for the new picture, and it is drawn.
    bool changedStepSeen = false;
    // Twenty tries of 100 ms give the flame about two seconds, many times the 250 ms it needs at
    // most.
    for (int attempt = 0; attempt < 20 && !changedStepSeen; ++attempt) {
        testsupport::processEventsFor(100);
        // Cleared right before the step, so the paint awaited at the end belongs to the new
        // picture and not to an earlier one.
        pWorldMap->takeDrawCounters();
        changedStepSeen = frame();
    }
    ASSERT_TRUE(changedStepSeen);
    EXPECT_TRUE(testsupport::waitUntil([&] { return pWorldMap->takeDrawCounters().m_Paints > 0; }));
}

} // namespace
