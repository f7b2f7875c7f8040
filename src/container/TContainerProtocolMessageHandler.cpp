/*
 * Applies the server's container and inventory messages to the container storage and the item
 * counts, and emits client messages for what the container windows ask. Each handler does its work
 * inside one wrapper that catches standard exceptions, so converting a slot or building an object
 * can fail without reaching the caller. Objects come from the appearance factory and are finished
 * before they are handed to the storage. The request methods change nothing in the storage; they
 * emit a signal and leave the model to later server messages.
 */
#include "TContainerProtocolMessageHandler.h"
#include <exception>
#include <QLoggingCategory>
#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TObjectAppearanceInstance.h"
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "container/TItemCountStorage.h"
#include "protocol/ProtocolEnumConverters.h"
#include "shared/IClockService.h"

namespace velmo::container {
namespace {

Q_LOGGING_CATEGORY(lcContainerProtocol, "velmo.container")

namespace proto = protobuf::protocol;

/// Runs one message's effect; a failure drops that message and leaves the model as it was.
template <typename TFunction> void guarded(const char *What, TFunction &&Function)
{
    // The wrapper undoes nothing itself: a callback keeps the model intact by doing whatever can
    // throw before its first change. Exceptions not derived from std::exception still pass through
    // to the caller.
    try {
        Function();
    } catch (const std::exception &failure) {
        qCWarning(lcContainerProtocol) << What << "dropped:" << failure.what();
    }
}

QString fromUtf8(const std::string &text)
{
    // With the explicit length the whole string is read, even past an embedded zero byte.
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

} // namespace

TContainerProtocolMessageHandler::TContainerProtocolMessageHandler(
    std::shared_ptr<TContainerStorage> pContainerStorage, std::shared_ptr<TItemCountStorage> pItemCountStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory, std::shared_ptr<shared::IClockService> pClock)
    : m_pContainerStorage(std::move(pContainerStorage)),
      m_pItemCountStorage(std::move(pItemCountStorage)),
      m_pFactory(std::move(pFactory)),
      m_pClock(std::move(pClock))
{
}

TContainerProtocolMessageHandler::~TContainerProtocolMessageHandler() = default;

std::shared_ptr<appearances::TAppearanceInstance>
TContainerProtocolMessageHandler::createInstance(const proto::AppearanceInstance &Object) const
{
    // A null factory is accepted at construction and matters once a message carries an object. The
    // throw then ends in guarded, which logs and drops that message; deleting from the inventory
    // and closing a container work without a factory.
    if (!m_pFactory) {
        throw std::logic_error("objects need the appearance instance factory");
    }
    // The object lies in a slot and not on the map, so a fixed coordinate is passed. The clock's
    // current milliseconds give the factory its time.
    return m_pFactory->createObjectInstanceFromProtobuf(Object, worldmap::TWorldMapCoordinate(0, 0, 0),
                                                       m_pClock->getMilliseconds().count());
}

void TContainerProtocolMessageHandler::handleSetInventoryMessage(const proto::GameserverMessageSetInventory &Message)
{
    guarded("Set inventory", [&] {
        // The conversion runs before the inventory is touched, so a slot it rejects by throwing
        // changes nothing. A message without an object passes null, the same call that the delete
        // handler makes.
        const int slot = protocol::convertInventorySlotFromProtobuf(Message.inventory_slot());
        m_pContainerStorage->getInventoryContainer()->setObject(static_cast<unsigned>(slot), objectOf(Message));
    });
}

void TContainerProtocolMessageHandler::handleDeleteInventoryMessage(const proto::GameserverMessageDeleteInventory &Message)
{
    guarded("Delete inventory", [&] {
        const int slot = protocol::convertInventorySlotFromProtobuf(Message.inventory_slot());
        m_pContainerStorage->getInventoryContainer()->setObject(static_cast<unsigned>(slot), nullptr);
    });
}

void TContainerProtocolMessageHandler::handlePlayerInventoryMessage(const proto::GameserverMessagePlayerInventory &Message)
{
    guarded("Player inventory", [&] {
        // The message lists the full set of counts. Without clearing first, a type that is no
        // longer listed would keep its old count.
        m_pItemCountStorage->clear();
        for (const proto::InventoryItemInfo &item : Message.items()) {
            TItemCountKey key;
            key.m_TypeId = static_cast<quint16>(item.object_identifier().type_id());
            const appearances::TAppearanceType *pType =
                m_pFactory ? m_pFactory->getAppearanceType(appearances::EAppearanceCategory::Object, key.m_TypeId) : nullptr;
            // A liquid's key also carries the data value, so the same type with data 1 and with
            // data 2 gives two different keys. Other types leave the data unset and are keyed by
            // type alone, as is any item when the type cannot be looked up.
            if (pType && pType->isLiquid()) {
                key.m_HasData = 1;
                key.m_Data = static_cast<quint8>(item.object_identifier().data());
            }
            m_pItemCountStorage->setCount(key, static_cast<quint16>(item.count()));
        }
    });
}

void TContainerProtocolMessageHandler::handleContainerMessage(const proto::GameserverMessageContainer &Message)
{
    guarded("Container", [&] {
        // The full content is built before the storage is called. If one object fails, a container
        // already open under this id stays as it is.
        std::vector<TContainer::TObject> objects;
        objects.reserve(static_cast<std::size_t>(Message.objects_size()));
        for (const proto::AppearanceInstance &object : Message.objects()) {
            objects.push_back(createInstance(object));
        }
        // The storage replaces whatever it holds under the same id, so a second message for an
        // open container swaps its content as a whole instead of merging it.
        m_pContainerStorage->addContainer(std::make_shared<TContainer>(
            static_cast<TContainerID>(Message.container_id()), createInstance(Message.container_object()),
            fromUtf8(Message.name()), Message.capacity(), Message.has_parent(), Message.is_updatable(),
            Message.has_pages(), Message.total_objects(), Message.first_object_index(), std::move(objects)));
    });
}

void TContainerProtocolMessageHandler::handleCloseContainerMessage(const proto::GameserverMessageCloseContainer &Message)
{
    // The storage ignores an id that is not open, so a repeated close does no harm.
    guarded("Close container",
            [&] { m_pContainerStorage->removeContainer(static_cast<TContainerID>(Message.container_id())); });
}

void TContainerProtocolMessageHandler::handleChangeInContainerMessage(
    const proto::GameserverMessageChangeInContainer &Message)
{
    guarded("Change in container", [&] {
        m_pContainerStorage->changeObjectInContainer(static_cast<TContainerID>(Message.container_id()),
                                                     Message.slot_index(), objectOf(Message));
    });
}

void TContainerProtocolMessageHandler::handleDeleteInContainerMessage(
    const proto::GameserverMessageDeleteInContainer &Message)
{
    guarded("Delete in container", [&] {
        // The object in this message is not the one being removed. It is the one that follows onto
        // the page, and the storage appends it after the removal; without it the page just loses
        // an object.
        m_pContainerStorage->deleteObjectFromContainer(static_cast<TContainerID>(Message.container_id()),
                                                       Message.slot_index(), objectOf(Message));
    });
}

void TContainerProtocolMessageHandler::handleCreateInContainerMessage(
    const proto::GameserverMessageCreateInContainer &Message)
{
    guarded("Create in container", [&] {
        // When the message has no object, the storage inserts nothing and just raises the
        // container's total.
        m_pContainerStorage->createObjectInContainer(static_cast<TContainerID>(Message.container_id()),
                                                     Message.slot_index(), objectOf(Message));
    });
}

// The container stays in the storage until handleCloseContainerMessage removes it, so the window
// is not closed by the request itself.
void TContainerProtocolMessageHandler::requestCloseContainer(TContainerID ContainerID)
{
    proto::GameclientMessageCloseContainer message;
    message.set_container_id(ContainerID);
    Q_EMIT sendCloseContainerMessage(message);
}

void TContainerProtocolMessageHandler::requestUpContainer(TContainerID ContainerID)
{
    proto::GameclientMessageUpContainer message;
    message.set_container_id(ContainerID);
    Q_EMIT sendUpContainerMessage(message);
}

void TContainerProtocolMessageHandler::requestNextPageForContainer(TContainerID ContainerID)
{
    proto::GameclientMessageSeekInContainer message;
    message.set_container_id(ContainerID);
    // The index is computed from the open container's current page. For a container that is not
    // open the storage returns 0, and the message is still sent.
    message.set_index(m_pContainerStorage->getNextPageFirstIndex(ContainerID));
    Q_EMIT sendSeekInContainerMessage(message);
}

void TContainerProtocolMessageHandler::requestPreviousPageForContainer(TContainerID ContainerID)
{
    proto::GameclientMessageSeekInContainer message;
    message.set_container_id(ContainerID);
    // As for the next page, an id that is not open yields index 0. The page held in the storage
    // does not change here.
    message.set_index(m_pContainerStorage->getPreviousPageFirstIndex(ContainerID));
    Q_EMIT sendSeekInContainerMessage(message);
}

} // namespace velmo::container
