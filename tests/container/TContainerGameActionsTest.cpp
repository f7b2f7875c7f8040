/*
 * Checks how game actions on containers and inventory slots are carried out and which actions a
 * slot offers. The handler turns moves and equip requests into protocol messages, which the
 * fixture records, and applies tutorial markers directly to the container storage. The provider
 * reads the same storage to build its action lists, so what a test puts there is visible to both.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "ContainerTestObjects.h"
#include "support/SignalRecording.h"
#include "container/TContainer.h"
#include "container/TContainerGameActionHandler.h"
#include "input/TContainerGameActionProvider.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "container/TItemCountStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionRemoveAllTutorialMarkers.h"
#include "input/actions/TGameActionTryToEquip.h"
#include "input/TGenericObjectGameActionProvider.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"

namespace velmo::container {
namespace {

namespace proto = ::velmo::protobuf::protocol;
using namespace input;
using testobjects::Catalogue;

class TContainerGameActionsTest : public ::testing::Test
{
protected:
    // Adds a container whose last page is the given one, because the total is counted only up to
    // the end of Page. With FirstIndex 8 and two objects the total is 10, and the absolute slots 8
    // and 9 are filled.
    void addContainer(TContainerID Id, bool HasParent, std::vector<TContainer::TObject> Page, quint32 FirstIndex = 0)
    {
        // Taken before Page is moved into the container below; afterwards its size could no longer
        // be relied on.
        const quint32 total = FirstIndex + static_cast<quint32>(Page.size());
        m_pStorage->addContainer(std::make_shared<TContainer>(Id, testobjects::plainObject(Catalogue::ContainerObject),
                                                              "bag", 8, HasParent, true, true, total, FirstIndex,
                                                              std::move(Page)));
    }
    // Sends a move of 10 stackable objects through the handler. Type and amount are fixed here and
    // not looked up, so the source slot need not hold anything.
    void move(std::shared_ptr<IGameActionContext> pFrom, std::shared_ptr<IGameActionContext> pTo)
    {
        auto pMove = std::make_shared<TGameActionMoveObject>(
            std::move(pFrom), std::make_shared<TObjectApperanceTypeGameActionContext>(Catalogue::StackableObject), 10);
        pMove->setDestinationContext(std::move(pTo));
        m_Handler.handleGameAction(pMove);
    }
    // Keeps the order of the list, since the tests check positions as well as presence.
    static std::vector<int> types(const TGameActionList &Actions)
    {
        std::vector<int> result;
        for (const auto &pAction : Actions) {
            result.push_back(pAction->getType());
        }
        return result;
    }

    // Members are initialized in the order of declaration: the storages have to stand before the
    // handler that receives them, and the handler before the recorders that connect to its
    // signals.
    std::shared_ptr<TContainerStorage> m_pStorage = std::make_shared<TContainerStorage>();
    std::shared_ptr<TItemCountStorage> m_pCounts = std::make_shared<TItemCountStorage>();
    TContainerGameActionHandler m_Handler{m_pStorage, m_pCounts, std::make_shared<protocol::TGameActionContextHelper>()};
    std::shared_ptr<std::vector<proto::GameclientMessageMoveObject>> m_pMoves =
        testsupport::recordSignal<proto::GameclientMessageMoveObject>(&m_Handler, &TContainerGameActionHandler::sendMoveObject);
    std::shared_ptr<std::vector<proto::GameclientMessageEquipObject>> m_pEquips =
        testsupport::recordSignal<proto::GameclientMessageEquipObject>(&m_Handler,
                                                                       &TContainerGameActionHandler::sendEquipObject);
    // The generic provider gets null for all four of its dependencies, so these tests cover only
    // action lists that can be built without them.
    input::TContainerGameActionProvider m_Provider{
        m_pStorage, std::make_shared<TGenericObjectGameActionProvider>(nullptr, nullptr, nullptr, nullptr)};
};

TEST_F(TContainerGameActionsTest, movesShouldBeSentUnlessTheObjectStaysOrLeavesForTheMap)
{
    // The container is always 2 and only the slot varies. No container 2 is ever added in this
    // test, so the messages depend on the locations alone.
    const auto slot = [](qint32 Slot) { return std::make_shared<TLocationContainerWithSlotGameActionContext>(2, Slot); };
    const auto equipment = [](qint32 Slot) { return std::make_shared<TLocationInventoryGameActionContext>(Slot); };
    // Each call of the lambda creates a new context, so source and destination are different
    // objects with equal values. The move is dropped only if the handler compares the locations
    // and not the pointers.
    move(slot(3), slot(3));
    move(equipment(5), equipment(5));
    move(slot(3), std::make_shared<TLocationWorldMapCoordinateContext>(shared::TCoordinate(1, 2, 7)));
    // Checked before the next moves, so the three messages counted later can come only from those.
    EXPECT_TRUE(m_pMoves->empty());

    move(slot(3), slot(4));
    move(equipment(5), slot(3));
    move(slot(3), equipment(6));
    ASSERT_EQ(m_pMoves->size(), 3u);
    EXPECT_EQ((*m_pMoves)[0].target_position().container_object_position().slot_index(), 4u);
    EXPECT_EQ((*m_pMoves)[0].count(), 10u);
    // The plain slot numbers turn into protocol slots: 5 is the right hand here, and 6 is the left
    // hand in the next message.
    EXPECT_EQ((*m_pMoves)[1].position().inventory_object_position().inventory_slot(), proto::EInventorySlot_RightHand);
    EXPECT_EQ((*m_pMoves)[2].target_position().inventory_object_position().inventory_slot(), proto::EInventorySlot_LeftHand);
    EXPECT_EQ((*m_pMoves)[2].identifier().type_id(), Catalogue::StackableObject);
}

TEST_F(TContainerGameActionsTest, equippingShouldNeedAnOwnedObjectAndCarryItsLiquid)
{
    // Nothing has been counted yet, so the request must end without a message. The same action is
    // repeated below once 40 of the object are counted.
    m_Handler.handleGameAction(std::make_shared<TGameActionTryToEquip>(Catalogue::StackableObject, 0, 0));
    EXPECT_TRUE(m_pEquips->empty());

    // The key carries the same type, 1 and 5 as the action below. The 5 must come back as the data
    // of the message, while the stackable object sends 0.
    m_pCounts->setCount(TItemCountKey{Catalogue::LiquidContainerObject, 1, 5, 0}, 1);
    m_pCounts->setCount(TItemCountKey{Catalogue::StackableObject, 0, 0, 0}, 40);
    m_Handler.handleGameAction(std::make_shared<TGameActionTryToEquip>(Catalogue::LiquidContainerObject, 1, 5));
    m_Handler.handleGameAction(std::make_shared<TGameActionTryToEquip>(Catalogue::StackableObject, 0, 0));
    ASSERT_EQ(m_pEquips->size(), 2u);
    EXPECT_EQ((*m_pEquips)[0].identifier().type_id(), Catalogue::LiquidContainerObject);
    EXPECT_EQ((*m_pEquips)[0].identifier().data(), 5u);
    EXPECT_EQ((*m_pEquips)[1].identifier().data(), 0u);
}

TEST_F(TContainerGameActionsTest, tutorialMarkersShouldReachSlotsAndGoAllAtOnce)
{
    addContainer(1, false, {testobjects::plainObject()});
    // The marker is set for slot 255 although the page holds one object, and it is then expected
    // on slot 0. So 255 does not act as an ordinary slot index here.
    m_Handler.handleGameAction(std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<TLocationContainerWithSlotGameActionContext>(1, 255), nullptr));
    const auto pInventoryMarker = std::make_shared<TGameActionAddGUITutorialMarker>(
        std::make_shared<TLocationInventoryGameActionContext>(3), nullptr);
    m_Handler.handleGameAction(pInventoryMarker);
    EXPECT_NE(m_pStorage->getContainer(1)->getTutorialMarker(0), 0);
    EXPECT_EQ(m_pStorage->getInventoryContainer()->getTutorialMarker(3), pInventoryMarker->getMarkerId());
    // This action names neither a location nor a marker, so it has to clear containers and
    // inventory alike. A marker value of 0 means that the slot has none.
    m_Handler.handleGameAction(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    EXPECT_EQ(m_pStorage->getContainer(1)->getTutorialMarker(0), 0);
    EXPECT_EQ(m_pStorage->getInventoryContainer()->getTutorialMarker(3), 0);
}

TEST_F(TContainerGameActionsTest, slotActionsShouldStartWithTheMenuAndMoveUpInANestedContainer)
{
    EXPECT_TRUE(m_Provider.getGameActionsForInventorySlot(1).empty());
    m_pStorage->getInventoryContainer()->setObject(1, testobjects::plainObject(Catalogue::AnimatedObject));
    const TGameActionList inventory = m_Provider.getGameActionsForInventorySlot(1);
    ASSERT_FALSE(inventory.empty());
    EXPECT_EQ(inventory.front()->getType(), GameActionTypeContextMenu);

    // Page 2 of a nested container: absolute slot 9 is the page's second object.
    addContainer(4, true, {testobjects::stack(3), testobjects::plainObject(Catalogue::ContainerObject)}, 8);
    // Slot 10 is the first one past the total of 10, and container 5 does not exist. Both give an
    // empty list instead of an error.
    EXPECT_TRUE(m_Provider.getGameActionsForContainerSlot(4, 10).empty());
    EXPECT_TRUE(m_Provider.getGameActionsForContainerSlot(5, 0).empty());
    const TGameActionList nested = m_Provider.getGameActionsForContainerSlot(4, 9);
    const std::vector<int> nestedTypes = types(nested);
    // Stops the test before the indexed reads below could run past the end of the list.
    ASSERT_GE(nestedTypes.size(), 3u);
    // Moving up comes first because the container has a parent; container 6 below has none and
    // starts with the context menu.
    EXPECT_EQ(nestedTypes[0], GameActionTypeMoveUp);
    EXPECT_EQ(nestedTypes[1], GameActionTypeContextMenu);
    EXPECT_NE(std::find(nestedTypes.begin(), nestedTypes.end(), GameActionTypeOpen), nestedTypes.end());
    const auto pMove = std::dynamic_pointer_cast<TGameActionMoveObject>(findGameActionOfType(nested, GameActionTypeMoveObject));
    ASSERT_TRUE(pMove);
    const auto *pSlot = dynamic_cast<const TLocationContainerWithSlotGameActionContext *>(pMove->getLocationContext().get());
    ASSERT_NE(pSlot, nullptr);
    // The provider was asked for absolute slot 9, but the location in the action counts from the
    // start of the page: 9 - 8 = 1.
    EXPECT_EQ(pSlot->getSlot(), 1);

    addContainer(6, false, {testobjects::stack(3)});
    EXPECT_EQ(m_Provider.getGameActionsForContainerSlot(6, 0).front()->getType(), GameActionTypeContextMenu);
}

} // namespace
} // namespace velmo::container
