#pragma once
#include <QByteArray>
namespace velmo::testsupport {

/// The RSA key of the test game server (tests/data/gameserver-test-key.pem). Only tests hold
/// its private half; the client only ever gets the modulus.
class TTestGameserverKey
{
public:
    /// Big-endian modulus bytes (128 for the 1,024-bit key).
    static QByteArray modulus();
    /// The raw RSA private function: c^d mod n, as many bytes as the modulus.
    static QByteArray decrypt(const QByteArray &cipherBlock);
};

} // namespace velmo::testsupport
