/*
 * Gives the packet reader and writer an encryption state whose switches a test sets and inspects
 * directly.
 */
#pragma once
#include <memory>
#include "shared/TXteaHelper.h"
#include "network/IPacketEncryptionState.h"
namespace velmo::network::test {

/// Encryption switches held in plain fields, over a little-endian XTEA helper with a fixed key.
class TFakeEncryptionState : public IPacketEncryptionState
{
public:
    // The key is 16 bytes long, as XTEA requires.
    TFakeEncryptionState() { m_pXtea->setKey(QByteArray::fromHex("03020100070605040b0a09080f0e0d0c")); }
    bool isDecryptionEnabled() const override { return m_DecryptionEnabled; }
    bool isEncryptionEnabled() const override { return m_EncryptionEnabled; }
    void setEncryptionEnabled(bool enabled) override { m_EncryptionEnabled = enabled; }
    bool isEncryptionArmed() const override { return m_EncryptionArmed; }
    std::shared_ptr<shared::TXteaHelper> getXteaHelper() const override { return m_pXtea; }

    // The switches are independent: arming does not enable encryption by itself, the user of the
    // state has to call setEncryptionEnabled.
    bool m_DecryptionEnabled = false;
    bool m_EncryptionEnabled = false;
    bool m_EncryptionArmed = false;
    // Shared with callers of getXteaHelper, so a test decrypts with the same key.
    std::shared_ptr<shared::TXteaHelper> m_pXtea = std::make_shared<shared::TXteaHelper>(QDataStream::LittleEndian);
};

} // namespace velmo::network::test
