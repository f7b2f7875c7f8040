/*
 * Decodes values in one of two ways, chosen by m_pData. Between beginMessage and endMessage over a
 * readable QBuffer it is set, and reads advance m_Position through the buffer's bytes; otherwise
 * it is null and reads go to the byte reader. The device's own position lags during such a message
 * and catches up in endMessage, so nothing else may read the device meanwhile.
 */
#include "TWireReader.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <QBuffer>
#include "shared/TIODeviceReader.h"

namespace velmo::protocol {
namespace {

constexpr qint64 ScaledDoubleOffset = 2147483647;

} // namespace

TWireReader::TWireReader(std::shared_ptr<shared::TIODeviceReader> reader) : m_pReader(std::move(reader))
{
    if (!m_pReader) {
        throw std::invalid_argument("TWireReader needs a byte reader");
    }
    m_pBuffer = qobject_cast<QBuffer *>(m_pReader->getDevice().get());
}

TWireReader::~TWireReader() = default;

void TWireReader::beginMessage()
{
    // Only a plain readable buffer: its bytes are the stream, its position the read position.
    if (m_pBuffer == nullptr || !m_pBuffer->isReadable()) {
        return;
    }
    // The pointer taken from here refers to the buffer's own storage, so the buffer must not be
    // changed until endMessage.
    const QByteArray &bytes = m_pBuffer->data();
    m_pData = bytes.constData();
    m_Size = bytes.size();
    m_Position = m_pBuffer->pos();
}

void TWireReader::endMessage()
{
    if (m_pData == nullptr) {
        return;
    }
    m_pData = nullptr;
    m_pBuffer->seek(m_Position);
}

void TWireReader::throwNotEnoughBytes()
{
    throw std::runtime_error("not enough bytes available");
}

quint8 TWireReader::readUInt8FromDevice()
{
    return m_pReader->readUInt8();
}

quint16 TWireReader::readUInt16FromDevice()
{
    return m_pReader->readUInt16();
}

quint32 TWireReader::readUInt32FromDevice()
{
    return m_pReader->readUInt32();
}

quint64 TWireReader::readUInt64FromDevice()
{
    return m_pReader->readUInt64();
}

std::string TWireReader::readString()
{
    if (m_pData == nullptr) {
        return m_pReader->readStringWithUInt16Length().toStdString();
    }
    const quint16 length = readUInt16();
    require(length);
    const char *latin1 = m_pData + m_Position;
    m_Position += length;
    const char *end = latin1 + length;
    const char *firstWide = std::find_if(latin1, end, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    std::string text(latin1, firstWide);
    // Bytes below 0x80 are the same in Latin-1 and UTF-8, so plain ASCII needs no conversion.
    if (firstWide == end) {
        return text;
    }
    // Latin-1 above 127 takes two bytes in UTF-8.
    text.reserve(2 * static_cast<std::size_t>(length));
    for (const char *at = firstWide; at != end; ++at) {
        const auto code = static_cast<unsigned char>(*at);
        if (code < 0x80) {
            text.push_back(static_cast<char>(code));
        } else {
            // The top two bits go into the first byte and the low six into the second: 0xE9
            // becomes 0xC3 0xA9.
            text.push_back(static_cast<char>(0xC0 | (code >> 6)));
            text.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return text;
}

double TWireReader::readScaledDouble()
{
    if (m_pData == nullptr) {
        return m_pReader->readScaledDouble();
    }
    const quint8 precision = readUInt8();
    const quint32 raw = readUInt32();
    // Widened to 64 bits first, because a raw value below the offset gives a negative difference.
    // Precision 2 and raw 2147483897 give 250 / 100 = 2.5.
    return static_cast<double>(static_cast<qint64>(raw) - ScaledDoubleOffset) / std::pow(10.0, precision);
}

} // namespace velmo::protocol
