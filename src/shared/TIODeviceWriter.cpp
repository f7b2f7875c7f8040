/*
 * Encodes values onto a shared device through one QDataStream whose byte order is set at
 * construction. Integers go straight to the stream, while a string is checked against the range of
 * its prefix and then written as that prefix followed by its bytes. Opening, closing, position and
 * size are left to the device itself.
 */
#include "TIODeviceWriter.h"
#include <limits>
#include <stdexcept>

namespace velmo::shared {
namespace {

/// A prefix holding only the low bits of the length would make the peer read the rest of
/// the string as the following fields, so an overlong string never reaches the device.
void requireLengthFits(const QString &text, int maximum)
{
    if (text.size() > maximum) {
        throw std::invalid_argument("string of " + std::to_string(text.size())
            + " characters is longer than its length prefix allows (" + std::to_string(maximum) + ")");
    }
}

} // namespace

// The stream is built from the member because the parameter has already been moved from, which
// relies on m_pDevice being declared before m_pStream.
TIODeviceWriter::TIODeviceWriter(std::shared_ptr<QIODevice> device, QDataStream::ByteOrder order)
    : m_pDevice(std::move(device)), m_pStream(std::make_shared<QDataStream>(m_pDevice.get()))
{
    m_pStream->setByteOrder(order);
}

TIODeviceWriter::~TIODeviceWriter()
{
    // The flag stays set after a failed open() and after close(), so the device's own state is
    // tested too.
    if (m_OpenedHere && m_pDevice->isOpen()) {
        m_pDevice->close();
    }
    m_pStream.reset();
}

bool TIODeviceWriter::isOpen() const
{
    return m_pDevice->isOpen();
}

bool TIODeviceWriter::open(QIODevice::OpenMode mode)
{
    m_OpenedHere = true;
    return m_pDevice->open(mode);
}

void TIODeviceWriter::close()
{
    m_pDevice->close();
}

void TIODeviceWriter::writeUInt8(quint8 value)
{
    *m_pStream << value;
}

void TIODeviceWriter::writeUInt16(quint16 value)
{
    *m_pStream << value;
}

void TIODeviceWriter::writeUInt32(quint32 value)
{
    *m_pStream << value;
}

void TIODeviceWriter::writeUInt64(quint64 value)
{
    *m_pStream << value;
}

void TIODeviceWriter::writeStringWithUInt8Length(const QString &text)
{
    requireLengthFits(text, std::numeric_limits<quint8>::max());
    // Latin-1 takes one byte per QChar, so the character count is also the byte count: "abc" goes
    // out as 3, 'a', 'b', 'c'.
    writeUInt8(static_cast<quint8>(text.size()));
    writeRawBytes(text.toLatin1());
}

void TIODeviceWriter::writeStringWithUInt16Length(const QString &text)
{
    requireLengthFits(text, std::numeric_limits<quint16>::max());
    writeUInt16(static_cast<quint16>(text.size()));
    writeRawBytes(text.toLatin1());
}

int TIODeviceWriter::writeRawBytes(const QByteArray &bytes)
{
    // writeRawData() adds no length, whereas streaming the QByteArray with << would put a 32-bit
    // size in front.
    return m_pStream->writeRawData(bytes.constData(), bytes.size());
}

void TIODeviceWriter::writeBool(bool value)
{
    writeUInt8(value ? 1 : 0);
}

qint64 TIODeviceWriter::getPosition() const
{
    return m_pDevice->pos();
}

qint64 TIODeviceWriter::getSize() const
{
    return m_pDevice->size();
}

} // namespace velmo::shared
