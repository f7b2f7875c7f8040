/*
 * Encrypts and decrypts byte arrays with XTEA through Crypto++, hiding the word order of the
 * outside data. Both directions meet in transformBlocks(), which swaps the words to big-endian,
 * runs the cipher and swaps them back. The key takes the same conversion in setKey(), and TCipher
 * holds it with the two cipher objects that depend on it.
 */
#include "TXteaHelper.h"
#include <algorithm>
#include <stdexcept>
#include <crypto++/modes.h>
#include <crypto++/osrng.h>
#include <crypto++/tea.h>
#include "ByteOrderHelpers.h"

namespace velmo::shared {
namespace {

constexpr int KeyLength = 16;
constexpr int BlockLength = 8;

} // namespace

struct TXteaHelper::TCipher
{
    CryptoPP::AutoSeededRandomPool m_RandomPool;
    CryptoPP::SecByteBlock m_Key{KeyLength};
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Encryption m_Encryptor;
    CryptoPP::ECB_Mode<CryptoPP::XTEA>::Decryption m_Decryptor;

    // The cipher objects work from a key schedule made in SetKey, so a change to m_Key has no
    // effect until this has run.
    void applyKey()
    {
        m_Encryptor.SetKey(m_Key, m_Key.size());
        m_Decryptor.SetKey(m_Key, m_Key.size());
    }
};

TXteaHelper::TXteaHelper(QDataStream::ByteOrder wordOrder)
    : m_WordOrder(wordOrder), m_pCipher(std::make_unique<TCipher>())
{
    m_pCipher->m_RandomPool.GenerateBlock(m_pCipher->m_Key, m_pCipher->m_Key.size());
    m_pCipher->applyKey();
}

TXteaHelper::~TXteaHelper() = default;

void TXteaHelper::setKey(const QByteArray &key)
{
    if (key.size() != KeyLength) {
        throw std::invalid_argument("XTEA Keylength is invalid");
    }
    // The library reads key and block words big-endian.
    const QByteArray cipherKey = convertByteOrderOf32BitWords(key, m_WordOrder, QDataStream::BigEndian);
    std::copy(cipherKey.cbegin(), cipherKey.cend(), m_pCipher->m_Key.begin());
    m_pCipher->applyKey();
}

QByteArray TXteaHelper::getKey() const
{
    // With little-endian words a key starting 01 02 03 04 comes back starting 04 03 02 01, so it
    // cannot go straight back into setKey() of such a helper.
    return QByteArray(reinterpret_cast<const char *>(m_pCipher->m_Key.data()),
                      static_cast<int>(m_pCipher->m_Key.size()));
}

QByteArray TXteaHelper::encryptXtea(const QByteArray &data)
{
    QByteArray padded(data);
    // 13 bytes grow to 16, while 16 or 0 bytes stay as they are. The padding length is not stored:
    // decryptXtea() returns the padding too, and the caller has to know the real length.
    while (padded.size() % BlockLength != 0) {
        padded.append(static_cast<char>(m_pCipher->m_RandomPool.GenerateByte()));
    }
    return transformBlocks(padded, true);
}

QByteArray TXteaHelper::decryptXtea(const QByteArray &data)
{
    if (data.size() % BlockLength != 0) {
        throw std::invalid_argument("Wrong size of data to decrypt");
    }
    return transformBlocks(data, false);
}

QByteArray TXteaHelper::transformBlocks(const QByteArray &data, bool encrypt)
{
    QByteArray blocks = convertByteOrderOf32BitWords(data, m_WordOrder, QDataStream::BigEndian);
    if (!blocks.isEmpty()) {
        auto *bytes = reinterpret_cast<CryptoPP::byte *>(blocks.data());
        const auto size = static_cast<size_t>(blocks.size());
        if (encrypt) {
            m_pCipher->m_Encryptor.ProcessData(bytes, bytes, size);
        } else {
            m_pCipher->m_Decryptor.ProcessData(bytes, bytes, size);
        }
    }
    return convertByteOrderOf32BitWords(blocks, QDataStream::BigEndian, m_WordOrder);
}

} // namespace velmo::shared
