/*
 * Tests the controller behind the inventory panel: the player's numbers and state icons, the
 * combat tactics, and the equipment slots with their clicks and drops. Data enters from the
 * session's player data, creature storage and container message handler, from the panel's QML
 * signals, or as game actions; what leaves are published actions, which the fixture collects in
 * m_Published, and tactics written to the client options. Tests first fill the session, then
 * connect the controller to it, and clear m_Published between steps so that each check sees only
 * its own actions. Changes of the player data arrive through the event loop and must be awaited
 * with delivered().
 */
#include "gamewindow/sidebar/TPlayerInventoryAndStatusController.h"
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QQmlContext>
#include <QSignalSpy>
#include "TShownGameScreenTest.h"
#include "support/TEventLoop.h"
#include "support/TReplayTestSession.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "config/EControlScheme.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/TPlayerData.h"
#include "gamewindow/base/TDragAndDropController.h"
#include "gamewindow/base/TDragAndDropControllerEventFilter.h"
#include "gamewindow/sidebar/TStateQMLInfo.h"
#include "input/actions/EGameActionType.h"
#include "input/MouseBindingTables.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionSetChaseMode.h"
#include "input/actions/TGameActionSetCombatMode.h"
#include "input/actions/TGameActionSetPvPMode.h"
#include "input/actions/TGameActionSetTactics.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "velmoshared/RootContextPropertyNames.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

namespace proto = ::velmo::protobuf::protocol;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

/// A scheme of the test's own: a plain left click on a slot opens what it holds.
constexpr int OpenOnLeftClickScheme = 7;

/// The inventory panel of a shown game screen, its controller over a session of the replay
/// kind that the test fills as the server would, with the options, the drag and drop and the
/// legacy mouse bindings.
class TPlayerInventoryAndStatusControllerTest : public testsupport::TShownGameScreenTest
{
protected:
    void SetUp() override
    {
        showScreen("import QtQuick 2.5\nItem { width: 400; height: 300 }");
        // A fatal assertion inside showScreen only leaves that function, so the failure has to be
        // asked for here before the screen is used.
        if (HasFatalFailure()) {
            return;
        }
        m_pDragAndDrop = std::make_unique<TDragAndDropController>(m_pScreen);
        // Set before inventory.qml is created below, so the name is already known when its
        // bindings are first evaluated.
        m_Engine.rootContext()->setContextProperty(shared::rootcontext::DragAndDropController, m_pDragAndDrop.get());
        m_pMapper->addControlScheme(config::ControlSchemeLegacy, input::legacyMouseBindings());
        m_pMapper->addControlScheme(OpenOnLeftClickScheme,
                                    {{input::MouseInputLocationContainerOrInventorySlot, Qt::LeftButton,
                                      Qt::NoModifier, {input::GameActionTypeOpen}}});
        m_pMapper->selectControlScheme(config::ControlSchemeLegacy);
        // These have to be in the options before the controller is made: without a session it
        // takes its first stance and chase mode from them.
        config::TPlayerOptions player;
        player.m_CombatMode = 1;
        player.m_ChaseModeEnabled = true;
        m_pOptions->setPlayerOptions(player);
        QQmlComponent component(&m_Engine, QUrl(QStringLiteral("qrc:/qml/inventory.qml")));
        m_pPanel = qobject_cast<QQuickItem *>(component.create());
        ASSERT_NE(m_pPanel, nullptr) << component.errorString().toStdString();
        // This gives the panel a place on the screen but no owner, which is why TearDown deletes
        // it.
        m_pPanel->setParentItem(m_pScreen);
        m_pController = std::make_unique<TPlayerInventoryAndStatusController>(m_pOptions, m_pMapper);
        // Connected before the panel is handed over, so nothing published from then on escapes the
        // list. The controller is also the context object, and the connection ends with it.
        QObject::connect(
            m_pController.get(), &TPlayerInventoryAndStatusController::publishGameAction, m_pController.get(),
            [this](const std::shared_ptr<input::IGameAction> &pAction) { m_Published.push_back(pAction); });
        m_pController->setPanelQuickItem(m_pPanel);
    }
    void TearDown() override
    {
        // The controller works on the panel through a plain pointer and therefore goes first.
        // Deletions that were only scheduled are then carried out while the engine and the screen
        // still stand.
        m_pController.reset();
        delete m_pPanel;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TShownGameScreenTest::TearDown();
    }

