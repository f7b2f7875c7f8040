#pragma once
#include <memory>
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>
namespace velmo::shared {

/// Reads typed values from a byte device. Every read first checks that the whole value is
/// available and raises std::runtime_error "not enough bytes available" before consuming
/// anything of it.
class TIODeviceReader
{
public:
    TIODeviceReader(std::shared_ptr<QIODevice> device, QDataStream::ByteOrder order);
    /// Closes the device only when this reader opened it.
    virtual ~TIODeviceReader();
    TIODeviceReader(const TIODeviceReader &) = delete;
    TIODeviceReader &operator=(const TIODeviceReader &) = delete;

    virtual bool isOpen() const;
    /// Marks the device as opened here, also when opening fails.
    virtual bool open(QIODevice::OpenMode mode);
    virtual void close();
    virtual quint8 readUInt8();
    virtual quint16 readUInt16();
    virtual quint32 readUInt32();
    virtual quint64 readUInt64();
    /// An 8-bit length, then that many Latin-1 bytes. A short body leaves the length consumed.
    virtual QString readStringWithUInt8Length();
    /// A 16-bit length, then that many Latin-1 bytes. A short body leaves the length consumed.
    virtual QString readStringWithUInt16Length();
    virtual QByteArray readRawBytes(quint32 count);
    /// True for any byte but 0.
    virtual bool readBool();
    /// An 8-bit precision p and a 32-bit raw value v: (v - 2147483647) / 10^p.
    virtual double readScaledDouble();
    virtual qint64 getBytesAvailable() const;
    virtual bool hasBytesAvailable(quint32 count) const;
    /// True once at most one unread byte is left (position >= size - 1). Loops that must
    /// consume every byte test the position against the size instead.
    virtual bool isAtEnd() const;
    virtual bool seek(quint32 position);
    virtual qint64 getPosition() const;
    virtual qint64 getSize() const;
    virtual void requireBytesAvailable(quint32 count) const;
    /// The device read from, for readers that take bytes in place from an in-memory device.
    std::shared_ptr<QIODevice> getDevice() const { return m_pDevice; }

private:
    template <typename T>
    T readValue();

    std::shared_ptr<QIODevice> m_pDevice;
    std::shared_ptr<QDataStream> m_pStream;
    bool m_OpenedHere = false;
};

} // namespace velmo::shared
