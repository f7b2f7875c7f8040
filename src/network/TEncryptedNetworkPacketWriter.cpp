#include "TEncryptedNetworkPacketWriter.h"
#include <limits>
#include <stdexcept>
#include <string>
#include <QtEndian>
#include "shared/ByteOrderHelpers.h"
#include "shared/THashHelper.h"
#include "shared/TIODeviceWriter.h"
#include "shared/TXteaHelper.h"
#include "network/IPacketEncryptionState.h"
#include "network/TUnencryptedRawMessageStream.h"

namespace velmo::network {
namespace {

constexpr int ChecksumSize = 4;
constexpr int InnerLengthSize = 2;
constexpr int XteaBlockSize = 8;
constexpr int MaximumFrameLength = std::numeric_limits<quint16>::max();

int payloadSizeFor(int messageSize, bool encrypted)
{
    if (!encrypted) {
        return messageSize;
    }
    return (InnerLengthSize + messageSize + XteaBlockSize - 1) / XteaBlockSize * XteaBlockSize;
}

} // namespace

TEncryptedNetworkPacketWriter::TEncryptedNetworkPacketWriter(
    std::shared_ptr<shared::TIODeviceWriter> socketWriter, std::shared_ptr<shared::THashHelper> hashHelper,
    std::shared_ptr<IPacketEncryptionState> encryptionState,
    std::shared_ptr<TUnencryptedRawMessageStream> outgoingBuffer)
    : m_pSocketWriter(std::move(socketWriter)), m_pHashHelper(std::move(hashHelper)),
      m_pEncryptionState(std::move(encryptionState)), m_pOutgoingBuffer(std::move(outgoingBuffer))
{
}

TEncryptedNetworkPacketWriter::~TEncryptedNetworkPacketWriter() = default;

void TEncryptedNetworkPacketWriter::writeEncryptedPacket()
{
    m_pOutgoingBuffer->seek(0);
    const QByteArray message = m_pOutgoingBuffer->readAllBytes();
    m_pOutgoingBuffer->discardReadBytes();
    // A session that has ended still hears its controllers say goodbye (a dialog closed as the
    // session goes); with the socket closed there is nobody to tell, and writing would only warn.
    if (!m_pSocketWriter->isOpen()) {
        return;
    }

    const bool encrypted = m_pEncryptionState->isEncryptionEnabled();
    // Checked before anything changes: a length field holding only the low bits would make
    // the server read the rest of this frame as the next one.
    const int frameLength = ChecksumSize + payloadSizeFor(message.size(), encrypted);
    if (frameLength > MaximumFrameLength) {
        throw std::length_error("message of " + std::to_string(message.size()) + " bytes does not fit into one frame");
    }

    QByteArray payload;
    if (encrypted) {
        QByteArray inner(InnerLengthSize, '\0');
        qToLittleEndian<quint16>(static_cast<quint16>(message.size()), inner.data());
        payload = m_pEncryptionState->getXteaHelper()->encryptXtea(inner + message);
    } else {
        payload = message;
        if (m_pEncryptionState->isEncryptionArmed()) {
            m_pEncryptionState->setEncryptionEnabled(true);
        }
    }
    const quint32 checksum = shared::readBigEndianUInt32(m_pHashHelper->computeAdler32(payload));
    m_pSocketWriter->writeUInt16(static_cast<quint16>(frameLength));
    m_pSocketWriter->writeUInt32(checksum);
    m_pSocketWriter->writeRawBytes(payload);
}

void TEncryptedNetworkPacketWriter::discardOutgoingMessage()
{
    m_pOutgoingBuffer->seek(m_pOutgoingBuffer->size());
    m_pOutgoingBuffer->discardReadBytes();
}

} // namespace velmo::network
