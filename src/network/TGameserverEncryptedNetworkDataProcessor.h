#pragma once
#include <memory>
namespace velmo::network {
class TEncryptedNetworkPacketReader;
class TGameserverEncryptedConnection;

/// The network pump: moves every complete frame from the socket through the packet reader,
/// whose message stream translates and queues the messages inside the same call.
class TGameserverEncryptedNetworkDataProcessor
{
public:
    explicit TGameserverEncryptedNetworkDataProcessor(std::shared_ptr<TEncryptedNetworkPacketReader> packetReader);
    virtual ~TGameserverEncryptedNetworkDataProcessor();

    /// Returns when no complete frame is left. Whatever the packet reader or the translation
    /// raises propagates; the byte stream cannot be trusted after it.
    virtual void processIncomingPackets();
    /// The pump as the socket's ready-read handler and the frame step run it: a frame that
    /// cannot be read or translated abandons the connection (logged, reported through its
    /// error signal, socket aborted) instead of leaving the call. False once that happened;
    /// from then on it reads nothing more.
    bool processIncomingPacketsOrAbandon(TGameserverEncryptedConnection &connection);

private:
    std::shared_ptr<TEncryptedNetworkPacketReader> m_pPacketReader;
    bool m_Abandoned = false;
};

} // namespace velmo::network