    game::TPlayerData &playerData() { return *m_pSession->getPlayerData(); }
    /// Waits for the player data's change notice to reach the controller.
    bool delivered()
    {
        // The spy starts after the setters have run and waits for a new signal, so this works only
        // because the notice comes later from the event loop. Several setters may share one call;
        // with nothing changed it gives up after two seconds and returns false.
        QSignalSpy changed(m_pSession->getPlayerData().get(), &game::TPlayerData::playerDataChanged);
        return changed.wait(2000);
    }
    /// What the player data holds when the session is handed over.
    void serverTactics(int CombatMode, bool Chase)
    {
        // Secure mode on and PvP mode 0 are the fixed base; only stance and chase vary between
        // tests. Call it before connectToGameSession, so the controller finds these values when it
        // connects.
        playerData().setCombatMode(CombatMode);
        playerData().setChaseEnabled(Chase);
        playerData().setSecureModeEnabled(true);
        playerData().setPvPMode(0);
    }
    void equip(proto::EInventorySlot Slot, quint32 TypeId, int Count = -1)
    {
        proto::GameserverMessageSetInventory message;
        message.set_inventory_slot(Slot);
        message.mutable_object()->set_type_id(TypeId);
        // The default of -1 leaves the count out of the message, for objects that don't stack. A
        // count of 0 would be sent.
        if (Count >= 0) {
            message.mutable_object()->MutableExtension(proto::CumulativeObject::cumulative_object)->set_count(
                static_cast<quint32>(Count));
        }
        // Goes in where a decoded server message would, so the slot is filled by the same path as
        // in play.
        m_pSession->getContainerProtocolMessageHandler()->handleSetInventoryMessage(message);
    }
    std::vector<QString> stateImages() const
    {
        // Keeps the order of the bar, which the expectations compare along with the images.
        std::vector<QString> images;
        for (QObject *pState : m_pController->playerStates()) {
            images.push_back(pState->property("imageSource").toString());
        }
        return images;
    }
    std::shared_ptr<input::TGameActionSetTactics> onlyTactics() const
    {
        // Null both when the number of published actions isn't exactly one and when that one is of
        // another type, so a single null check in the test covers both.
        return m_Published.size() == 1 ? std::dynamic_pointer_cast<input::TGameActionSetTactics>(m_Published.front())
                                       : nullptr;
    }
    void emitFromPanel(const char *Signal, int Slot)
    {
        // Raises the panel's QML signal by name, as the view would on a real gesture. A failed
        // assertion leaves only this helper, not the test that called it.
        ASSERT_TRUE(QMetaObject::invokeMethod(m_pPanel, Signal, Q_ARG(int, Slot)));
    }

    std::unique_ptr<TDragAndDropController> m_pDragAndDrop;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<input::TMouseInputToGameActionMapper>();
    // Must stay declared before the session: members are initialised in this order, and the
    // session is made by the maker.
    testsupport::TReplayTestSessionMaker m_Maker;
    std::shared_ptr<testsupport::TReplayTestSession> m_pSession = m_Maker.makeSession();
    QQuickItem *m_pPanel = nullptr;
    std::unique_ptr<TPlayerInventoryAndStatusController> m_pController;
    std::vector<std::shared_ptr<input::IGameAction>> m_Published;
};

