/*
 * Turns the byte stream of the socket into messages, one frame at a time. The header is read first
 * and kept until its payload has arrived in full; then the payload is checked, decrypted if
 * needed, cut to the message inside and passed to the message stream. The kept header is the state
 * between calls, and resetting it makes room for the next frame.
 */
#include "TEncryptedNetworkPacketReader.h"
#include <stdexcept>
#include <QtEndian>
#include "shared/THashHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TXteaHelper.h"
#include "network/IPacketEncryptionState.h"
#include "network/TInvalidAdler32ChecksumException.h"
#include "network/TInvalidPacketLengthException.h"
#include "network/TUnencryptedRawMessageStream.h"

namespace velmo::network {
namespace {

// Two bytes of length and four of checksum. The length field counts the checksum and the payload
// but not itself.
constexpr quint32 HeaderSize = 6;
constexpr quint16 ChecksumSize = 4;
constexpr int InnerLengthSize = 2;

} // namespace

TEncryptedNetworkPacketReader::TEncryptedNetworkPacketReader(
    std::shared_ptr<shared::TIODeviceReader> socketReader, std::shared_ptr<shared::THashHelper> hashHelper,
    std::shared_ptr<IPacketEncryptionState> encryptionState,
    std::shared_ptr<TUnencryptedRawMessageStream> messageStream)
    : m_pSocketReader(std::move(socketReader)), m_pHashHelper(std::move(hashHelper)),
      m_pEncryptionState(std::move(encryptionState)), m_pMessageStream(std::move(messageStream))
{
}

TEncryptedNetworkPacketReader::~TEncryptedNetworkPacketReader() = default;

bool TEncryptedNetworkPacketReader::isHeaderRead() const
{
    return m_Header.m_HeaderRead;
}

void TEncryptedNetworkPacketReader::readHeader()
{
    // Nothing is consumed until all six bytes are there, so the call can simply be repeated when
    // more data arrives.
    if (!m_pSocketReader->hasBytesAvailable(HeaderSize)) {
        return;
    }
    const quint16 length = m_pSocketReader->readUInt16();
    const QByteArray checksum = m_pSocketReader->readRawBytes(ChecksumSize);
    // A length that cannot cover the checksum would wrap the payload length to almost 64 KiB
    // and swallow the following frames as one payload.
    if (length < ChecksumSize) {
        throw TInvalidPacketLengthException(length);
    }
    m_Header.m_Length = length;
    m_Header.m_Checksum = checksum;
    // A length of 20 leaves a payload of 16 bytes; a length of 4 leaves an empty one.
    m_Header.m_PayloadLength = static_cast<quint16>(length - ChecksumSize);
    m_Header.m_HeaderRead = true;
}

TEncryptedPacketHeader TEncryptedNetworkPacketReader::getHeader() const
{
    return m_Header;
}

bool TEncryptedNetworkPacketReader::isPacketComplete() const
{
    return m_Header.m_HeaderRead && m_pSocketReader->hasBytesAvailable(m_Header.m_PayloadLength);
}

void TEncryptedNetworkPacketReader::readEncryptedPacket()
{
    if (!isPacketComplete()) {
        throw std::runtime_error("Packet is not ready");
    }
    const QByteArray payload = m_pSocketReader->readRawBytes(m_Header.m_PayloadLength);
    // The checksum covers the payload as it was sent, so it is verified before decryption.
    if (!m_pHashHelper->verifyAdler32(m_Header.m_Checksum, payload, QDataStream::LittleEndian)) {
        throw TInvalidAdler32ChecksumException();
    }
    const QByteArray data =
        m_pEncryptionState->isDecryptionEnabled() ? m_pEncryptionState->getXteaHelper()->decryptXtea(payload) : payload;
    // Data of 8 bytes starting with 05 00 holds a message of 5 bytes and one byte of padding. Data
    // too short for the length field yields an empty message, which is still appended.
    const quint16 messageLength = data.size() < InnerLengthSize ? 0 : qFromLittleEndian<quint16>(data.constData());
    // Whatever follows the message is padding; a length beyond the data gives what is there.
    m_pMessageStream->appendMessage(data.mid(InnerLengthSize, messageLength));
    Q_EMIT m_pMessageStream->readyRead();
    // Runs after the signal, so the header still counts as read while directly connected receivers
    // work.
    resetHeader();
}

void TEncryptedNetworkPacketReader::resetHeader()
{
    m_Header = TEncryptedPacketHeader();
}

} // namespace velmo::network
