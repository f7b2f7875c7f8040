#pragma once
#include <memory>
#include <QObject>
#include "velmoprotobuf/client-messages.pb.h"
namespace velmo::network {
class TEncryptedNetworkPacketWriter;
}
namespace velmo::protocol {
class TProtobufClientMessageTranslator;
class TProtocolMessageQueue;

/// Sends every client message that the queue releases: the translator writes its bytes into
/// the outgoing buffer, the packet writer sends them as one frame, in the same call.
class TProtocolClientMessageProcessor : public QObject
{
    Q_OBJECT
public:
    TProtocolClientMessageProcessor(std::shared_ptr<TProtobufClientMessageTranslator> translator,
                                    std::shared_ptr<TProtocolMessageQueue> queue,
                                    std::shared_ptr<network::TEncryptedNetworkPacketWriter> packetWriter);
    ~TProtocolClientMessageProcessor() override;

private Q_SLOTS:
    /// A message that cannot be written raises, and nothing of it is sent; the queue logs it
    /// and goes on with the next.
    void onClientMessageReadyToProcess(std::shared_ptr<velmo::protobuf::protocol::GameclientMessage> message);

private:
    std::shared_ptr<TProtobufClientMessageTranslator> m_pTranslator;
    std::shared_ptr<TProtocolMessageQueue> m_pQueue;
    std::shared_ptr<network::TEncryptedNetworkPacketWriter> m_pPacketWriter;
};

} // namespace velmo::protocol