TEST_F(TPlayerInventoryAndStatusControllerTest, theTacticsStartFromTheOptionsAndTheSlotModelFromTheView)
{
    // No session is connected yet. Stance and chase come from the options set in SetUp, while
    // secure mode and the dove are what the controller starts with by itself.
    EXPECT_TRUE(m_pController->combatOffensive());
    EXPECT_TRUE(m_pController->chaseEnabled());
    EXPECT_TRUE(m_pController->secureModeEnabled());
    EXPECT_TRUE(m_pController->pvpModeDove());
    const QVariantList slots = m_pPanel->property("inventoryContainerSlotsModel").toList();
    // The list is indexed by slot number, 0 to 11. Slot 0 is no equipment place with a picture of
    // its own and has an empty background.
    ASSERT_EQ(slots.size(), 12);
    EXPECT_EQ(slots[5].value<QObject *>(), m_pController->getSlotObjects()[5]);
    EXPECT_EQ(slots[0].value<QObject *>()->property("backgroundImage").toString(), QString());
    EXPECT_EQ(slots[2].value<QObject *>()->property("backgroundImage").toString(), QStringLiteral("/images/inventory-neck.png"));
    EXPECT_EQ(slots[11].value<QObject *>()->property("backgroundImage").toString(), QStringLiteral("/images/inventory-store-inbox.png"));
    EXPECT_EQ(m_pPanel->property("panelController").value<QObject *>(), m_pController.get());
}

