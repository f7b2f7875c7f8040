#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <QObject>
#include <QString>
#include <QTimer>
#include "shared/GuardedCall.h"
#include "protocol/ProtocolMessageTables.h"
#include "protocol/ProtocolMetaTypes.h"
#include "protocol/TProtocolMessageQueueConfiguration.h"
namespace velmo::protocol {

/// The hub of one game session's protocol traffic. Translated server messages leave it as one
/// typed signal per payload; client payloads come in through the send slots and leave it as
/// envelopes. Either direction can be held back by a simulated lag; without one, a message is
/// delivered inside the call that enqueued it. Lives on the GUI thread.
///
/// A handler connected through connectHandler that throws loses only its own part of the
/// message: it is logged, and the handlers connected after it still get the message. A slot
/// connected otherwise that throws ends that message's delivery; the queue logs it and goes on
/// with the next, so nothing reaches the event loop.
class TProtocolMessageQueue : public QObject
{
    Q_OBJECT
public:
    /// A null configuration means no lag in either direction.
    explicit TProtocolMessageQueue(std::shared_ptr<TProtocolMessageQueueConfiguration> configuration);
    ~TProtocolMessageQueue() override;

    virtual void
    enqueueGameserverMessage(std::shared_ptr<velmo::protobuf::protocol::GameserverMessage> pGameserverMessage);
    /// The envelope's type is already set.
    virtual void
    enqueueGameclientMessage(std::shared_ptr<velmo::protobuf::protocol::GameclientMessage> pGameclientMessage);

    /// Connects a handler's slot to one of the received signals. What the slot throws is logged
    /// once, at error level with the message type, and goes no further: every handler gets the
    /// message, whatever a handler connected before it did with it. The slot (a member of the
    /// receiver or a functor) may take the message or nothing.
    template <typename TArgument, typename TReceiver, typename TSlot>
    QMetaObject::Connection connectHandler(void (TProtocolMessageQueue::*signal)(TArgument), TReceiver *pReceiver,
                                           TSlot slot)
    {
        return connect(this, signal, pReceiver, [pReceiver, slot](TArgument message) {
            shared::callGuarded(
                logCategory(),
                [&] {
                    if constexpr (!std::is_member_function_pointer_v<TSlot>) {
                        if constexpr (std::is_invocable_v<TSlot, TArgument>)
                            slot(message);
                        else
                            slot();
                    } else if constexpr (std::is_invocable_v<TSlot, TReceiver *, TArgument>) {
                        std::invoke(slot, pReceiver, message);
                    } else {
                        std::invoke(slot, pReceiver);
                    }
                },
                [&] { return handlerFailure(message); });
        });
    }

Q_SIGNALS:
    /// Every delivered server message, before its typed signal.
    void receivedMessage(std::shared_ptr<velmo::protobuf::protocol::GameserverMessage> pGameserverMessage);
    // The payload references point into the envelope, which lives for the whole emission.
#define VELMO_DECLARE_RECEIVED_SIGNAL(Order, Payload, Parameter, Registration)                                         \
    void received##Payload##Message(const velmo::protobuf::protocol::GameserverMessage##Payload &Parameter);
    VELMO_GAMESERVER_PAYLOADS(VELMO_DECLARE_RECEIVED_SIGNAL)
#undef VELMO_DECLARE_RECEIVED_SIGNAL
    /// One per client message, in enqueue order; the live session writes it to the socket.
    void clientMessageReadyToProcess(std::shared_ptr<velmo::protobuf::protocol::GameclientMessage> pClientMessage);

private Q_SLOTS:
    void fireEmitSignalForNewProtocolMessage();
    void fireEmitSignalForNewClientProtocolMessage();
    void
    prepareAndEnqueueGameclientMessage(std::shared_ptr<velmo::protobuf::protocol::GameclientMessage> pGameclientMessage,
                                       velmo::protobuf::protocol::EGameclientMessageType GameclientMessageType);

public Q_SLOTS:
    // Each wraps a copy of its payload into a new envelope typed with the payload's extension number.
#define VELMO_DECLARE_SEND_SLOT(Slot, Payload, Parameter, Registration)                                                \
    void send##Slot(const velmo::protobuf::protocol::GameclientMessage##Payload &Parameter);
    VELMO_GAMECLIENT_PAYLOADS(VELMO_DECLARE_SEND_SLOT)
#undef VELMO_DECLARE_SEND_SLOT

private:
    static const QLoggingCategory &logCategory();
    static QString
    handlerFailure(const std::shared_ptr<velmo::protobuf::protocol::GameserverMessage> &pGameserverMessage);
    static QString handlerFailure(const google::protobuf::MessageLite &payload);

    template <typename TPayload> void wrapAndEnqueue(const TPayload &payload);
    void emitTypedSignal(const protobuf::protocol::GameserverMessage &message);

    std::deque<std::shared_ptr<protobuf::protocol::GameserverMessage>> m_GameserverMessageQueue;
    std::deque<std::shared_ptr<protobuf::protocol::GameclientMessage>> m_GameclientMessageQueue;
    QTimer m_GameserverMessageTimer{this};
    QTimer m_GameclientMessageTimer{this};
};

} // namespace velmo::protocol
