#pragma once
#include <memory>
#include <QByteArray>
#include <QDataStream>
namespace velmo::shared {

/// XTEA in ECB mode (32 cycles) over data whose 32-bit words, and whose key words, are stored
/// in a chosen byte order. Encryption pads with random bytes to whole 8-byte blocks.
class TXteaHelper
{
public:
    /// Starts with a random key.
    explicit TXteaHelper(QDataStream::ByteOrder wordOrder);
    virtual ~TXteaHelper();
    TXteaHelper(const TXteaHelper &) = delete;
    TXteaHelper &operator=(const TXteaHelper &) = delete;

    /// Raises std::invalid_argument "XTEA Keylength is invalid" unless the key has 16 bytes;
    /// the previous key then stays in force.
    virtual void setKey(const QByteArray &key);
    /// The key as the cipher holds it: every 32-bit word big-endian.
    virtual QByteArray getKey() const;
    /// A copy padded with 0 to 7 random bytes to a multiple of 8, then encrypted.
    virtual QByteArray encryptXtea(const QByteArray &data);
    /// Raises std::invalid_argument "Wrong size of data to decrypt" unless the size is a
    /// multiple of 8.
    virtual QByteArray decryptXtea(const QByteArray &data);

private:
    struct TCipher;

    QByteArray transformBlocks(const QByteArray &data, bool encrypt);

    QDataStream::ByteOrder m_WordOrder;
    std::unique_ptr<TCipher> m_pCipher;
};

} // namespace velmo::shared
