/*
 * Applies a bare RSA public key to one block using Crypto++. setPublicKey() must succeed first;
 * applyRsaPublicKey() then fills the data up with random bytes, checks the number against the
 * modulus and returns the result at a fixed length. Key and random pool sit together in TKey.
 */
#include "TRsaHelper.h"
#include <stdexcept>
#include <crypto++/osrng.h>
#include <crypto++/rsa.h>

namespace velmo::shared {
namespace {

constexpr long PublicExponent = 65537;

} // namespace

struct TRsaHelper::TKey
{
    CryptoPP::AutoSeededRandomPool m_RandomPool;
    CryptoPP::RSA::PublicKey m_PublicKey;
    bool m_IsSet = false;
};

TRsaHelper::TRsaHelper() : m_pKey(std::make_unique<TKey>()) {}

TRsaHelper::~TRsaHelper() = default;

void TRsaHelper::setPublicKey(const QByteArray &modulus)
{
    const CryptoPP::Integer n(reinterpret_cast<const CryptoPP::byte *>(modulus.constData()),
                              static_cast<size_t>(modulus.size()));
    m_pKey->m_PublicKey.Initialize(n, CryptoPP::Integer(PublicExponent));
    // The old key is already overwritten here, so a failed validation leaves the helper without a
    // key, and applyRsaPublicKey() throws until a valid one is set.
    m_pKey->m_IsSet = m_pKey->m_PublicKey.Validate(m_pKey->m_RandomPool, 3);
    if (!m_pKey->m_IsSet) {
        throw std::runtime_error("Rsa public key validation failed");
    }
}

QByteArray TRsaHelper::applyRsaPublicKey(const QByteArray &data)
{
    if (!m_pKey->m_IsSet) {
        throw std::logic_error("no RSA public key set");
    }
    const CryptoPP::Integer &n = m_pKey->m_PublicKey.GetModulus();
    const auto blockLength = static_cast<int>(n.ByteCount());
    // A block at or above the modulus would come out reduced and could not be decrypted to
    // what was meant; refusing it is the only way the sender learns of it.
    if (data.size() > blockLength) {
        throw std::invalid_argument("RSA block is longer than the modulus");
    }
    QByteArray block(data);
    // The data stays in front, as the most significant bytes: data starting with a zero byte is
    // below the modulus whatever the random tail.
    while (block.size() < blockLength) {
        block.append(static_cast<char>(m_pKey->m_RandomPool.GenerateByte()));
    }
    const CryptoPP::Integer m(reinterpret_cast<const CryptoPP::byte *>(block.constData()),
                              static_cast<size_t>(block.size()));
    if (m >= n) {
        throw std::invalid_argument("RSA block is not below the modulus");
    }
    const CryptoPP::Integer c = m_pKey->m_PublicKey.ApplyFunction(m);
    QByteArray encrypted(blockLength, '\0');
    // Encode pads on the left with zeros, so a small result still fills blockLength bytes.
    c.Encode(reinterpret_cast<CryptoPP::byte *>(encrypted.data()), static_cast<size_t>(blockLength));
    return encrypted;
}

} // namespace velmo::shared
