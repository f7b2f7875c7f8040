/*
 * Runs the server message translator over bytes held in memory. The harness puts one of two
 * devices under a little-endian reader and gives that reader to the translator. Replacing the
 * bytes rewinds the stream, while appending leaves the position alone, so repeated translate calls
 * can work through several messages.
 */
#include "ProtocolTestSupport.h"
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "shared/TIODeviceReader.h"

namespace velmo::protocol::test {

TFakeSpecialAppearances::TFakeSpecialAppearances(std::set<quint16> cumulative, std::set<quint16> liquid,
                                                 std::set<quint16> animated)
    : m_Cumulative(std::move(cumulative)), m_Liquid(std::move(liquid)), m_Animated(std::move(animated))
{
}

std::shared_ptr<TFakeSpecialAppearances> standardSpecialAppearances()
{
    return std::make_shared<TFakeSpecialAppearances>(std::set<quint16>{3031, 4000}, std::set<quint16>{2874, 4000},
                                                     std::set<quint16>{1000, 3031});
}

qint64 TPlainMemoryDevice::readData(char *data, qint64 maxSize)
{
    // Limits the read to what lies behind the current position: with 8 bytes, position 6 and a
    // request for 10, the count is 2. At the end it is 0.
    const qint64 count = std::min(maxSize, m_Bytes.size() - pos());
    std::memcpy(data, m_Bytes.constData() + pos(), static_cast<std::size_t>(count));
    return count;
}

TTranslatorHarness::TTranslatorHarness(std::shared_ptr<ISpecialAppearancesForProtocolParsing> specialAppearances,
                                       EStreamDevice device)
{
    std::shared_ptr<QIODevice> stream;
    // Exactly one of the two device pointers gets set; setBytes and appendBytes later choose their
    // branch by testing m_pBuffer.
    if (device == EStreamDevice::Buffer) {
        m_pBuffer = std::make_shared<QBuffer>();
        stream = m_pBuffer;
    } else {
        m_pPlainDevice = std::make_shared<TPlainMemoryDevice>();
        stream = m_pPlainDevice;
    }
    m_pReader = std::make_shared<shared::TIODeviceReader>(stream, QDataStream::LittleEndian);
    // The plain device refuses writes, so it is opened for reading only.
    m_pReader->open(device == EStreamDevice::Buffer ? QIODevice::ReadWrite : QIODevice::ReadOnly);
    m_pTranslator = std::make_shared<TProtobufServerMessageTranslator>(
        std::move(specialAppearances), std::make_shared<TProtocolReader>(m_pReader));
}

TTranslatorHarness::~TTranslatorHarness() = default;

void TTranslatorHarness::setBytes(const QByteArray &bytes)
{
    if (m_pBuffer) {
        // Assigns through the reference to the internal array because QBuffer::setData does
        // nothing while the buffer is open.
        m_pBuffer->buffer() = bytes;
    } else {
        m_pPlainDevice->m_Bytes = bytes;
    }
    // Without this, the position reached in the earlier bytes would carry over to the new ones.
    m_pReader->seek(0);
}

void TTranslatorHarness::appendBytes(const QByteArray &bytes)
{
    if (m_pBuffer) {
        m_pBuffer->buffer().append(bytes);
    } else {
        m_pPlainDevice->m_Bytes.append(bytes);
    }
}

std::shared_ptr<protobuf::protocol::GameserverMessage> TTranslatorHarness::translate()
{
    auto message = std::make_shared<protobuf::protocol::GameserverMessage>();
    m_pTranslator->translateGameserverMessage(*message);
    return message;
}

std::string TTranslatorHarness::translationError(const QByteArray &bytes)
{
    // Replaces whatever the stream held, including bytes not yet translated.
    setBytes(bytes);
    try {
        translate();
    } catch (const std::exception &error) {
        return error.what();
    }
    return {};
}

qint64 TTranslatorHarness::position() const
{
    return m_pReader->getPosition();
}

} // namespace velmo::protocol::test
