/*
 * Checks how mount, outfit, tactics and inspection actions become protocol messages. A test
 * publishes an action on a real router, the handler receives it, works on the creatures and player
 * data it shares with the fixture, and emits a send signal that a lambda records. Actions the
 * handler publishes itself go back through the same router, so a toggle comes round again as a
 * mount or unmount action. Delivery happens inside the publishing call, which lets a test check
 * the records right after publish().
 */
#include <stdexcept>
#include <vector>
#include <gtest/gtest.h>
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionMountPlayer.h"
#include "input/actions/TGameActionRequestOutfitsFromServer.h"
#include "input/actions/TGameActionSetPlayerOutfit.h"
#include "input/actions/TGameActionSetTactics.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionToggleMounted.h"
#include "input/actions/TGameActionUnmountPlayer.h"
#include "game/TGameActionRouter.h"
#include "game/TPlayerData.h"
#include "game/TPlayerGameActionHandler.h"

namespace velmo::game {
namespace {

namespace proto = protobuf::protocol;

/// The handler subscribed to and publishing on a router, as in a session, with every message
/// it sends recorded in order.
class TPlayerGameActionHandlerTest : public ::testing::Test
{
protected:
    TPlayerGameActionHandlerTest()
    {
        TInternalGameActionRouter *router = m_Router.getInternalRouter().get();
        // These first two connections close a loop, router to handler and handler to router. Slots
        // run in the order they were connected, so moving the recorder further down ahead of this
        // one would change the order in m_Seen.
        QObject::connect(router, &TInternalGameActionRouter::publishGameActionInternal, &m_Handler,
                         &TPlayerGameActionHandler::handleGameAction);
        QObject::connect(&m_Handler, &TPlayerGameActionHandler::publishGameAction, router,
                         &TInternalGameActionRouter::handleGameActionInternal);
        // The recorder dereferences the action to keep its type code, so a null action must not be
        // published through this router.
        QObject::connect(router, &TInternalGameActionRouter::publishGameActionInternal, router,
                         [this](std::shared_ptr<input::IGameAction> pAction) { m_Seen.push_back(pAction->getType()); });
        QObject::connect(&m_Handler, &TPlayerGameActionHandler::sendMount, &m_Handler,
                         [this](const proto::GameclientMessageMount &message) {
                             // One signal serves both directions, so the flag in the message
                             // decides which word is recorded.
                             m_Sent.push_back(message.mounted() ? "mount" : "unmount");
                         });
        QObject::connect(&m_Handler, &TPlayerGameActionHandler::sendGetOutfit, &m_Handler,
                         [this](const proto::GameclientMessageGetOutfit &) { m_Sent.push_back("get outfit"); });
        QObject::connect(&m_Handler, &TPlayerGameActionHandler::sendSetOutfit, &m_Handler,
                         [this](const proto::GameclientMessageSetOutfit &message) {
                             m_Sent.push_back("set outfit");
                             // The signal hands over a reference, so the message is copied to be
                             // readable after the call. A later message replaces the earlier one.
                             m_SetOutfit = message;
                         });
        QObject::connect(&m_Handler, &TPlayerGameActionHandler::sendSetTactics, &m_Handler,
                         [this](const proto::GameclientMessageSetTactics &message) {
                             m_Sent.push_back("set tactics");
                             m_SetTactics = message;
                         });
        QObject::connect(&m_Handler, &TPlayerGameActionHandler::sendInspectPlayer, &m_Handler,
                         [this](const proto::GameclientMessageInspectPlayer &message) {
                             m_Sent.push_back("inspect player");
                             m_InspectPlayer = message;
                         });
    }
    void publish(std::shared_ptr<input::IGameAction> pAction)
    {
        // Enters by the same slot that takes the handler's own actions, so both kinds travel the
        // same way.
        m_Router.getInternalRouter()->handleGameActionInternal(std::move(pAction));
    }