TEST_F(TPlayerInventoryAndStatusControllerTest, thePlayerDataGivesNumbersStatesAndTactics)
{
    // Connected first, so the values below reach the controller as changes and not as its starting
    // state.
    m_pController->connectToGameSession(m_pSession);
    QSignalSpy combat(m_pController.get(), &TPlayerInventoryAndStatusController::combatModeChanged);
    // The player data counts in hundredths; the panel shows whole units with the rest cut off, so
    // 12345 becomes 123.
    playerData().setFreeCapacity(12345);
    playerData().setSoulPoints(100);
    // Food left over keeps the hunger icon out of the bar; the table below sets it to 0 to bring
    // the icon in.
    playerData().setFoodTime(60);
    playerData().setCombatMode(3);
    playerData().setChaseEnabled(false);
    playerData().setPvPMode(2);
    playerData().setPlayerOptionFlag(true);
    playerData().setBlessings({0});
    ASSERT_TRUE(delivered());
    EXPECT_EQ(m_pController->capacity(), 123);
    EXPECT_EQ(m_pController->soulpoints(), 100);
    EXPECT_TRUE(m_pController->combatDefensive());
    EXPECT_FALSE(m_pController->chaseEnabled());
    EXPECT_TRUE(m_pController->pvpModeYellowHand());
    EXPECT_TRUE(m_pController->exportModeButtonEnable());
    EXPECT_TRUE(m_pController->adventurersBlessing());
    // At least one, since the number of signals for a single notice isn't part of what is
    // promised.
    EXPECT_GE(combat.size(), 1);
    EXPECT_EQ(m_pOptions->getPlayerOptions().m_CombatMode, 3) << "the server's stance is kept for the next start";
    EXPECT_FALSE(m_pOptions->getPlayerOptions().m_ChaseModeEnabled);
    EXPECT_TRUE(m_Published.empty()) << "the server's own values are not sent back";

    struct TCase
    {
        const char *name;
        QList<qint32> states;
        quint64 foodTime;
        std::vector<QString> images;
    };
    // State numbers map straight to image numbers, with two exceptions: 13 suppresses 7, and a
    // food time of 0 appends image 16 after the listed states. Neighbouring rows differ in their
    // states, so each round has a change for delivered() to wait for.
    const TCase cases[] = {
        {"fighting", {7}, 60, {"image://playerstate-flags/7"}},
        {"the block hides the fight", {7, 13}, 60, {"image://playerstate-flags/13"}},
        {"in list order", {1, 0}, 60, {"image://playerstate-flags/1", "image://playerstate-flags/0"}},
        {"hungry comes last", {0}, 0, {"image://playerstate-flags/0", "image://playerstate-flags/16"}},
        {"nothing", {}, 60, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        playerData().setPlayerStates(c.states);
        playerData().setFoodTime(c.foodTime);
        ASSERT_TRUE(delivered());
        EXPECT_EQ(stateImages(), c.images);
    }
    playerData().setPlayerStates({13});
    ASSERT_TRUE(delivered());
    ASSERT_EQ(m_pController->playerStates().size(), 1);
    EXPECT_EQ(m_pController->playerStates().front()->property("tooltip").toString(), qtTrId("playerstatus_pzblock"));
}

TEST_F(TPlayerInventoryAndStatusControllerTest, thePlayersSkullAndGuildWarFollowTheStatesInTheBar)
{
    // Set before connecting, so the bar has to pick up what the data already holds. State 1 is
    // then the one icon the skull and war flags are added to.
    playerData().setPlayerStates({1});
    playerData().setFoodTime(60);
    m_pController->connectToGameSession(m_pSession);
    const auto pPlayer = m_pSession->getCreatureStorage()->createCreature(0x10000001);
    // Raised by hand, this is how the controller gets to know which creature is the player's own.
    Q_EMIT m_pSession->playerCreatureAddedToCreatureStorage(pPlayer);
    struct TCase
    {
        const char *name;
        quint8 skull;
        quint8 guildFlag;
        std::vector<QString> images;
    };
    // The skull's image number is one below its value, so skull 4 shows image 3. Skull and war
    // flag come after the ordinary states, in that order. Skull 0 and guild flag 4 add nothing, so
    // the last row also shows that earlier icons are taken away again.
    const TCase cases[] = {
        {"player killer", 4, 0, {"image://playerstate-flags/1", "image://playerstate-playerkiller-flags/3"}},
        {"and at war",
         4,
         1,
         {"image://playerstate-flags/1", "image://playerstate-playerkiller-flags/3",
          "image://playerstate-guildwar-flag/0"}},
        {"a guild flag that is no war", 0, 4, {"image://playerstate-flags/1"}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        // No delivered() here: unlike the player data, the creature's setters take effect in the
        // bar before they return.
        pPlayer->setSkull(c.skull);
        pPlayer->setGuildFlag(c.guildFlag);
        EXPECT_EQ(stateImages(), c.images);
    }
    // The guild flag is still 4 from the last row and shows no icon, so the skull is the last
    // entry in the bar.
    pPlayer->setSkull(5);
    EXPECT_EQ(m_pController->playerStates().back()->property("tooltip").toString(),
              qtTrId("playerstatus_pkflag_excessive_playerkiller"));
}

TEST_F(TPlayerInventoryAndStatusControllerTest, thePlayersRequestsPublishTheTacticsOnlyWhenTheyChangeSomething)
{
    serverTactics(1, true);
    m_pController->connectToGameSession(m_pSession);
    QSignalSpy combat(m_pController.get(), &TPlayerInventoryAndStatusController::combatModeChanged);
    // Asking for the current stance publishes nothing, but the signal still fires once, because a
    // clicked button may have switched its own look and needs to be told the true state.
    m_pController->onCombatModeOffensiveRequested(); // already offensive
    EXPECT_TRUE(m_Published.empty());
    EXPECT_EQ(combat.size(), 1) << "the buttons are set right again";

    // The published action carries the complete tactics, not just the changed part: beside the new
    // PvP mode 3 stand the unchanged stance, chase and secure mode.
    m_pController->onPvPModeRedFistRequested();
    auto pTactics = onlyTactics();
    ASSERT_NE(pTactics, nullptr);
    EXPECT_EQ(pTactics->getPvPMode(), 3);
    EXPECT_EQ(pTactics->getCombatMode(), 1);
    EXPECT_TRUE(pTactics->isChaseEnabled());
    EXPECT_TRUE(pTactics->isSecureModeEnabled());

    m_Published.clear();
    m_pController->onSecureModeEnabledRequested(false);
    m_pController->onChaseModeChangeRequested(false);
    m_pController->onCombatModeBalancedRequested();
    // Each of the three requests changes one setting and publishes once. The last action holds the
    // sum of them, so onlyTactics, which wants a single action, doesn't fit here.
    ASSERT_EQ(m_Published.size(), 3u);
    pTactics = std::dynamic_pointer_cast<input::TGameActionSetTactics>(m_Published.back());
    ASSERT_NE(pTactics, nullptr);
    EXPECT_EQ(pTactics->getCombatMode(), 2);
    EXPECT_FALSE(pTactics->isChaseEnabled());
    EXPECT_FALSE(pTactics->isSecureModeEnabled());
    EXPECT_EQ(m_pOptions->getPlayerOptions().m_CombatMode, 2);
    EXPECT_FALSE(m_pOptions->getPlayerOptions().m_ChaseModeEnabled);

    m_Published.clear();
    // The minimised form is stored in the same player options as the stance, so writing one must
    // not reset the other. It is a matter of the client alone and sends nothing.
    m_pController->setInventoryMinimized(true);
    EXPECT_TRUE(m_pOptions->getPlayerOptions().m_MinimizeInventory);
    EXPECT_EQ(m_pOptions->getPlayerOptions().m_CombatMode, 2) << "the stance is kept beside the form";
    EXPECT_TRUE(m_Published.empty());
}

TEST_F(TPlayerInventoryAndStatusControllerTest, tacticsActionsFromElsewhereGoThroughTheSameRules)
{
    serverTactics(2, true);
    m_pController->connectToGameSession(m_pSession);
    struct TCase
    {
        const char *name;
        std::shared_ptr<input::IGameAction> action;
        bool publishes;
    };
    // The rows build on each other: the first moves the stance from 2 to 3, which makes the second
    // a repeat. Stance 4 and PvP mode -1 are out of range and dropped, and switching the chase off
    // counts as a change because it started on.
    const TCase cases[] = {
        {"stance", std::make_shared<input::TGameActionSetCombatMode>(3), true},
        {"same stance", std::make_shared<input::TGameActionSetCombatMode>(3), false},
        {"no such stance", std::make_shared<input::TGameActionSetCombatMode>(4), false},
        {"pvp mode", std::make_shared<input::TGameActionSetPvPMode>(1), true},
        {"no such pvp mode", std::make_shared<input::TGameActionSetPvPMode>(-1), false},
        {"chase off", std::make_shared<input::TGameActionSetChaseMode>(false), true},
        {"unrelated", std::make_shared<input::TGameActionSimple>(input::GameActionTypeStopPlayer), false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.name);
        m_Published.clear();
        m_pController->handleGameAction(c.action);
        EXPECT_EQ(m_Published.size(), c.publishes ? 1u : 0u);
    }
    // Stance 3 and PvP mode 1, from the valid rows, are still in force, so the rejected values
    // left no trace.
    EXPECT_TRUE(m_pController->combatDefensive());
    EXPECT_TRUE(m_pController->pvpModeWhiteHand());
}

TEST_F(TPlayerInventoryAndStatusControllerTest, walkingAwayFromAnAttackedCreatureStopsTheChaseUnlessAutoChaseIsOn)
{
    serverTactics(2, true);
    m_pController->connectToGameSession(m_pSession);
    const auto walking = std::make_shared<input::TGameActionSimple>(input::GameActionTypePlayerStartedMoving);
    // Without an attack target there is no chase to break off, so the setting stays as it is.
    m_pController->handleGameAction(walking);
    EXPECT_TRUE(m_pController->chaseEnabled()) << "nothing attacked";

    // The creature is created first, so the target id refers to one the storage knows.
    m_pSession->getCreatureStorage()->createCreature(0x40000001);
    m_pSession->getCreatureStorage()->setAttackTargetId(0x40000001);
    // Auto chase alone makes the difference: the same walk with the same target leaves the chase
    // on here and ends it once the option is off.
    m_pOptions->getGeneralOptions()->setAutoChase(true);
    m_pController->handleGameAction(walking);
    EXPECT_TRUE(m_pController->chaseEnabled());
    EXPECT_TRUE(m_Published.empty());

    m_pOptions->getGeneralOptions()->setAutoChase(false);
    m_pController->handleGameAction(walking);
    EXPECT_FALSE(m_pController->chaseEnabled());
    // Ending the chase is also published, so the server learns of it as it would of a click on the
    // button.
    const auto pTactics = onlyTactics();
    ASSERT_NE(pTactics, nullptr);
    EXPECT_FALSE(pTactics->isChaseEnabled());
}

TEST_F(TPlayerInventoryAndStatusControllerTest, equipmentSlotsShowTheInventoryAndTakeDropsAndClicks)
{
    m_pController->connectToGameSession(m_pSession);
    // Back, store inbox and hip are slots 3, 11 and 10 of the controller's list. Only the hip gets
    // a count, which then shows as the slot's text.
    equip(proto::EInventorySlot_Back, Catalogue::ContainerObject);
    equip(proto::EInventorySlot_StoreInbox, Catalogue::ContainerObject);
    equip(proto::EInventorySlot_Hip, Catalogue::StackableObject, 30);
    const QList<QObject *> &slots = m_pController->getSlotObjects();
    EXPECT_TRUE(slots[3]->property("appearanceInstanceSpriteInfo").isValid());
    EXPECT_EQ(slots[10]->property("text").toString(), QStringLiteral("30"));
    // No message was sent for slot 1, so it has no sprite to show.
    EXPECT_FALSE(slots[1]->property("appearanceInstanceSpriteInfo").isValid());

    m_pController->onStoreInboxButtonClicked();
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published.front()->getType(), input::GameActionTypeOpenInNewWindow);

    m_Published.clear();
    // The legacy bindings would not prove the point; this scheme binds the plain left click to
    // opening, so it is the controller that has to hold the action back.
    m_pMapper->selectControlScheme(OpenOnLeftClickScheme);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pPanel, "slotClicked", Q_ARG(int, 3), Q_ARG(int, Qt::LeftButton),
                                          Q_ARG(int, Qt::NoModifier)));
    EXPECT_TRUE(m_Published.empty()) << "an equipment slot is never opened by a click";
    m_pMapper->selectControlScheme(config::ControlSchemeLegacy);
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pPanel, "slotClicked", Q_ARG(int, 3), Q_ARG(int, Qt::LeftButton),
                                          Q_ARG(int, Qt::ShiftModifier)));
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published.front()->getType(), input::GameActionTypeLook);

    // Slot 0 as well as an ordinary equipment slot must accept a drop and be named as its
    // destination.
    for (const int target : {0, 4}) {
        SCOPED_TRACE(target);
        m_Published.clear();
        emitFromPanel("slotStartDrag", 10);
        ASSERT_TRUE(m_pDragAndDrop->isDragging());
        // What the drag's filter reports of a release with Shift held.
        Q_EMIT m_pDragAndDrop->getEventFilter()->dragAndDropConfirmed(Qt::ShiftModifier);
        Q_EMIT m_pDragAndDrop->getEventFilter()->dragAndDropEventFilterFinished();
        emitFromPanel("slotDragDropped", target);
        ASSERT_EQ(m_Published.size(), 1u);
        const auto pMove = std::dynamic_pointer_cast<input::TGameActionMoveObject>(m_Published.front());
        ASSERT_NE(pMove, nullptr);
        EXPECT_EQ(pMove->getCount(), 1) << "shift moves one";
        const auto pDestination =
            std::dynamic_pointer_cast<input::TLocationInventoryGameActionContext>(pMove->getDestinationContext());
        ASSERT_NE(pDestination, nullptr);
        EXPECT_EQ(pDestination->getSlot(), target);
    }

    m_Published.clear();
    ASSERT_TRUE(QMetaObject::invokeMethod(m_pPanel, "stopClicked"));
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published.front()->getType(), input::GameActionTypeStopPlayer);
}

} // namespace
