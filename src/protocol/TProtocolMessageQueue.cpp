#include "TProtocolMessageQueue.h"
#include <algorithm>
#include <limits>
#include <vector>
#include <QLoggingCategory>

namespace velmo::protocol {
namespace {

Q_LOGGING_CATEGORY(lcProtocolQueue, "velmo.protocol.queue")

using protobuf::protocol::EGameclientMessageType;
using protobuf::protocol::GameclientMessage;
using protobuf::protocol::GameserverMessage;

/// Tests one payload extension and, when it is present, emits its signal.
struct TDispatchEntry
{
    int m_Order;
    bool (*m_EmitIfPresent)(TProtocolMessageQueue &queue, const GameserverMessage &message);
};

/// The payload tests in the order in which delivery tries them.
const std::vector<TDispatchEntry> &dispatchTable()
{
#define VELMO_DISPATCH_ENTRY(Order, Payload, Parameter, Registration)                                                  \
    TDispatchEntry{Order, [](TProtocolMessageQueue &queue, const GameserverMessage &message) {                         \
                       const auto &extension = protobuf::protocol::GameserverMessage##Payload::payload;                \
                       if (!message.HasExtension(extension))                                                           \
                           return false;                                                                               \
                       Q_EMIT queue.received##Payload##Message(message.GetExtension(extension));                       \
                       return true;                                                                                    \
                   }},
    static const std::vector<TDispatchEntry> table = [] {
        std::vector<TDispatchEntry> entries{VELMO_GAMESERVER_PAYLOADS(VELMO_DISPATCH_ENTRY)};
        std::sort(entries.begin(), entries.end(),
                  [](const TDispatchEntry &a, const TDispatchEntry &b) { return a.m_Order < b.m_Order; });
        return entries;
    }();
#undef VELMO_DISPATCH_ENTRY
    return table;
}

/// A lag beyond what a QTimer interval holds (int milliseconds) is clamped rather than letting
/// the conversion wrap round to a short or negative interval, which would deliver at once or never.
int timerIntervalFor(shared::TMilliseconds lag, const char *direction)
{
    constexpr qint64 longest = std::numeric_limits<int>::max();
    const qint64 clamped = std::clamp<qint64>(lag.count(), 0, longest);
    if (clamped != lag.count())
        qCWarning(lcProtocolQueue) << "Simulated" << direction << "lag of" << lag.count() << "ms clamped to" << clamped
                                   << "ms";
    return static_cast<int>(clamped);
}

void configureTimer(QTimer &timer, shared::TMilliseconds lag, const char *direction)
{
    timer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; a simulated lag should never be shorter than asked.
    timer.setTimerType(Qt::PreciseTimer);
    timer.setInterval(timerIntervalFor(lag, direction));
}

QString typeText(protobuf::protocol::EGameserverMessageType type)
{
    return QStringLiteral("server message of type %1 %2")
        .arg(type)
        .arg(QString::fromStdString(protobuf::protocol::EGameserverMessageType_Name(type)));
}

QString typeText(protobuf::protocol::EGameclientMessageType type)
{
    return QStringLiteral("client message of type %1 %2")
        .arg(type)
        .arg(QString::fromStdString(protobuf::protocol::EGameclientMessageType_Name(type)));
}

/// Appends the message; true when it is to be delivered at once. A running timer is never
/// restarted, so the lag counts from the first message of a batch.
template <typename TMessage>
bool enqueue(std::deque<std::shared_ptr<TMessage>> &queue, QTimer &timer, std::shared_ptr<TMessage> message)
{
    if (!message) {
        qCWarning(lcProtocolQueue) << "Ignored an empty protocol message";
        return false;
    }
    queue.push_back(std::move(message));
    if (timer.interval() == 0)
        return true;
    if (!timer.isActive())
        timer.start();
    return false;
}

/// Emits every queued message, oldest first. Loops rather than take a snapshot, so that what the
/// slots enqueue meanwhile goes out in this run too.
template <typename TMessage, typename TEmit>
void deliverAll(std::deque<std::shared_ptr<TMessage>> &queue, TEmit emitSignals)
{
    while (!queue.empty()) {
        const std::shared_ptr<TMessage> message = std::move(queue.front());
        queue.pop_front();
        // The server's data may make a handler throw (unknown creature, bad enumeration value),
        // and so may writing a client message: that costs this one message, not the ones behind
        // it, and never reaches the event loop.
        shared::callGuarded(
            lcProtocolQueue(), [&] { emitSignals(message); },
            [&] { return QStringLiteral("Dropped %1 after its handling failed").arg(typeText(message->type())); });
    }
}

} // namespace

TProtocolMessageQueue::TProtocolMessageQueue(std::shared_ptr<TProtocolMessageQueueConfiguration> configuration)
{
    const TProtocolMessageQueueConfiguration lags =
        configuration ? *configuration : TProtocolMessageQueueConfiguration{};
    configureTimer(m_GameserverMessageTimer, lags.m_SimulatedGameserverLag, "game-server");
    configureTimer(m_GameclientMessageTimer, lags.m_SimulatedGameclientLag, "game-client");
    connect(&m_GameserverMessageTimer, &QTimer::timeout, this,
            &TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage);
    connect(&m_GameclientMessageTimer, &QTimer::timeout, this,
            &TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage);
    registerProtocolMessageMetaTypes();
}

TProtocolMessageQueue::~TProtocolMessageQueue() = default;

void TProtocolMessageQueue::enqueueGameserverMessage(std::shared_ptr<GameserverMessage> pGameserverMessage)
{
    if (enqueue(m_GameserverMessageQueue, m_GameserverMessageTimer, std::move(pGameserverMessage)))
        fireEmitSignalForNewProtocolMessage();
}

void TProtocolMessageQueue::enqueueGameclientMessage(std::shared_ptr<GameclientMessage> pGameclientMessage)
{
    if (enqueue(m_GameclientMessageQueue, m_GameclientMessageTimer, std::move(pGameclientMessage)))
        fireEmitSignalForNewClientProtocolMessage();
}

const QLoggingCategory &TProtocolMessageQueue::logCategory()
{
    return lcProtocolQueue();
}

// Server data can make one handler throw (an unknown creature, a value out of range); the other
// handlers of the message are not to lose it for that. The name is looked up only then: the
// guard runs for every handler of every message.
QString TProtocolMessageQueue::handlerFailure(const std::shared_ptr<GameserverMessage> &pGameserverMessage)
{
    return QStringLiteral("A handler of the %1 message failed")
        .arg(QString::fromStdString(protobuf::protocol::EGameserverMessageType_Name(pGameserverMessage->type())));
}

QString TProtocolMessageQueue::handlerFailure(const google::protobuf::MessageLite &payload)
{
    return QStringLiteral("A handler of the %1 message failed").arg(QString::fromStdString(payload.GetTypeName()));
}

void TProtocolMessageQueue::fireEmitSignalForNewProtocolMessage()
{
    deliverAll(m_GameserverMessageQueue, [this](const std::shared_ptr<GameserverMessage> &message) {
        Q_EMIT receivedMessage(message);
        emitTypedSignal(*message);
    });
}

void TProtocolMessageQueue::emitTypedSignal(const GameserverMessage &message)
{
    // Presence of the payload decides, not the envelope's type field; the first one found wins.
    for (const TDispatchEntry &entry : dispatchTable()) {
        if (entry.m_EmitIfPresent(*this, message))
            return;
    }
}

void TProtocolMessageQueue::fireEmitSignalForNewClientProtocolMessage()
{
    deliverAll(m_GameclientMessageQueue, [this](const std::shared_ptr<GameclientMessage> &message) {
        Q_EMIT clientMessageReadyToProcess(message);
    });
}

void TProtocolMessageQueue::prepareAndEnqueueGameclientMessage(std::shared_ptr<GameclientMessage> pGameclientMessage,
                                                               EGameclientMessageType GameclientMessageType)
{
    pGameclientMessage->set_type(GameclientMessageType);
    enqueueGameclientMessage(std::move(pGameclientMessage));
}

template <typename TPayload> void TProtocolMessageQueue::wrapAndEnqueue(const TPayload &payload)
{
    auto envelope = std::make_shared<GameclientMessage>();
    *envelope->MutableExtension(TPayload::payload) = payload;
    prepareAndEnqueueGameclientMessage(std::move(envelope),
                                       static_cast<EGameclientMessageType>(TPayload::kPayloadFieldNumber));
}

#define VELMO_DEFINE_SEND_SLOT(Slot, Payload, Parameter, Registration)                                                 \
    void TProtocolMessageQueue::send##Slot(const protobuf::protocol::GameclientMessage##Payload &Parameter)            \
    {                                                                                                                  \
        wrapAndEnqueue(Parameter);                                                                                     \
    }
VELMO_GAMECLIENT_PAYLOADS(VELMO_DEFINE_SEND_SLOT)
#undef VELMO_DEFINE_SEND_SLOT

} // namespace velmo::protocol
