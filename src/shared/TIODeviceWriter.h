#pragma once
#include <memory>
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
namespace velmo::shared {

/// Writes typed values to a byte device. Device errors are not reported, except through
/// writeRawBytes' result.
class TIODeviceWriter
{
public:
    TIODeviceWriter(std::shared_ptr<QIODevice> device, QDataStream::ByteOrder order);
    /// Closes the device only when this writer opened it.
    virtual ~TIODeviceWriter();
    TIODeviceWriter(const TIODeviceWriter &) = delete;
    TIODeviceWriter &operator=(const TIODeviceWriter &) = delete;

    virtual bool isOpen() const;
    /// Marks the device as opened here, also when opening fails.
    virtual bool open(QIODevice::OpenMode mode);
    virtual void close();
    virtual void writeUInt8(quint8 value);
    virtual void writeUInt16(quint16 value);
    virtual void writeUInt32(quint32 value);
    virtual void writeUInt64(quint64 value);
    /// The length as 8 bits, then the Latin-1 bytes. Raises std::invalid_argument, writing
    /// nothing, for more than 255 characters.
    virtual void writeStringWithUInt8Length(const QString &text);
    /// The length as 16 bits, then the Latin-1 bytes. Raises std::invalid_argument, writing
    /// nothing, for more than 65535 characters.
    virtual void writeStringWithUInt16Length(const QString &text);
    /// The bytes as they are; the count written, or -1 on a device error.
    virtual int writeRawBytes(const QByteArray &bytes);
    virtual void writeBool(bool value);
    virtual qint64 getPosition() const;
    virtual qint64 getSize() const;

private:
    std::shared_ptr<QIODevice> m_pDevice;
    std::shared_ptr<QDataStream> m_pStream;
    bool m_OpenedHere = false;
};

} // namespace velmo::shared
