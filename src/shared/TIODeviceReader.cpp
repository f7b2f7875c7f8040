/*
 * Reads integers, strings, raw bytes and scaled numbers from a QIODevice in a chosen byte order.
 * The typed reads go through readValue() or readRawBytes(), which check that enough bytes are
 * there and throw std::runtime_error otherwise. Stream and device share one position, so seek()
 * moves the next read. The device must be open before anything is read.
 */
#include "TIODeviceReader.h"
#include <cmath>
#include <limits>
#include <stdexcept>

namespace velmo::shared {
namespace {

constexpr qint64 ScaledDoubleOffset = 2147483647;

} // namespace

// The stream takes the raw device pointer from m_pDevice, so that member has to be declared ahead
// of m_pStream.
TIODeviceReader::TIODeviceReader(std::shared_ptr<QIODevice> device, QDataStream::ByteOrder order)
    : m_pDevice(std::move(device)), m_pStream(std::make_shared<QDataStream>(m_pDevice.get()))
{
    m_pStream->setByteOrder(order);
}

TIODeviceReader::~TIODeviceReader()
{
    // A device that was handed over open, and not opened through open(), stays open for its other
    // holders.
    if (m_OpenedHere && m_pDevice->isOpen()) {
        m_pDevice->close();
    }
    // The stream points at the device, so it goes first.
    m_pStream.reset();
}

bool TIODeviceReader::isOpen() const
{
    return m_pDevice->isOpen();
}

bool TIODeviceReader::open(QIODevice::OpenMode mode)
{
    m_OpenedHere = true;
    return m_pDevice->open(mode);
}

void TIODeviceReader::close()
{
    m_pDevice->close();
}

template <typename T>
T TIODeviceReader::readValue()
{
    // A short read would give 0 and only mark the stream's status. Checking first throws before a
    // byte is consumed.
    requireBytesAvailable(sizeof(T));
    T value = 0;
    *m_pStream >> value;
    return value;
}

quint8 TIODeviceReader::readUInt8()
{
    return readValue<quint8>();
}

quint16 TIODeviceReader::readUInt16()
{
    return readValue<quint16>();
}

quint32 TIODeviceReader::readUInt32()
{
    return readValue<quint32>();
}

quint64 TIODeviceReader::readUInt64()
{
    return readValue<quint64>();
}

QString TIODeviceReader::readStringWithUInt8Length()
{
    // The bytes 03 61 62 63 give "abc". If the text is cut short, the exception leaves the
    // position just after the length.
    const quint8 length = readUInt8();
    return QString::fromLatin1(readRawBytes(length));
}

QString TIODeviceReader::readStringWithUInt16Length()
{
    const quint16 length = readUInt16();
    return QString::fromLatin1(readRawBytes(length));
}

QByteArray TIODeviceReader::readRawBytes(quint32 count)
{
    // Checked before allocating, so a damaged length does not reserve memory for bytes the device
    // lacks.
    requireBytesAvailable(count);
    if (count > static_cast<quint32>(std::numeric_limits<int>::max())) {
        throw std::runtime_error("raw read larger than a byte array can hold");
    }
    QByteArray bytes(static_cast<int>(count), Qt::Uninitialized);
    if (m_pStream->readRawData(bytes.data(), bytes.size()) != bytes.size()) {
        // QDataStream keeps an error status until it is reset, so it is cleared before the failure
        // is reported by exception.
        m_pStream->resetStatus();
        throw std::runtime_error("not enough bytes available");
    }
    return bytes;
}

bool TIODeviceReader::readBool()
{
    return readUInt8() != 0;
}

double TIODeviceReader::readScaledDouble()
{
    const quint8 precision = readUInt8();
    const quint32 raw = readUInt32();
    // Subtracting in 64 bits allows negative results. Precision 2 and raw 2147483772 give 125 /
    // 100 = 1.25; raw 0 with precision 0 gives -2147483647.
    return static_cast<double>(static_cast<qint64>(raw) - ScaledDoubleOffset) / std::pow(10.0, precision);
}

qint64 TIODeviceReader::getBytesAvailable() const
{
    return m_pDevice->bytesAvailable();
}

bool TIODeviceReader::hasBytesAvailable(quint32 count) const
{
    // Compared in 64 bits: a device holding 4 GiB or more must not wrap round to "too few".
    return getBytesAvailable() >= static_cast<qint64>(count);
}

bool TIODeviceReader::isAtEnd() const
{
    return getPosition() >= getSize() - 1;
}

bool TIODeviceReader::seek(quint32 position)
{
    return m_pDevice->seek(position);
}

qint64 TIODeviceReader::getPosition() const
{
    return m_pDevice->pos();
}

qint64 TIODeviceReader::getSize() const
{
    return m_pDevice->size();
}

void TIODeviceReader::requireBytesAvailable(quint32 count) const
{
    if (!hasBytesAvailable(count)) {
        throw std::runtime_error("not enough bytes available");
    }
}

} // namespace velmo::shared
