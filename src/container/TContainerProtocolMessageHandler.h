/*
 * Declares the Qt object that stands between the server connection and the container model. Server
 * messages come in through the handle slots and end as calls on the shared storage and item
 * counts, while the request slots turn a container id into a client message sent out by signal.
 * Objects inside messages pass through one pair of private helpers, which treat a missing object
 * as null.
 */
#pragma once
#include <memory>
#include <QObject>
#include "container/TContainerID.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::appearances {
// Forward declarations are enough even though objectOf is defined in this header, because a
// shared_ptr to an incomplete type can be returned and built from nullptr.
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace velmo::appearances
namespace velmo::shared { class IClockService; }
namespace velmo::container {
class TContainerStorage;
class TItemCountStorage;

/// Turns the server's container and inventory messages into changes of the container model,
/// and the container windows' requests (close, up, page) into client messages. A message that
/// cannot be applied (an inventory slot the protocol does not know) is logged and dropped; the
/// model stays as it was.
class TContainerProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    TContainerProtocolMessageHandler(std::shared_ptr<TContainerStorage> pContainerStorage,
                                     std::shared_ptr<TItemCountStorage> pItemCountStorage,
                                     std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory,
                                     std::shared_ptr<shared::IClockService> pClock);
    ~TContainerProtocolMessageHandler() override;

Q_SIGNALS:
    // moc records parameter types as text and string-based connections compare that text, so the
    // full qualification has to match on both sides of such a connection.
    void sendCloseContainerMessage(const velmo::protobuf::protocol::GameclientMessageCloseContainer &CloseContainerMessage);
    void sendUpContainerMessage(const velmo::protobuf::protocol::GameclientMessageUpContainer &UpContainerMessage);
    void sendSeekInContainerMessage(
        const velmo::protobuf::protocol::GameclientMessageSeekInContainer &SeekInContainerMessage);

public Q_SLOTS:
    // A message without an object empties the slot.
    virtual void handleSetInventoryMessage(const velmo::protobuf::protocol::GameserverMessageSetInventory &Message);
    virtual void handleDeleteInventoryMessage(const velmo::protobuf::protocol::GameserverMessageDeleteInventory &Message);
    /// Replaces every count.
    virtual void handlePlayerInventoryMessage(const velmo::protobuf::protocol::GameserverMessagePlayerInventory &Message);
    // Replaces a container already open under the same id.
    virtual void handleContainerMessage(const velmo::protobuf::protocol::GameserverMessageContainer &Message);
    virtual void handleCloseContainerMessage(const velmo::protobuf::protocol::GameserverMessageCloseContainer &Message);
    virtual void handleChangeInContainerMessage(const velmo::protobuf::protocol::GameserverMessageChangeInContainer &Message);
    // The message's object, if present, is appended to the page after the removal.
    virtual void handleDeleteInContainerMessage(const velmo::protobuf::protocol::GameserverMessageDeleteInContainer &Message);
    // Without an object in the message just the container's total grows.
    virtual void handleCreateInContainerMessage(const velmo::protobuf::protocol::GameserverMessageCreateInContainer &Message);
    virtual void requestCloseContainer(velmo::container::TContainerID ContainerID);
    virtual void requestUpContainer(velmo::container::TContainerID ContainerID);
    // Sends index 0 when the container is not open; the same holds for the previous page.
    virtual void requestNextPageForContainer(velmo::container::TContainerID ContainerID);
    virtual void requestPreviousPageForContainer(velmo::container::TContainerID ContainerID);

private:
    // Throws std::logic_error without a factory, so it has to be called inside the handlers'
    // guarded block.
    std::shared_ptr<appearances::TAppearanceInstance>
    createInstance(const velmo::protobuf::protocol::AppearanceInstance &Object) const;
    /// Empty when the message carries none.
    template <typename TMessage> std::shared_ptr<appearances::TAppearanceInstance> objectOf(const TMessage &Message) const
    {
        // A template because the generated message classes share no base that declares has_object
        // and object.
        return Message.has_object() ? createInstance(Message.object()) : nullptr;
    }

    std::shared_ptr<TContainerStorage> m_pContainerStorage;
    std::shared_ptr<TItemCountStorage> m_pItemCountStorage;
    // May be null; messages that carry objects are then logged and dropped.
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    // Read without a null check whenever an object is created, so it must be set if the factory
    // is.
    std::shared_ptr<shared::IClockService> m_pClock;
};

} // namespace velmo::container