    std::shared_ptr<creatures::TCreatureStorage> m_pCreatures = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<TPlayerData> m_pPlayerData = std::make_shared<TPlayerData>(1, false);
    // Initialised from the two pointers above, which therefore have to be declared first. The
    // tests keep them to prepare and read the very objects the handler uses.
    TPlayerGameActionHandler m_Handler{m_pCreatures, m_pPlayerData};
    TGameActionRouter m_Router;
    std::vector<int> m_Seen;
    std::vector<std::string> m_Sent;
    proto::GameclientMessageSetOutfit m_SetOutfit;
    proto::GameclientMessageSetTactics m_SetTactics;
    proto::GameclientMessageInspectPlayer m_InspectPlayer;
};

TEST_F(TPlayerGameActionHandlerTest, toggleShouldPublishTheOppositeOfTheOwnCreaturesMountState)
{
    // Without an own creature there is no mount state to reverse, so the toggle is seen as 54 and
    // goes no further.
    publish(std::make_shared<input::TGameActionToggleMounted>());
    EXPECT_TRUE(m_Sent.empty()) << "no own creature yet";

    m_pCreatures->setPlayerCreatureId(5);
    auto pPlayer = m_pCreatures->createCreature(5);
    // The new creature is not mounted, so 54 makes the handler publish 52 from within its slot.
    // That nested action is sent as "mount" and recorded before the recorder gets the 54 that
    // caused it.
    publish(std::make_shared<input::TGameActionToggleMounted>());
    // Set by hand so that the next toggle has the other state to reverse: it gives 53, then 54,
    // and sends "unmount".
    pPlayer->setMounted(true);
    publish(std::make_shared<input::TGameActionToggleMounted>());
    // The recorder subscribed after the handler, so it sees each published mount action first.
    EXPECT_EQ(m_Seen, (std::vector<int>{54, 52, 54, 53, 54}));
    EXPECT_EQ(m_Sent, (std::vector<std::string>{"mount", "unmount"}));
}

TEST_F(TPlayerGameActionHandlerTest, outfitActionsShouldSendTheirMessages)
{
    publish(std::make_shared<input::TGameActionRequestOutfitsFromServer>());
    // The seven values all differ, so two arguments swapped on the way into the message would show
    // below.
    publish(std::make_shared<input::TGameActionSetPlayerOutfit>(1210, 78, 69, 58, 76, 3, 1234));
    EXPECT_EQ(m_Sent, (std::vector<std::string>{"get outfit", "set outfit"}));
    const proto::Outfit &outfit = m_SetOutfit.outfit();
    EXPECT_EQ(outfit.outfit_type_id(), 1210u);
    EXPECT_EQ(outfit.head(), 78u);
    EXPECT_EQ(outfit.torso(), 69u);
    EXPECT_EQ(outfit.legs(), 58u);
    EXPECT_EQ(outfit.detail(), 76u);
    EXPECT_EQ(outfit.addons(), 3u);
    // Checks presence and not value: the field must be left unset, not sent as zero.
    EXPECT_FALSE(outfit.has_object_type_id());
    EXPECT_EQ(m_SetOutfit.mount_id(), 1234u);
}

TEST_F(TPlayerGameActionHandlerTest, tacticsShouldUpdateThePlayerDataAndSendAllFour)
{
    // Combat mode 2 and PvP mode 3 must arrive both as plain numbers in the player data and as the
    // matching protocol enums in the message.
    publish(std::make_shared<input::TGameActionSetTactics>(2, true, false, 3));
    EXPECT_EQ(m_pPlayerData->getCombatMode(), 2);
    EXPECT_TRUE(m_pPlayerData->isChaseEnabled());
    EXPECT_FALSE(m_pPlayerData->isSecureModeEnabled());
    EXPECT_EQ(m_pPlayerData->getPvPMode(), 3);
    // Stops the test here if nothing was sent, since m_SetTactics would then hold only default
    // values.
    ASSERT_EQ(m_Sent, std::vector<std::string>{"set tactics"});
    EXPECT_EQ(m_SetTactics.combat_mode(), proto::ECombatMode_Balanced);
    EXPECT_TRUE(m_SetTactics.chase_opponents());
    EXPECT_FALSE(m_SetTactics.secure_mode_enabled());
    EXPECT_EQ(m_SetTactics.pvp_mode(), proto::EPvPMode_RedFist);
}

TEST_F(TPlayerGameActionHandlerTest, invalidTacticsShouldChangeAndSendNothing)
{
    // Each pair breaks one of the two modes: 0 and 4 lie just outside the combat modes, 4 and -1
    // just outside the PvP modes.
    const std::pair<int, int> invalid[] = {{0, 0}, {4, 1}, {1, 4}, {3, -1}};
    for (const auto &[combatMode, pvpMode] : invalid) {
        const input::TGameActionSetTactics action(combatMode, true, false, pvpMode);
        try {
            // Called directly, past the router, so that the exception reaches the test and its
            // text can be compared.
            m_Handler.setTactics(action);
            ADD_FAILURE() << combatMode << " " << pvpMode << " accepted";
        } catch (const std::runtime_error &error) {
            EXPECT_STREQ(error.what(), "unhandled enum value");
        }
        // Published, the error stays with the router and the action.
        publish(std::make_shared<input::TGameActionSetTactics>(combatMode, true, false, pvpMode));
    }
    // These are the values a new TPlayerData starts with. The refused actions asked for chase on
    // and secure mode off, the opposite of both, so storing any part before the check would show
    // here.
    EXPECT_EQ(m_pPlayerData->getCombatMode(), 1);
    EXPECT_FALSE(m_pPlayerData->isChaseEnabled());
    EXPECT_TRUE(m_pPlayerData->isSecureModeEnabled());
    EXPECT_EQ(m_pPlayerData->getPvPMode(), 0);
    EXPECT_TRUE(m_Sent.empty());
}

TEST_F(TPlayerGameActionHandlerTest, inspectionPermissionShouldBeSentWithoutACreature)
{
    publish(std::make_shared<input::TGameActionSimple>(input::GameActionTypeAllowAllToInspectOn));
    EXPECT_FALSE(m_InspectPlayer.has_creature_id());
    EXPECT_EQ(m_InspectPlayer.inspection_state(), proto::EPlayerInspectionState_6);
    publish(std::make_shared<input::TGameActionSimple>(input::GameActionTypeAllowAllToInspectOff));
    EXPECT_FALSE(m_InspectPlayer.has_creature_id());
    EXPECT_EQ(m_InspectPlayer.inspection_state(), proto::EPlayerInspectionState_7);
    publish(std::make_shared<input::TGameActionSimple>(input::GameActionTypeInspectPlayerMode1));
    // Given to the handler directly because the fixture's recorder would dereference the null
    // pointer.
    m_Handler.handleGameAction(nullptr);
    EXPECT_EQ(m_Sent.size(), 2u) << "other codes and an empty action are ignored";
}

} // namespace
} // namespace velmo::game
