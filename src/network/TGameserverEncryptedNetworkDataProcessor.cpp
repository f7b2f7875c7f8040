#include "TGameserverEncryptedNetworkDataProcessor.h"
#include <exception>
#include <QString>
#include "network/TEncryptedNetworkPacketReader.h"
#include "network/TGameserverEncryptedConnection.h"

namespace velmo::network {

TGameserverEncryptedNetworkDataProcessor::TGameserverEncryptedNetworkDataProcessor(
    std::shared_ptr<TEncryptedNetworkPacketReader> packetReader)
    : m_pPacketReader(std::move(packetReader))
{
}

TGameserverEncryptedNetworkDataProcessor::~TGameserverEncryptedNetworkDataProcessor() = default;

void TGameserverEncryptedNetworkDataProcessor::processIncomingPackets()
{
    // No limit per call: the socket's buffer is emptied of complete frames, so a frame never
    // waits for the next frame tick while the bytes are already here.
    for (;;) {
        if (!m_pPacketReader->isHeaderRead()) {
            m_pPacketReader->readHeader();
        }
        if (!m_pPacketReader->isPacketComplete()) {
            return;
        }
        m_pPacketReader->readEncryptedPacket();
    }
}

bool TGameserverEncryptedNetworkDataProcessor::processIncomingPacketsOrAbandon(
    TGameserverEncryptedConnection &connection)
{
    if (m_Abandoned) {
        return false;
    }
    // The reader does not resynchronise after a bad frame, and the header it kept could make
    // a later call read again from the closed socket; so one failure ends the pumping.
    try {
        processIncomingPackets();
        return true;
    } catch (const std::exception &failure) {
        m_Abandoned = true;
        connection.abandon(QString::fromUtf8(failure.what()));
    } catch (...) {
        m_Abandoned = true;
        connection.abandon(QStringLiteral("unknown failure while reading from the game server"));
    }
    return false;
}

} // namespace velmo::network
