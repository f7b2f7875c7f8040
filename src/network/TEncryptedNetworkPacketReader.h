#pragma once
#include <memory>
#include "network/TEncryptedPacketHeader.h"
namespace velmo::shared {
class THashHelper;
class TIODeviceReader;
} // namespace velmo::shared
namespace velmo::network {
class IPacketEncryptionState;
class TUnencryptedRawMessageStream;

/// Takes frames (length, Adler-32, payload) from the game-server socket, checks and, once
/// decryption is on, decrypts them, and hands the message data inside to the message stream.
class TEncryptedNetworkPacketReader
{
public:
    TEncryptedNetworkPacketReader(std::shared_ptr<shared::TIODeviceReader> socketReader,
                                  std::shared_ptr<shared::THashHelper> hashHelper,
                                  std::shared_ptr<IPacketEncryptionState> encryptionState,
                                  std::shared_ptr<TUnencryptedRawMessageStream> messageStream);
    virtual ~TEncryptedNetworkPacketReader();

    virtual bool isHeaderRead() const;
    /// Reads the 6 header bytes once all of them are there. Raises
    /// TInvalidPacketLengthException for a length field below 4.
    virtual void readHeader();
    virtual TEncryptedPacketHeader getHeader() const;
    /// The header is read and the whole payload is there.
    virtual bool isPacketComplete() const;
    /// Consumes the payload, checks and decrypts it, appends the message data to the stream
    /// and emits the stream's readyRead, which translates it at once. Raises
    /// std::runtime_error "Packet is not ready" without a complete frame, and
    /// TInvalidAdler32ChecksumException on a checksum mismatch.
    virtual void readEncryptedPacket();
    void resetHeader();

private:
    std::shared_ptr<shared::TIODeviceReader> m_pSocketReader;
    std::shared_ptr<shared::THashHelper> m_pHashHelper;
    std::shared_ptr<IPacketEncryptionState> m_pEncryptionState;
    std::shared_ptr<TUnencryptedRawMessageStream> m_pMessageStream;
    TEncryptedPacketHeader m_Header;
};

} // namespace velmo::network
