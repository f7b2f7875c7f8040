#pragma once
#include <cstring>
#include <memory>
#include <string>
#include <QtEndian>
#include <QtGlobal>
class QBuffer;
namespace velmo::shared {
class TIODeviceReader;
}
namespace velmo::protocol {

/// Reads the little-endian values of one server message. When the byte reader's device is an
/// in-memory buffer, the values are taken from its bytes in place and the device is moved once
/// per message; over any other device every value goes through the byte reader. Either way a
/// value is read whole or not at all: too few bytes raise std::runtime_error "not enough bytes
/// available" and leave the position before that value.
class TWireReader
{
public:
    explicit TWireReader(std::shared_ptr<shared::TIODeviceReader> reader);
    ~TWireReader();
    TWireReader(const TWireReader &) = delete;
    TWireReader &operator=(const TWireReader &) = delete;

    /// Holds the device for the reads of one message and leaves it after the last byte read,
    /// also when the message fails.
    class TMessageScope
    {
    public:
        explicit TMessageScope(TWireReader &reader) : m_Reader(reader) { m_Reader.beginMessage(); }
        ~TMessageScope() { m_Reader.endMessage(); }
        TMessageScope(const TMessageScope &) = delete;
        TMessageScope &operator=(const TMessageScope &) = delete;

    private:
        TWireReader &m_Reader;
    };

    quint8 readUInt8() { return m_pData != nullptr ? take<quint8>() : readUInt8FromDevice(); }
    quint16 readUInt16() { return m_pData != nullptr ? take<quint16>() : readUInt16FromDevice(); }
    quint32 readUInt32() { return m_pData != nullptr ? take<quint32>() : readUInt32FromDevice(); }
    quint64 readUInt64() { return m_pData != nullptr ? take<quint64>() : readUInt64FromDevice(); }
    /// True for any byte but 0.
    bool readBool() { return readUInt8() != 0; }
    /// A uint16 length and that many Latin-1 bytes, returned as UTF-8.
    std::string readString();
    /// uint8 precision p, uint32 raw r: (r - 2147483647) / 10^p with the difference exact.
    double readScaledDouble();

private:
    void beginMessage();
    void endMessage();
    void require(quint32 count) const
    {
        if (m_Size - m_Position < static_cast<qint64>(count)) {
            throwNotEnoughBytes();
        }
    }
    [[noreturn]] static void throwNotEnoughBytes();
    quint8 readUInt8FromDevice();
    quint16 readUInt16FromDevice();
    quint32 readUInt32FromDevice();
    quint64 readUInt64FromDevice();

    template <typename T> T take()
    {
        require(sizeof(T));
        T value;
        std::memcpy(&value, m_pData + m_Position, sizeof(T));
        m_Position += sizeof(T);
        return qFromLittleEndian(value);
    }

    std::shared_ptr<shared::TIODeviceReader> m_pReader;
    QBuffer *m_pBuffer = nullptr;
    /// The buffer's bytes while a message is read from memory, else empty.
    const char *m_pData = nullptr;
    qint64 m_Size = 0;
    qint64 m_Position = 0;
};

} // namespace velmo::protocol
