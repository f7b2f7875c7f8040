// Feeds arbitrary bytes to the game-server connection's receive path as they come off the
// socket: frames (length, Adler-32, payload) read by the packet reader, checked, decrypted with
// a fixed XTEA key once decryption is on, and the message data handed to the message stream;
// the network pump runs after every piece of the stream that arrives. A bad frame must end in
// an exception that abandons the connection; nothing may crash, read out of bounds or run into
// undefined behaviour, and how the stream is cut into pieces must not change what is delivered.
//
// Input: an options byte (bit 0: decryption on from the start; bit 1: on after the first
// message, as after the login challenge; bit 2: the checksums are put right before sending, so
// that the payloads reach the decryption), a byte n, n piece sizes (each byte + 1, used in
// turn; none: the whole stream at once), then the stream.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <QIODevice>
#include <QtEndian>
#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "network/TEncryptedNetworkPacketReader.h"
#include "network/TGameserverEncryptedNetworkDataProcessor.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "shared/THashHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TXteaHelper.h"

namespace {

using namespace velmo;

enum EOption : std::uint8_t
{
    DecryptFromStart = 1,
    DecryptAfterFirstMessage = 2,
    RightChecksums = 4
};

/// The socket's receive side: a sequential device from which read bytes are gone.
class TReceiveBuffer : public QIODevice
{
public:
    TReceiveBuffer() { open(QIODevice::ReadOnly | QIODevice::Unbuffered); }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_Bytes.size() - m_Read + QIODevice::bytesAvailable(); }
    void receive(const QByteArray &bytes)
    {
        m_Bytes.remove(0, m_Read);
        m_Read = 0;
        m_Bytes.append(bytes);
    }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const int count = static_cast<int>(std::min<qint64>(maxSize, m_Bytes.size() - m_Read));
        std::memcpy(data, m_Bytes.constData() + m_Read, static_cast<std::size_t>(count));
        m_Read += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_Bytes;
    int m_Read = 0;
};

/// Every complete frame of the stream gets the checksum of its payload.
QByteArray withRightChecksums(QByteArray stream)
{
    const shared::THashHelper hash;
    int position = 0;
    while (position + 6 <= stream.size()) {
        const int length = qFromLittleEndian<quint16>(stream.constData() + position);
        if (length < 4 || position + 2 + length > stream.size()) {
            break;
        }
        const QByteArray adler = hash.computeAdler32(stream.mid(position + 6, length - 4));
        std::reverse_copy(adler.cbegin(), adler.cend(), stream.begin() + position + 2);
        position += 2 + length;
    }
    return stream;
}

struct TOutcome
{
    QList<QByteArray> m_Messages; ///< One entry per message-stream readyRead.
    bool m_Abandoned = false;

    bool operator==(const TOutcome &other) const
    {
        return m_Messages == other.m_Messages && m_Abandoned == other.m_Abandoned;
    }
};

/// One connection's receive path, as the game session builds it, over a fresh socket.
TOutcome receive(std::uint8_t options, const QByteArray &pieceSizes, const QByteArray &stream)
{
    const auto pSocket = std::make_shared<TReceiveBuffer>();
    const auto pEncryption = std::make_shared<authentication::TAuthenticationAndEncryptionInfo>();
    pEncryption->getXteaHelper()->setKey(QByteArray::fromHex("0123456789abcdeffedcba9876543210"));
    pEncryption->setDecryptionEnabled((options & DecryptFromStart) != 0);
    const auto pMessages = std::make_shared<network::TUnencryptedRawMessageStream>();
    TOutcome outcome;
    QObject::connect(pMessages.get(), &QIODevice::readyRead, [&] {
        outcome.m_Messages.append(pMessages->readAllBytes());
        pMessages->discardReadBytes();
        if (options & DecryptAfterFirstMessage) {
            pEncryption->setDecryptionEnabled(true);
        }
    });
    network::TGameserverEncryptedNetworkDataProcessor pump(std::make_shared<network::TEncryptedNetworkPacketReader>(
        std::make_shared<shared::TIODeviceReader>(pSocket, QDataStream::LittleEndian),
        std::make_shared<shared::THashHelper>(), pEncryption, pMessages));

    int position = 0;
    for (int piece = 0; position < stream.size(); ++piece) {
        const int size = pieceSizes.isEmpty() ? stream.size()
                                              : static_cast<quint8>(pieceSizes.at(piece % pieceSizes.size())) + 1;
        pSocket->receive(stream.mid(position, size));
        position += size;
        try {
            pump.processIncomingPackets();
        } catch (const std::exception &) {
            outcome.m_Abandoned = true; // the connection is abandoned; nothing more is read
            break;
        }
    }
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const std::uint8_t options = data[0];
    const std::size_t pieceCount = std::min<std::size_t>(data[1] % 16, size - 2);
    const QByteArray pieceSizes(reinterpret_cast<const char *>(data + 2), static_cast<int>(pieceCount));
    QByteArray stream(reinterpret_cast<const char *>(data + 2 + pieceCount), static_cast<int>(size - 2 - pieceCount));
    if (options & RightChecksums) {
        stream = withRightChecksums(stream);
    }
    if (!(receive(options, pieceSizes, stream) == receive(options, {}, stream))) {
        __builtin_trap(); // the pieces the stream arrived in changed what was delivered
    }
    return 0;
}
