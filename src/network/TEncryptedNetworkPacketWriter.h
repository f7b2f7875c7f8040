#pragma once
#include <memory>
namespace velmo::shared {
class THashHelper;
class TIODeviceWriter;
} // namespace velmo::shared
namespace velmo::network {
class IPacketEncryptionState;
class TUnencryptedRawMessageStream;

/// Sends the message bytes that the client-message translator left in the outgoing buffer as
/// one frame: encrypted with an inner length and padding once encryption is on.
class TEncryptedNetworkPacketWriter
{
public:
    TEncryptedNetworkPacketWriter(std::shared_ptr<shared::TIODeviceWriter> socketWriter,
                                  std::shared_ptr<shared::THashHelper> hashHelper,
                                  std::shared_ptr<IPacketEncryptionState> encryptionState,
                                  std::shared_ptr<TUnencryptedRawMessageStream> outgoingBuffer);
    virtual ~TEncryptedNetworkPacketWriter();

    /// Empties the outgoing buffer into one frame. A message whose frame would not fit the
    /// 16-bit length field is dropped with std::length_error and nothing is sent.
    virtual void writeEncryptedPacket();
    /// Empties the outgoing buffer without sending: what a failed translation left there is
    /// never a whole message.
    virtual void discardOutgoingMessage();

private:
    std::shared_ptr<shared::TIODeviceWriter> m_pSocketWriter;
    std::shared_ptr<shared::THashHelper> m_pHashHelper;
    std::shared_ptr<IPacketEncryptionState> m_pEncryptionState;
    std::shared_ptr<TUnencryptedRawMessageStream> m_pOutgoingBuffer;
};

} // namespace velmo::network
