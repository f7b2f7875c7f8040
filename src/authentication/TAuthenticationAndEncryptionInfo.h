#pragma once
#include <memory>
#include <QByteArray>
#include <QString>
#include "network/IPacketEncryptionState.h"
namespace velmo::shared {
class TRsaHelper;
class TXteaHelper;
} // namespace velmo::shared
namespace velmo::authentication {

/// The login data and the encryption state of one game-server connection. Holds the session
/// key and the XTEA key: never log them.
class TAuthenticationAndEncryptionInfo : public network::IPacketEncryptionState
{
public:
    TAuthenticationAndEncryptionInfo();
    ~TAuthenticationAndEncryptionInfo() override;
    TAuthenticationAndEncryptionInfo(const TAuthenticationAndEncryptionInfo &) = delete;
    TAuthenticationAndEncryptionInfo &operator=(const TAuthenticationAndEncryptionInfo &) = delete;

    /// A fresh random key, set on the XTEA helper at once.
    virtual void generateXteaKey();
    virtual void setRsaPublicKey(const QByteArray &modulus);
    /// The 16 bytes the XTEA helper was last keyed with by generateXteaKey; zeros before.
    virtual QByteArray getXteaKey() const;
    virtual void setDecryptionEnabled(bool enabled);
    bool isDecryptionEnabled() const override;
    void setEncryptionEnabled(bool enabled) override;
    bool isEncryptionEnabled() const override;
    std::shared_ptr<shared::TXteaHelper> getXteaHelper() const override;
    virtual std::shared_ptr<shared::TRsaHelper> getRsaHelper() const;
    virtual void setCharacterName(const QString &characterName);
    virtual QString getCharacterName() const;
    virtual void setSessionKey(const QString &sessionKey);
    virtual QString getSessionKey() const;
    virtual void setContentVersion(int contentVersion);
    virtual int getContentVersion() const;
    /// The next frame written still goes out in the clear and switches encryption on for every
    /// later one. Stays armed for the life of the connection.
    virtual void armEncryptionAfterNextMessage();
    bool isEncryptionArmed() const override;

private:
    struct TRandomSource;

    std::unique_ptr<TRandomSource> m_pRandomSource;
    QByteArray m_XteaKey;
    bool m_DecryptionEnabled = false;
    bool m_EncryptionEnabled = false;
    std::shared_ptr<shared::TXteaHelper> m_pXteaHelper;
    std::shared_ptr<shared::TRsaHelper> m_pRsaHelper;
    QString m_CharacterName;
    QString m_SessionKey;
    int m_ContentVersion = 0;
    bool m_EncryptionArmed = false;
};

} // namespace velmo::authentication
