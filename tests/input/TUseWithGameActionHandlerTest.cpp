/*
 * Feeds a use-with handler the actions of a whole use and checks the protocol messages that come
 * out. A use-with action first waits as pending and starts a target selection; the picked target
 * then decides whether a two-objects message, a use-on-creature message or nothing is sent. The
 * fixture feeds the handler's published actions back into it and records its three signals. The
 * pending action carries over from call to call, so the order of the handled actions in a test is
 * part of what is tested.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "support/SignalRecording.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionTargetSelected.h"
#include "input/actions/TGameActionUseOnCreature.h"
#include "input/actions/TGameActionUseWith.h"
#include "input/actions/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/actions/TLocationBattleListGameActionContext.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
#include "input/TUseWithGameActionHandler.h"
#include "protocol/TGameActionContextHelper.h"

namespace velmo::input {
namespace {

namespace proto = protobuf::protocol;
using testsupport::recordSignal;

/// The handler as the session wires it: what it publishes comes back to it through the router.
class TUseWithGameActionHandlerTest : public ::testing::Test
{
protected:
    // The recorders are set up by the member initializers, which run before this body, so they
    // exist before the loop back is connected.
    TUseWithGameActionHandlerTest()
    {
        // Sender and receiver are one object on one thread, so the default connection is direct: a
        // published action is handled inside the emit, before the outer handleGameAction returns.
        QObject::connect(&m_Handler, &TUseWithGameActionHandler::publishGameAction, &m_Handler,
                         &TUseWithGameActionHandler::handleGameAction);
    }

    // The source is always inventory slot 5, which the first test expects in the message as the
    // right hand; only the type id tells two uses apart.
    static std::shared_ptr<TGameActionUseWith> rune(quint16 TypeId = 3161)
    {
        return std::make_shared<TGameActionUseWith>(std::make_shared<TLocationInventoryGameActionContext>(5),
                                                    std::make_shared<TObjectApperanceTypeGameActionContext>(TypeId));
    }
    // Hands the result of a selection straight to the handler, not through publishGameAction, so
    // it does not show up in m_pPublished.
    void select(std::shared_ptr<IGameActionContext> pLocation, std::shared_ptr<IGameActionContext> pObject)
    {
        m_Handler.handleGameAction(std::make_shared<TGameActionTargetSelected>(std::move(pLocation), std::move(pObject)));
    }
    // Filters by type, so that other published actions would not change the count.
    int startedSelections() const
    {
        int count = 0;
        for (const auto &pAction : *m_pPublished) {
            count += pAction->getType() == GameActionTypeStartTargetSelection;
        }
        return count;
    }

    // Must stay declared before the recorders: members are initialized in declaration order, and
    // theirs take its address.
    TUseWithGameActionHandler m_Handler{std::make_shared<protocol::TGameActionContextHelper>()};
    // The recorded lists grow over the whole test and are not reset between steps, so an unchanged
    // size after a later action shows that it sent nothing.
    std::shared_ptr<std::vector<proto::GameclientMessageUseTwoObjects>> m_pTwoObjects =
        recordSignal<proto::GameclientMessageUseTwoObjects>(&m_Handler, &TUseWithGameActionHandler::sendUseTwoObjects);
    std::shared_ptr<std::vector<proto::GameclientMessageUseOnCreature>> m_pOnCreature =
        recordSignal<proto::GameclientMessageUseOnCreature>(&m_Handler, &TUseWithGameActionHandler::sendUseOnCreature);
    std::shared_ptr<std::vector<std::shared_ptr<IGameAction>>> m_pPublished =
        recordSignal<std::shared_ptr<IGameAction>>(&m_Handler, &TUseWithGameActionHandler::publishGameAction);
};

TEST_F(TUseWithGameActionHandlerTest, aPickedFieldOrLiquidContainerShouldCompleteTheUseOnce)
{
    m_Handler.handleGameAction(rune());
    EXPECT_EQ(startedSelections(), 1);
    // The liquid context carries two numbers: 2874 has to arrive as the target's type id and 5 as
    // its data.
    select(std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(shared::TCoordinate(100, 101, 7), 1),
           std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 5));
    // An ASSERT, because front() on an empty list would be undefined behaviour.
    ASSERT_EQ(m_pTwoObjects->size(), 1u);
    const proto::GameclientMessageUseTwoObjects &sent = m_pTwoObjects->front();
    EXPECT_EQ(sent.position().inventory_object_position().inventory_slot(), proto::EInventorySlot_RightHand);
    EXPECT_EQ(sent.identifier().type_id(), 3161u);
    EXPECT_EQ(sent.target_position().worldmap_object_position().position().x(), 100u);
    EXPECT_EQ(sent.target_position().worldmap_object_position().stack_position(), 1u);
    EXPECT_EQ(sent.target_identifier().type_id(), 2874u);
    EXPECT_EQ(sent.target_identifier().data(), 5u);
    EXPECT_EQ(m_Handler.getPendingUseWithAction(), nullptr);

    // A later selection belongs to another flow.
    select(std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 2),
           std::make_shared<TObjectApperanceTypeGameActionContext>(3031));
    EXPECT_EQ(m_pTwoObjects->size(), 1u);
}

// A battle list entry paired with an object type gives neither a position nor a creature id to
// send. The same location paired with a creature does send, as the next test shows.
TEST_F(TUseWithGameActionHandlerTest, aTargetTheServerCannotNameShouldSendNothing)
{
    m_Handler.handleGameAction(rune());
    select(std::make_shared<TLocationBattleListGameActionContext>(),
           std::make_shared<TObjectApperanceTypeGameActionContext>(3031));
    EXPECT_TRUE(m_pTwoObjects->empty());
    EXPECT_TRUE(m_pOnCreature->empty());
}

TEST_F(TUseWithGameActionHandlerTest, aPickedCreatureShouldGetTheUseOnCreature)
{
    m_Handler.handleGameAction(rune());
    // The object's context, not the location, leads to the creature message here, and its id must
    // arrive unchanged.
    select(std::make_shared<TLocationBattleListGameActionContext>(), std::make_shared<TObjectCreatureGameActionContext>(0x10000042));
    ASSERT_EQ(m_pOnCreature->size(), 1u);
    EXPECT_EQ(m_pOnCreature->front().creature_id(), 0x10000042u);
    EXPECT_EQ(m_pOnCreature->front().identifier().type_id(), 3161u);
    EXPECT_TRUE(m_pTwoObjects->empty());
    EXPECT_EQ(m_Handler.getPendingUseWithAction(), nullptr);
}

TEST_F(TUseWithGameActionHandlerTest, theNewestUseWithShouldWaitAndAnEndWithoutChoiceShouldDropIt)
{
    m_Handler.handleGameAction(rune(3161));
    // Arrives while 3161 still waits: both start a selection, hence the count of 2, but the pick
    // completes only 3155.
    m_Handler.handleGameAction(rune(3155));
    EXPECT_EQ(startedSelections(), 2);
    select(std::make_shared<TLocationInventoryGameActionContext>(6), std::make_shared<TObjectApperanceTypeGameActionContext>(3031));
    ASSERT_EQ(m_pTwoObjects->size(), 1u);
    EXPECT_EQ(m_pTwoObjects->front().identifier().type_id(), 3155u);
    // The target-selection controller ends its selection after the pick: nothing more happens.
    m_Handler.handleGameAction(std::make_shared<TGameActionSimple>(GameActionTypeTargetSelectionFinished));
    EXPECT_EQ(m_pTwoObjects->size(), 1u);

    // Ended without a pick: a selection that a later flow starts must not send the old use.
    m_Handler.handleGameAction(rune());
    // With no pick before it, this end has to clear the pending action; otherwise the next
    // selection would send a second message.
    m_Handler.handleGameAction(std::make_shared<TGameActionSimple>(GameActionTypeTargetSelectionFinished));
    EXPECT_EQ(m_Handler.getPendingUseWithAction(), nullptr);
    select(std::make_shared<TLocationInventoryGameActionContext>(6), std::make_shared<TObjectApperanceTypeGameActionContext>(3031));
    // Still the one message from the first half of the test.
    EXPECT_EQ(m_pTwoObjects->size(), 1u);
}

} // namespace
} // namespace velmo::input
