#pragma once
#include <memory>
#include <QByteArray>
namespace velmo::shared {

/// The raw RSA public-key function (public exponent 65537) over a block that the helper
/// fills up with random bytes to the modulus length.
class TRsaHelper
{
public:
    TRsaHelper();
    virtual ~TRsaHelper();
    TRsaHelper(const TRsaHelper &) = delete;
    TRsaHelper &operator=(const TRsaHelper &) = delete;

    /// modulus: big-endian unsigned bytes. Raises std::runtime_error "Rsa public key
    /// validation failed" for a modulus that cannot be an RSA modulus.
    virtual void setPublicKey(const QByteArray &modulus);
    /// data followed by random bytes up to the modulus length, raised to the public exponent
    /// modulo the modulus; exactly as many bytes as the modulus, big-endian. Raises
    /// std::invalid_argument when the padded block is not below the modulus, and
    /// std::logic_error when no key was set.
    virtual QByteArray applyRsaPublicKey(const QByteArray &data);

private:
    struct TKey;
    std::unique_ptr<TKey> m_pKey;
};

} // namespace velmo::shared
