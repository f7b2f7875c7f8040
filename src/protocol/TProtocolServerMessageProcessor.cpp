/*
 * Builds one envelope per call, lets the translator fill it from the stream, stamps it and passes
 * it to the sink. The envelope sits on an arena that its shared_ptr keeps alive, so a consumer may
 * hold it after the call returns. The constructor that takes a queue wraps it in a sink and
 * delegates, so both constructors apply the same checks.
 */
#include "TProtocolServerMessageProcessor.h"
#include <cstddef>
#include <stdexcept>
#include <google/protobuf/arena.h>
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TUnknownGameserverException.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

/// A full map holds thousands of small messages. They live on an arena that the envelope's
/// owners share, so building them costs no allocation each and freeing them one release. The
/// arena's first block comes with it, which is all that most messages need.
class TEnvelopeArena
{
public:
    TEnvelopeArena() : m_Arena(options(m_FirstBlock, sizeof(m_FirstBlock))) {}
    proto::GameserverMessage *createEnvelope()
    {
        return google::protobuf::Arena::CreateMessage<proto::GameserverMessage>(&m_Arena);
    }

private:
    static google::protobuf::ArenaOptions options(char *firstBlock, std::size_t size)
    {
        google::protobuf::ArenaOptions options;
        options.initial_block = firstBlock;
        options.initial_block_size = size;
        options.start_block_size = 4 * 1024;
        options.max_block_size = 64 * 1024;
        return options;
    }

    // Declared before m_Arena so that it outlives it: members are destroyed in reverse order, and
    // the arena still uses this block while it is torn down. The alignment lets the arena place
    // objects from the first byte on.
    alignas(std::max_align_t) char m_FirstBlock[1024];
    google::protobuf::Arena m_Arena;
};

std::shared_ptr<proto::GameserverMessage> createEnvelope()
{
    auto arena = std::make_shared<TEnvelopeArena>();
    proto::GameserverMessage *message = arena->createEnvelope();
    // Aliasing constructor: the result points to the message but owns the arena. The message is
    // not deleted by itself; it goes with the arena when the last owner lets go.
    return std::shared_ptr<proto::GameserverMessage>(std::move(arena), message);
}

TGameserverMessageSink queueSink(std::shared_ptr<TProtocolMessageQueue> queue)
{
    // An empty sink makes the delegated constructor throw. A lambda around a null queue would pass
    // that check and fail only at the first message.
    if (!queue) {
        return nullptr;
    }
    return [queue = std::move(queue)](std::shared_ptr<proto::GameserverMessage> message) {
        queue->enqueueGameserverMessage(std::move(message));
    };
}

} // namespace

TProtocolServerMessageProcessor::TProtocolServerMessageProcessor(
    std::shared_ptr<TProtobufServerMessageTranslator> translator, TGameserverMessageSink sink,
    bool throwOnUnknownMessage)
    : m_pTranslator(std::move(translator)), m_Sink(std::move(sink)), m_ThrowOnUnknownMessage(throwOnUnknownMessage)
{
    if (!m_pTranslator || !m_Sink) {
        throw std::invalid_argument("the server message processor needs a translator and a message sink");
    }
}

TProtocolServerMessageProcessor::TProtocolServerMessageProcessor(
    std::shared_ptr<TProtobufServerMessageTranslator> translator, std::shared_ptr<TProtocolMessageQueue> queue,
    bool throwOnUnknownMessage)
    : TProtocolServerMessageProcessor(std::move(translator), queueSink(std::move(queue)), throwOnUnknownMessage)
{
}

TProtocolServerMessageProcessor::~TProtocolServerMessageProcessor() = default;

void TProtocolServerMessageProcessor::processGameserverMessage(quint64 extraValue)
{
    std::shared_ptr<proto::GameserverMessage> message = createEnvelope();
    m_pTranslator->translateGameserverMessage(*message);
    // The wire value is unsigned; the field keeps its bit pattern.
    message->MutableExtension(proto::GameserverMessageExtraData::payload)
        ->set_receive_time(static_cast<qint64>(extraValue));
    // Tested before the sink is called, so a strict stream delivers nothing for an unknown code;
    // otherwise the envelope goes on with its unknown payload.
    if (m_ThrowOnUnknownMessage && message->HasExtension(proto::GameserverMessageUnknown::payload)) {
        throw TUnknownGameserverException(
            static_cast<quint8>(message->GetExtension(proto::GameserverMessageUnknown::payload).type()));
    }
    m_Sink(std::move(message));
}

} // namespace velmo::protocol
