/*
 * Supplies the queue tests with payload tables, envelopes, queues and a signal recorder. The
 * tables come from expanding the queue's own payload macros, so the tests need no second list of
 * types. Each row wraps the calls for one concrete payload type in function objects, which lets a
 * test loop over the types or pick a server payload by name.
 */
#include "QueueTestSupport.h"
#include <stdexcept>
#include <QMetaMethod>

namespace velmo::protocol::test {
namespace pp = protobuf::protocol;
namespace {

std::string shortName(const std::string &fullName)
{
    // Without a dot, rfind returns npos and adding 1 wraps to 0, so the whole name is returned.
    return fullName.substr(fullName.rfind('.') + 1);
}

} // namespace

TQueueSignalRecorder::TQueueSignalRecorder(TProtocolMessageQueue &queue)
{
    const QMetaObject &meta = TProtocolMessageQueue::staticMetaObject;
    // The slot takes no arguments, which lets it be connected to signals of any signature.
    const QMetaMethod recordSlot = metaObject()->method(metaObject()->indexOfSlot("record()"));
    // Starting at methodOffset leaves out inherited signals such as QObject::destroyed.
    for (int index = meta.methodOffset(); index < meta.methodCount(); ++index) {
        if (meta.method(index).methodType() == QMetaMethod::Signal)
            connect(&queue, meta.method(index), this, recordSlot);
    }
}

void TQueueSignalRecorder::record()
{
    // The sender and its signal index are known only while a signal is running this slot, so
    // record() must not be called directly.
    m_Names << QString::fromLatin1(sender()->metaObject()->method(senderSignalIndex()).name());
}

const std::vector<TServerPayload> &serverPayloads()
{
// MutableExtension is called for its side effect: it creates the payload, which then counts as
// present although no field is set.
#define VELMO_TEST_SERVER_PAYLOAD(Order, Payload, Parameter, Registration)                                             \
    TServerPayload{                                                                                                    \
        Order, shortName(pp::GameserverMessage##Payload::default_instance().GetTypeName()),                            \
        [](pp::GameserverMessage &message) { message.MutableExtension(pp::GameserverMessage##Payload::payload); }},
    // Built once and kept until the program ends, so references to the table and its rows stay
    // valid.
    static const std::vector<TServerPayload> payloads{VELMO_GAMESERVER_PAYLOADS(VELMO_TEST_SERVER_PAYLOAD)};
#undef VELMO_TEST_SERVER_PAYLOAD
    return payloads;
}

const TServerPayload &serverPayload(const std::string &typeName)
{
    for (const TServerPayload &payload : serverPayloads()) {
        if (payload.m_TypeName == typeName)
            return payload;
    }
    throw std::invalid_argument("no server payload " + typeName);
}

const std::vector<TClientPayload> &clientPayloads()
{
// The slot name is a separate macro argument because it forms the send method's name, while the
// payload name selects the message type and extension.
#define VELMO_TEST_CLIENT_PAYLOAD(Slot, Payload, Parameter, Registration)                                              \
    TClientPayload{shortName(pp::GameclientMessage##Payload::default_instance().GetTypeName()),                        \
                   pp::GameclientMessage##Payload::payload.number(),                                                   \
                   [](TProtocolMessageQueue &queue) { queue.send##Slot(pp::GameclientMessage##Payload{}); },           \
                   [](const pp::GameclientMessage &message) {                                                          \
                       return message.HasExtension(pp::GameclientMessage##Payload::payload);                           \
                   }},
    static const std::vector<TClientPayload> payloads{VELMO_GAMECLIENT_PAYLOADS(VELMO_TEST_CLIENT_PAYLOAD)};
#undef VELMO_TEST_CLIENT_PAYLOAD
    return payloads;
}

std::vector<std::string> unsentClientPayloadTypeNames()
{
// Each expansion ends in a comma, which the braced list below accepts after its last element.
#define VELMO_TEST_UNSENT_PAYLOAD(Payload) shortName(pp::GameclientMessage##Payload::default_instance().GetTypeName()),
    return {VELMO_UNSENT_GAMECLIENT_PAYLOADS(VELMO_TEST_UNSENT_PAYLOAD)};
#undef VELMO_TEST_UNSENT_PAYLOAD
}

QString expectedSignalName(const std::string &typeName)
{
    const std::string prefix = "GameserverMessage";
    // "GameserverMessagePing" gives "receivedPingMessage". The prefix is cut off by length and not
    // compared, so the name must really begin with it.
    return QStringLiteral("received%1Message").arg(QString::fromStdString(typeName.substr(prefix.size())));
}

std::shared_ptr<pp::GameserverMessage> serverMessageWith(const std::vector<std::string> &typeNames)
{
    auto message = std::make_shared<pp::GameserverMessage>();
    // An unknown name throws from serverPayload; a repeated name changes nothing, since the
    // payload already exists.
    for (const std::string &typeName : typeNames)
        serverPayload(typeName).m_AddTo(*message);
    return message;
}

std::shared_ptr<TProtocolMessageQueue> makeQueue(qint64 serverLagMs, qint64 clientLagMs)
{
    auto configuration = std::make_shared<TProtocolMessageQueueConfiguration>();
    configuration->m_SimulatedGameserverLag = shared::TMilliseconds{serverLagMs};
    configuration->m_SimulatedGameclientLag = shared::TMilliseconds{clientLagMs};
    return std::make_shared<TProtocolMessageQueue>(configuration);
}

} // namespace velmo::protocol::test
