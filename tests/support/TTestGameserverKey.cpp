/*
 * Loads the test RSA key and offers its modulus and its raw private operation as byte arrays. Both
 * public methods go through privateKey, which decodes the key file, and encode, which gives their
 * results a fixed width.
 */
#include "TTestGameserverKey.h"
#include <stdexcept>
#include <QFile>
#include <crypto++/osrng.h>
#include <crypto++/queue.h>
#include <crypto++/rsa.h>

namespace velmo::testsupport {
namespace {

const CryptoPP::RSA::PrivateKey &privateKey()
{
    // Read and decoded once, at the first use. If that throws, the static stays uninitialised and
    // the next call tries again.
    static const CryptoPP::RSA::PrivateKey s_Key = [] {
        QFile file(QStringLiteral(VELMO_TEST_DATA_DIR "/gameserver-test-key.pem"));
        if (!file.open(QIODevice::ReadOnly)) {
            throw std::runtime_error("cannot read the test game server key");
        }
        QByteArray base64;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (!line.startsWith("-----")) {
                base64 += line.trimmed();
            }
        }
        const QByteArray der = QByteArray::fromBase64(base64);
        CryptoPP::ByteQueue queue;
        queue.Put(reinterpret_cast<const CryptoPP::byte *>(der.constData()), static_cast<size_t>(der.size()));
        CryptoPP::RSA::PrivateKey key;
        // Expects a PKCS #8 structure; other content throws.
        key.BERDecode(queue);
        return key;
    }();
    return s_Key;
}

QByteArray encode(const CryptoPP::Integer &value, size_t length)
{
    QByteArray bytes(static_cast<int>(length), '\0');
    // Pads with leading zeros: 5 in four bytes gives 00 00 00 05.
    value.Encode(reinterpret_cast<CryptoPP::byte *>(bytes.data()), length);
    return bytes;
}

} // namespace

QByteArray TTestGameserverKey::modulus()
{
    const CryptoPP::Integer &n = privateKey().GetModulus();
    return encode(n, n.ByteCount());
}

QByteArray TTestGameserverKey::decrypt(const QByteArray &cipherBlock)
{
    const CryptoPP::Integer &n = privateKey().GetModulus();
    const CryptoPP::Integer c(reinterpret_cast<const CryptoPP::byte *>(cipherBlock.constData()),
                              static_cast<size_t>(cipherBlock.size()));
    // Used only to blind the computation; the result does not depend on it.
    CryptoPP::AutoSeededRandomPool randomPool;
    return encode(privateKey().CalculateInverse(randomPool, c), n.ByteCount());
}

} // namespace velmo::testsupport
