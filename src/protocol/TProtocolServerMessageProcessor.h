#pragma once
#include <functional>
#include <memory>
#include <QtGlobal>
#include "network/IGameserverMessageProcessor.h"
namespace velmo::protobuf::protocol {
class GameserverMessage;
}
namespace velmo::protocol {
class TProtobufServerMessageTranslator;
class TProtocolMessageQueue;

/// Takes each finished server message; the session connects the protocol message queue's
/// enqueueGameserverMessage here.
using TGameserverMessageSink = std::function<void(std::shared_ptr<protobuf::protocol::GameserverMessage>)>;

/// Translates the next message of the stream, stamps it with the caller's value and hands it
/// on. The live connection is strict about unknown codes, a recorded session is not.
class TProtocolServerMessageProcessor : public network::IGameserverMessageProcessor
{
public:
    TProtocolServerMessageProcessor(std::shared_ptr<TProtobufServerMessageTranslator> translator,
                                    TGameserverMessageSink sink, bool throwOnUnknownMessage);
    /// Hands each message to the queue's enqueueGameserverMessage.
    TProtocolServerMessageProcessor(std::shared_ptr<TProtobufServerMessageTranslator> translator,
                                    std::shared_ptr<TProtocolMessageQueue> queue, bool throwOnUnknownMessage);
    ~TProtocolServerMessageProcessor() override;

    /// extraValue goes into GameserverMessageExtraData field 1. A translation error, or an
    /// unknown code in strict mode (TUnknownGameserverException), propagates and nothing is
    /// handed on.
    void processGameserverMessage(quint64 extraValue) override;

private:
    std::shared_ptr<TProtobufServerMessageTranslator> m_pTranslator;
    TGameserverMessageSink m_Sink;
    bool m_ThrowOnUnknownMessage;
};

} // namespace velmo::protocol
