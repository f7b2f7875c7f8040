/*
 * Feeds server messages to the container protocol handler and checks what they leave in the
 * container storage, the inventory and the item counts, and which requests the handler sends back.
 * Slot indexes in container messages are absolute, while the container is read by position on the
 * current page, so the tests convert by subtracting the first index. Requests only emit a message;
 * the stored page changes when the server's answer is handled.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "ContainerTestObjects.h"
#include "support/SignalRecording.h"
#include "support/TManualClock.h"
#include "container/TContainer.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "container/TItemCountStorage.h"

namespace velmo::container {
namespace {

namespace proto = ::velmo::protobuf::protocol;
using testobjects::Catalogue;

// A negative Amount leaves the count extension unset, while 0 would be sent as a real count. An
// extension already present on the object is not cleared.
void setObject(proto::AppearanceInstance *pObject, quint32 TypeId, int Amount = -1)
{
    pObject->set_type_id(TypeId);
    if (Amount >= 0) {
        pObject->MutableExtension(proto::CumulativeObject::cumulative_object)->set_count(static_cast<quint32>(Amount));
    }
}

class TContainerProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Builds a page of stackable objects with the amounts 1 to OnPage. The numbers are not checked
    // against each other, so the caller must pass a page that fits the total and the capacity of
    // 20.
    proto::GameserverMessageContainer containerMessage(quint32 Id, quint32 OnPage, quint32 Total, quint32 FirstIndex)
    {
        proto::GameserverMessageContainer message;
        message.set_container_id(Id);
        setObject(message.mutable_container_object(), Catalogue::ContainerObject);
        message.set_name("old backpack");
        message.set_capacity(20);
        message.set_has_parent(true);
        message.set_is_updatable(true);
        message.set_has_pages(true);
        message.set_total_objects(Total);
        message.set_first_object_index(FirstIndex);
        for (quint32 i = 0; i < OnPage; ++i) {
            setObject(message.add_objects(), Catalogue::StackableObject, static_cast<int>(i + 1));
        }
        return message;
    }

    std::shared_ptr<TContainerStorage> m_pStorage = std::make_shared<TContainerStorage>();
    std::shared_ptr<TItemCountStorage> m_pCounts = std::make_shared<TItemCountStorage>();
    // The handler takes its time from this clock, which no test here advances.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    TContainerProtocolMessageHandler m_Handler{m_pStorage, m_pCounts, testobjects::factory(), m_pClock};
};

TEST_F(TContainerProtocolMessageHandlerTest, containerMessagesShouldBuildAndChangeTheContainer)
{
    // Objects 20 to 39 of 45, which is the second of three pages: 20 / 20 + 1 = 2.
    m_Handler.handleContainerMessage(containerMessage(2, 20, 45, 20));
    const auto pContainer = m_pStorage->getContainer(2);
    ASSERT_NE(pContainer, nullptr);
    // The message carries the name in lower case; the first letter of each word is raised for
    // display.
    EXPECT_EQ(pContainer->getDisplayName(), "Old Backpack");
    EXPECT_TRUE(pContainer->hasParent());
    EXPECT_EQ(pContainer->getCurrentPage(), 2u);
    EXPECT_EQ(pContainer->getNumberOfObjectsOnPage(), 20u);
    ASSERT_NE(pContainer->getContainerItem(), nullptr);
    EXPECT_EQ(pContainer->getContainerItem()->getAppearanceType()->getId(), Catalogue::ContainerObject);

    proto::GameserverMessageCreateInContainer create;
    create.set_container_id(2);
    // Absolute slot 23 is position 3 on this page, as the page starts at 20.
    create.set_slot_index(23);
    setObject(create.mutable_object(), Catalogue::GroundObject);
    m_Handler.handleCreateInContainerMessage(create);
    EXPECT_EQ(pContainer->getObject(3)->getAppearanceType()->getId(), Catalogue::GroundObject);
    EXPECT_EQ(pContainer->getTotalNumberOfObjects(), 46u);

    proto::GameserverMessageDeleteInContainer remove;
    remove.set_container_id(2);
    remove.set_slot_index(23);
    m_Handler.handleDeleteInContainerMessage(remove);
    // With the ground object gone, the stackable object it had pushed back is at position 3 again.
    EXPECT_EQ(pContainer->getObject(3)->getAppearanceType()->getId(), Catalogue::StackableObject);
    // The page was full when the object was inserted. That 19 remain after one deletion shows that
    // it stayed at 20 then and did not grow to 21.
    EXPECT_EQ(pContainer->getNumberOfObjectsOnPage(), 19u);

    proto::GameserverMessageChangeInContainer change;
    change.set_container_id(2);
    // Absolute slot 20 is position 0. A change replaces the object in place and shifts nothing.
    change.set_slot_index(20);
    setObject(change.mutable_object(), Catalogue::LiquidContainerObject);
    m_Handler.handleChangeInContainerMessage(change);
    EXPECT_EQ(pContainer->getObject(0)->getAppearanceType()->getId(), Catalogue::LiquidContainerObject);

    // Paging asks the server for the neighbouring first index; on the last page for the same.
    const auto pSeeks = testsupport::recordSignal<proto::GameclientMessageSeekInContainer>(
        &m_Handler, &TContainerProtocolMessageHandler::sendSeekInContainerMessage);
    // Asks for 20 + 20 = 40, which is still below the total of 45.
    m_Handler.requestNextPageForContainer(2);
    // Gives 0 and not 20, because the request before it did not move the stored container off the
    // page starting at 20.
    m_Handler.requestPreviousPageForContainer(2);
    // The same id arrives again with the last page, objects 40 to 44. The next page would start at
    // 60, past the total, so the following request repeats 40.
    m_Handler.handleContainerMessage(containerMessage(2, 5, 45, 40));
    m_Handler.requestNextPageForContainer(2);
    ASSERT_EQ(pSeeks->size(), 3u);
    EXPECT_EQ((*pSeeks)[0].index(), 40u);
    EXPECT_EQ((*pSeeks)[1].index(), 0u);
    EXPECT_EQ((*pSeeks)[2].index(), 40u);
    EXPECT_EQ((*pSeeks)[2].container_id(), 2u);

    proto::GameserverMessageCloseContainer close;
    close.set_container_id(2);
    m_Handler.handleCloseContainerMessage(close);
    // The storage has let go of the container, although the test still holds its own pointer to
    // it.
    EXPECT_EQ(m_pStorage->getContainer(2), nullptr);
}

TEST_F(TContainerProtocolMessageHandlerTest, inventoryMessagesShouldSetClearAndRejectSlots)
{
    const auto pInventory = m_pStorage->getInventoryContainer();
    // Counts the changes over all three set messages, so a rejected slot that still emitted the
    // signal would be noticed.
    QSignalSpy changed(pInventory.get(), &TInventoryContainer::inventoryChanged);
    proto::GameserverMessageSetInventory set;
    set.set_inventory_slot(proto::EInventorySlot_Head);
    setObject(set.mutable_object(), Catalogue::AnimatedObject);
    m_Handler.handleSetInventoryMessage(set);
    // The protocol's head slot is position 1 in the inventory container.
    ASSERT_NE(pInventory->getObject(1), nullptr);

    // A slot the protocol does not know is dropped without touching the inventory.
    set.set_inventory_slot(static_cast<proto::EInventorySlot>(14));
    m_Handler.handleSetInventoryMessage(set);
    // This value has a name in the protocol's enumeration and is still rejected, so being a
    // declared value is not enough.
    set.set_inventory_slot(proto::EInventorySlot_12);
    m_Handler.handleSetInventoryMessage(set);
    EXPECT_EQ(changed.count(), 1);

    proto::GameserverMessageDeleteInventory remove;
    remove.set_inventory_slot(proto::EInventorySlot_Head);
    m_Handler.handleDeleteInventoryMessage(remove);
    EXPECT_EQ(pInventory->getObject(1), nullptr);
}

TEST_F(TContainerProtocolMessageHandlerTest, thePlayerInventoryShouldReplaceAllCountsWithLiquids)
{
    // This object does not occur in the message below. Its count must fall to 0, which shows that
    // the message replaces the counts and is not merged into them.
    m_pCounts->setCount(TItemCountKey{Catalogue::GroundObject, 0, 0, 0}, 3);
    proto::GameserverMessagePlayerInventory message;
    auto addItem = [&](quint32 TypeId, quint32 Data, quint32 Count) {
        proto::InventoryItemInfo *pItem = message.add_items();
        pItem->mutable_object_identifier()->set_type_id(TypeId);
        pItem->mutable_object_identifier()->set_data(Data);
        pItem->set_count(Count);
    };
    addItem(Catalogue::LiquidContainerObject, 5, 2);
    // The data 9 is dropped because this is no liquid container. The item therefore shares its key
    // with the next one, and 150 gives way to 160 instead of adding up to 310.
    addItem(Catalogue::StackableObject, 9, 150);
    addItem(Catalogue::StackableObject, 0, 160);
    m_Handler.handlePlayerInventoryMessage(message);
    EXPECT_EQ(m_pCounts->getCount(TItemCountKey{Catalogue::GroundObject, 0, 0, 0}), 0);
    EXPECT_EQ(m_pCounts->getCount(TItemCountKey{Catalogue::LiquidContainerObject, 1, 5, 0}), 2);
    // The liquid is part of the key, so asking for the container without it finds nothing.
    EXPECT_EQ(m_pCounts->getCount(TItemCountKey{Catalogue::LiquidContainerObject, 0, 0, 0}), 0);
    // Only a liquid keeps its data; a later equal key overwrites.
    EXPECT_EQ(m_pCounts->getCount(TItemCountKey{Catalogue::StackableObject, 0, 0, 0}), 160);
}

TEST_F(TContainerProtocolMessageHandlerTest, closeAndUpRequestsShouldNameTheContainer)
{
    const auto pCloses = testsupport::recordSignal<proto::GameclientMessageCloseContainer>(
        &m_Handler, &TContainerProtocolMessageHandler::sendCloseContainerMessage);
    const auto pUps = testsupport::recordSignal<proto::GameclientMessageUpContainer>(
        &m_Handler, &TContainerProtocolMessageHandler::sendUpContainerMessage);
    // Neither container 7 nor container 9 is in the storage. The requests go out all the same,
    // carrying the id they were given.
    m_Handler.requestCloseContainer(7);
    m_Handler.requestUpContainer(9);
    ASSERT_EQ(pCloses->size(), 1u);
    ASSERT_EQ(pUps->size(), 1u);
    EXPECT_EQ((*pCloses)[0].container_id(), 7u);
    EXPECT_EQ((*pUps)[0].container_id(), 9u);
}

} // namespace
} // namespace velmo::container
