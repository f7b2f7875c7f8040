#pragma once
#include <memory>
namespace velmo::shared {
class TXteaHelper;
}
namespace velmo::network {

/// The encryption switches of one game-server connection, as the packet reader and writer
/// see them. The connection's login data implements it.
class IPacketEncryptionState
{
public:
    virtual ~IPacketEncryptionState() = default;
    /// When true, every incoming payload is XTEA ciphertext.
    virtual bool isDecryptionEnabled() const = 0;
    /// When true, every outgoing payload is XTEA ciphertext with an inner length and padding.
    virtual bool isEncryptionEnabled() const = 0;
    virtual void setEncryptionEnabled(bool enabled) = 0;
    /// When true, writing the next frame (still in the clear) switches encryption on.
    virtual bool isEncryptionArmed() const = 0;
    virtual std::shared_ptr<shared::TXteaHelper> getXteaHelper() const = 0;
};

} // namespace velmo::network
