/*
 * Feeds game actions into one generic handler and checks what comes out of it: protocol messages
 * on its send signals, or further actions on its publish signal. The fixture connects recorders
 * when it is built, so a test publishes an action and then reads the recorded vectors. Recorders
 * needed by a single test are connected inside it, before the action goes in. The vectors keep
 * growing for the length of a test, so sizes are checked along with contents.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "support/SignalRecording.h"
#include "config/TClientOptions.h"
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionLook.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionMoveUp.h"
#include "input/actions/TGameActionOpen.h"
#include "input/actions/TGameActionOpenInNewWindow.h"
#include "input/actions/TGameActionQuitGame.h"
#include "input/actions/TGameActionRequestResourceBalance.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionSmartClick.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionThankYou.h"
#include "input/actions/TGameActionUse.h"
#include "input/TGenericGameActionHandler.h"
#include "input/actions/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/actions/TLocationUnknownContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"

namespace velmo::input {
namespace {

namespace proto = protobuf::protocol;
using testsupport::recordSignal;

// The fixture keeps its own pointers to the options and the container storage it gives the
// handler, so a test can change or read the state the handler works with. GoogleTest builds a new
// fixture for each test, so no recorded message carries over.
class TGenericGameActionHandlerTest : public ::testing::Test
{
protected:
    using Handler = TGenericGameActionHandler;

    // Takes the pointer by value and moves it on; a caller that wants to compare the action later,
    // as the smart click test does, keeps its own copy.
    void publish(std::shared_ptr<IGameAction> pAction) { m_Handler.handleGameAction(std::move(pAction)); }
    /// The position and identifier a look at that object sends.
    proto::GameclientMessageLook lookAt(std::shared_ptr<IGameActionContext> pLocation,
                                        std::shared_ptr<IGameActionContext> pObject = nullptr)
    {
        // The size is taken first because a test may look several times: the fourth look in a test
        // expects the vector to go from 3 to 4.
        const std::size_t before = m_pLooks->size();
        // Without an object the look is at type 3031, the id that the first test expects back.
        publish(std::make_shared<TGameActionLook>(
            std::move(pLocation), pObject ? std::move(pObject) : std::make_shared<TObjectApperanceTypeGameActionContext>(3031)));
        // An EXPECT and not an ASSERT, since a fatal assertion returns void and cannot stand in a
        // function that returns a message. That is also why the empty vector is handled below:
        // back() on it would be undefined.
        EXPECT_EQ(m_pLooks->size(), before + 1);
        return m_pLooks->empty() ? proto::GameclientMessageLook() : m_pLooks->back();
    }

    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<container::TContainerStorage> m_pContainers = std::make_shared<container::TContainerStorage>();
    // Members are initialised in the order of declaration: the options and the storage must stand
    // above the handler, and the recorders, which connect to it, below.
    Handler m_Handler{m_pContainers, std::make_shared<protocol::TGameActionContextHelper>(), m_pOptions};
    std::shared_ptr<std::vector<proto::GameclientMessageLook>> m_pLooks =
        recordSignal<proto::GameclientMessageLook>(&m_Handler, &Handler::sendLook);
    std::shared_ptr<std::vector<proto::GameclientMessageUseObject>> m_pUses =
        recordSignal<proto::GameclientMessageUseObject>(&m_Handler, &Handler::sendUseObject);
    // Actions the handler publishes are only recorded. Nothing in the fixture hands them back to
    // handleGameAction, so a test sees the first step of a chain and not its result.
    std::shared_ptr<std::vector<std::shared_ptr<IGameAction>>> m_pPublished =
        recordSignal<std::shared_ptr<IGameAction>>(&m_Handler, &Handler::publishGameAction);
};

TEST_F(TGenericGameActionHandlerTest, lookInAContainerSlotShouldNameContainerSlotAndType)
{
    const proto::GameclientMessageLook look = lookAt(std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 5));
    // Reading a sub-message that is not set yields a default one full of zeros, so the test stops
    // here before comparing fields that would mislead.
    ASSERT_TRUE(look.position().has_container_object_position());
    EXPECT_EQ(look.position().container_object_position().container_id(), 3u);
    EXPECT_EQ(look.position().container_object_position().slot_index(), 5u);
    EXPECT_EQ(look.identifier().type_id(), 3031u);
    // A plain object type sends no data at all, in contrast to the liquid below, whose content
    // travels in that field.
    EXPECT_FALSE(look.identifier().has_data());
}

TEST_F(TGenericGameActionHandlerTest, specialContainerSlotsShouldBecomeTheirOwnMembers)
{
    // The lambda returns by value, so the position is copied before the temporary look it belongs
    // to is gone. Returning a reference here would leave it dangling.
    const auto slotOf = [this](qint32 Slot) {
        return lookAt(std::make_shared<TLocationContainerWithSlotGameActionContext>(1, Slot))
            .position()
            .container_object_position();
    };
    // Slots 255 and 254 are no indices: each sets a member of its own in place of slot_index.
    EXPECT_TRUE(slotOf(255).special_slot_255());
    EXPECT_TRUE(slotOf(254).special_slot_254());
    // Slot 0 is an ordinary slot. An unset index would also read as 0, so only the has_ check
    // shows that it was really sent.
    EXPECT_TRUE(slotOf(0).has_slot_index());
    EXPECT_EQ(slotOf(0).slot_index(), 0u);
}

TEST_F(TGenericGameActionHandlerTest, positionShouldFollowTheKindOfLocation)
{
    const proto::GameclientMessageLook unknown = lookAt(std::make_shared<TLocationUnknownContext>());
    // Both are checked: the case tells which kind of position was chosen, the value that its flag
    // was set to true.
    EXPECT_EQ(unknown.position().position_case(), proto::ObjectPosition::kUnknownPosition);
    EXPECT_TRUE(unknown.position().unknown_position());

    // Inventory slot 6 has to arrive as the left hand of the protocol's enum.
    const proto::GameclientMessageLook inventory = lookAt(std::make_shared<TLocationInventoryGameActionContext>(6));
    EXPECT_EQ(inventory.position().inventory_object_position().inventory_slot(), proto::EInventorySlot_LeftHand);

    // An object context that is no object type leaves the identifier empty.
    const proto::GameclientMessageLook creature = lookAt(std::make_shared<TLocationUnknownContext>(),
                                                         std::make_shared<TObjectCreatureGameActionContext>(12));
    EXPECT_FALSE(creature.identifier().has_type_id());
}

TEST_F(TGenericGameActionHandlerTest, useOfALiquidContainerOnTheMapShouldCarryFieldStackAndLiquid)
{
    // Field (100, 200, 7), stack position 2, type 2874 and liquid 5 all differ, so a value that
    // lands in the wrong field shows up.
    publish(std::make_shared<TGameActionUse>(
        std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(shared::TCoordinate(100, 200, 7), 2),
        std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(2874, 5)));
    ASSERT_EQ(m_pUses->size(), 1u);
    // The reference points into the recorded vector. It holds only while nothing more is
    // published, since another use could move the elements.
    const proto::WorldmapObjectPosition &position = m_pUses->front().position().worldmap_object_position();
    EXPECT_EQ(position.position().x(), 100u);
    EXPECT_EQ(position.position().y(), 200u);
    EXPECT_EQ(position.position().z(), 7u);
    EXPECT_EQ(position.stack_position(), 2u);
    EXPECT_EQ(m_pUses->front().identifier().type_id(), 2874u);
    EXPECT_EQ(m_pUses->front().identifier().data(), 5u);
    // A plain use opens no window and so names no container; the open actions in the next test do.
    EXPECT_FALSE(m_pUses->front().has_container_id());
}

TEST_F(TGenericGameActionHandlerTest, openShouldReuseTheWindowTheBagLiesIn)
{
    const auto bag = std::make_shared<TObjectApperanceTypeGameActionContext>(2853);
    // The bag lies in slot 4 of container 2, and the use sent for it carries 2 as the window to
    // open in. No container has been added to the storage at this point.
    publish(std::make_shared<TGameActionOpen>(std::make_shared<TLocationContainerWithSlotGameActionContext>(2, 4), bag));
    ASSERT_EQ(m_pUses->size(), 1u);
    EXPECT_TRUE(m_pUses->front().has_container_id());
    EXPECT_EQ(m_pUses->front().container_id(), 2u);

    // A new window takes the lowest id no open container uses.
    for (const container::TContainerID id : {0, 1, 3}) {
        // With 0, 1 and 3 in use, the lowest free id is 2: a gap is filled before a number above
        // the highest is taken.
        m_pContainers->addContainer(
            std::make_shared<container::TContainer>(id, nullptr, "bag", 8, false, true, false, 0, 0,
                                                    std::vector<container::TContainer::TObject>()));
    }
    publish(std::make_shared<TGameActionOpenInNewWindow>(std::make_shared<TLocationContainerWithSlotGameActionContext>(2, 4), bag));
    ASSERT_EQ(m_pUses->size(), 2u);
    EXPECT_EQ(m_pUses->back().container_id(), 2u);
}

TEST_F(TGenericGameActionHandlerTest, thankYouShouldSendTheMessageIdAndShowTheTextTwice)
{
    // The recorder has to be connected before the action is published, as it cannot see signals
    // sent earlier.
    const auto pThanks = recordSignal<proto::GameclientMessageThankYou>(&m_Handler, &Handler::sendThankYou);
    publish(std::make_shared<TGameActionThankYou>(77));
    ASSERT_EQ(pThanks->size(), 1u);
    EXPECT_EQ(pThanks->front().chat_message_id(), 77u);
    ASSERT_EQ(m_pPublished->size(), 2u);
    std::vector<int> places;
    for (const auto &pAction : *m_pPublished) {
        // The cast gives null for an action of another class, and the assertion after it ends the
        // test before the pointer is used.
        const auto pText = std::dynamic_pointer_cast<TGameActionAddTextMessage>(pAction);
        ASSERT_TRUE(pText);
        EXPECT_EQ(pText->getText(), QStringLiteral("thank_you_for_your_feedback"));
        EXPECT_EQ(pText->getColor(), QColor(240, 240, 240));
        places.push_back(pText->getType());
    }
    // The comparison covers the order too: the text goes to the chat first and then to the map
    // window.
    EXPECT_EQ(places, (std::vector<int>{GameActionTypeAddTextMessageToChat, GameActionTypeAddTextMessageToMapwindow}));
}

TEST_F(TGenericGameActionHandlerTest, twoFullscreenTogglesShouldRestoreTheWindowMode)
{
    // The starting mode is read and not assumed, so the test holds whichever default the options
    // have.
    const bool before = m_pOptions->getGraphicsOptions().m_BorderlessWindow;
    publish(std::make_shared<TGameActionSimple>(GameActionTypeToggleFullscreen));
    EXPECT_NE(m_pOptions->getGraphicsOptions().m_BorderlessWindow, before);
    publish(std::make_shared<TGameActionSimple>(GameActionTypeToggleFullscreen));
    EXPECT_EQ(m_pOptions->getGraphicsOptions().m_BorderlessWindow, before);
}

TEST_F(TGenericGameActionHandlerTest, onlyKnownResourceTypesShouldBeRequested)
{
    const auto pRequests =
        recordSignal<proto::GameclientMessageRequestResourceBalance>(&m_Handler, &Handler::sendRequestResourceBalance);
    // Five types go in and three requests come out. The other two must be dropped quietly, with
    // neither a message nor an exception.
    for (const qint32 type : {0, 1, 10, 5, -1}) {
        EXPECT_NO_THROW(publish(std::make_shared<TGameActionRequestResourceBalance>(type)));
    }
    ASSERT_EQ(pRequests->size(), 3u);
    // Requests are recorded in the order of the loop, so back() belongs to the last type that was
    // accepted.
    EXPECT_EQ(pRequests->back().resource_type(), proto::EResourceType_PreyBonusRerolls);
}

TEST_F(TGenericGameActionHandlerTest, smartClickAndMoveUpShouldBecomeOtherActions)
{
    const auto pLook = std::make_shared<TGameActionLook>(std::make_shared<TLocationUnknownContext>(),
                                                         std::make_shared<TObjectApperanceTypeGameActionContext>(1));
    publish(std::make_shared<TGameActionSmartClick>(pLook));
    ASSERT_EQ(m_pPublished->size(), 1u);
    // Comparing shared pointers compares addresses: the handler must publish the very action the
    // click wraps, not a copy.
    EXPECT_EQ(m_pPublished->back(), pLook);
    // The wrapped look is passed on, not carried out, so no look message may have been sent.
    EXPECT_TRUE(m_pLooks->empty());

    publish(std::make_shared<TGameActionMoveUp>(std::make_shared<TLocationContainerWithSlotGameActionContext>(4, 1),
                                                std::make_shared<TObjectApperanceTypeGameActionContext>(1), 0));
    ASSERT_EQ(m_pPublished->size(), 2u);
    const auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(m_pPublished->back());
    ASSERT_TRUE(pMove);
    // The move up was built with 0 as its last argument, yet the resulting move asks for a count
    // of 255.
    EXPECT_EQ(pMove->getCount(), 255);
    const auto pDestination =
        std::dynamic_pointer_cast<TLocationContainerWithSlotGameActionContext>(pMove->getDestinationContext());
    ASSERT_TRUE(pDestination);
    // The object stays in container 4, but its slot 1 is not taken over: the destination is slot
    // 254, one of the two special slots tested above.
    EXPECT_EQ(pDestination->getContainerId(), 4);
    EXPECT_EQ(pDestination->getSlot(), 254);
}

TEST_F(TGenericGameActionHandlerTest, quitShouldSendQuitGame)
{
    const auto pQuits = recordSignal<proto::GameclientMessageQuitGame>(&m_Handler, &Handler::sendQuitGame);
    publish(std::make_shared<TGameActionQuitGame>(true));
    EXPECT_EQ(pQuits->size(), 1u);
}

} // namespace
} // namespace velmo::input
