#include "TProtocolClientMessageProcessor.h"
#include "network/TEncryptedNetworkPacketWriter.h"
#include "protocol/TProtobufClientMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"

namespace velmo::protocol {

TProtocolClientMessageProcessor::TProtocolClientMessageProcessor(
    std::shared_ptr<TProtobufClientMessageTranslator> translator, std::shared_ptr<TProtocolMessageQueue> queue,
    std::shared_ptr<network::TEncryptedNetworkPacketWriter> packetWriter)
    : m_pTranslator(std::move(translator)), m_pQueue(std::move(queue)), m_pPacketWriter(std::move(packetWriter))
{
    // Direct: a client message is on the wire when the send slot returns.
    connect(m_pQueue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess, this,
            &TProtocolClientMessageProcessor::onClientMessageReadyToProcess, Qt::DirectConnection);
}

TProtocolClientMessageProcessor::~TProtocolClientMessageProcessor() = default;

void TProtocolClientMessageProcessor::onClientMessageReadyToProcess(
    std::shared_ptr<protobuf::protocol::GameclientMessage> message)
{
    try {
        m_pTranslator->writeGameclientMessage(message);
    } catch (...) {
        // A field that failed halfway (a text too long for its length field) left the start
        // of the message behind, which would otherwise lead the next message's frame.
        m_pPacketWriter->discardOutgoingMessage();
        throw;
    }
    m_pPacketWriter->writeEncryptedPacket();
}

} // namespace velmo::protocol
