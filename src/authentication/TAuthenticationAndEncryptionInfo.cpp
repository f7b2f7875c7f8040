/*
 * Keeps the keys, flags and login data that belong to one connection. Both helpers are created
 * once and handed out as shared pointers, so a holder obtained early works with each key set
 * later. The constructor does not key the XTEA helper; generateXteaKey has to run before the
 * helper is used. The flags are plain values: setting one ciphers nothing here.
 */
#include "TAuthenticationAndEncryptionInfo.h"
#include <crypto++/osrng.h>
#include "shared/TRsaHelper.h"
#include "shared/TXteaHelper.h"

namespace velmo::authentication {
namespace {

constexpr int XteaKeyLength = 16;

} // namespace

/// The key protects the whole session, so it comes from a pool seeded by the operating system.
struct TAuthenticationAndEncryptionInfo::TRandomSource
{
    CryptoPP::AutoSeededRandomPool m_Pool;
};

TAuthenticationAndEncryptionInfo::TAuthenticationAndEncryptionInfo()
    : m_pRandomSource(std::make_unique<TRandomSource>()), m_XteaKey(XteaKeyLength, '\0'),
      m_pXteaHelper(std::make_shared<shared::TXteaHelper>(QDataStream::LittleEndian)),
      m_pRsaHelper(std::make_shared<shared::TRsaHelper>())
{
}

// Defined here because TRandomSource is incomplete in the header, and unique_ptr needs the
// complete type to delete it.
TAuthenticationAndEncryptionInfo::~TAuthenticationAndEncryptionInfo() = default;

void TAuthenticationAndEncryptionInfo::generateXteaKey()
{
    // Filled in a local array first: m_XteaKey changes only after the helper has taken the key, so
    // an exception from either call leaves the getter returning the previous one.
    QByteArray key(XteaKeyLength, '\0');
    m_pRandomSource->m_Pool.GenerateBlock(reinterpret_cast<CryptoPP::byte *>(key.data()), XteaKeyLength);
    m_pXteaHelper->setKey(key);
    m_XteaKey = key;
}

void TAuthenticationAndEncryptionInfo::setRsaPublicKey(const QByteArray &modulus)
{
    m_pRsaHelper->setPublicKey(modulus);
}

QByteArray TAuthenticationAndEncryptionInfo::getXteaKey() const
{
    return m_XteaKey;
}

void TAuthenticationAndEncryptionInfo::setDecryptionEnabled(bool enabled)
{
    m_DecryptionEnabled = enabled;
}

bool TAuthenticationAndEncryptionInfo::isDecryptionEnabled() const
{
    return m_DecryptionEnabled;
}

void TAuthenticationAndEncryptionInfo::setEncryptionEnabled(bool enabled)
{
    m_EncryptionEnabled = enabled;
}

bool TAuthenticationAndEncryptionInfo::isEncryptionEnabled() const
{
    return m_EncryptionEnabled;
}

std::shared_ptr<shared::TXteaHelper> TAuthenticationAndEncryptionInfo::getXteaHelper() const
{
    return m_pXteaHelper;
}

std::shared_ptr<shared::TRsaHelper> TAuthenticationAndEncryptionInfo::getRsaHelper() const
{
    return m_pRsaHelper;
}

void TAuthenticationAndEncryptionInfo::setCharacterName(const QString &characterName)
{
    m_CharacterName = characterName;
}

QString TAuthenticationAndEncryptionInfo::getCharacterName() const
{
    return m_CharacterName;
}

void TAuthenticationAndEncryptionInfo::setSessionKey(const QString &sessionKey)
{
    m_SessionKey = sessionKey;
}

QString TAuthenticationAndEncryptionInfo::getSessionKey() const
{
    return m_SessionKey;
}

void TAuthenticationAndEncryptionInfo::setContentVersion(int contentVersion)
{
    m_ContentVersion = contentVersion;
}

int TAuthenticationAndEncryptionInfo::getContentVersion() const
{
    return m_ContentVersion;
}

void TAuthenticationAndEncryptionInfo::armEncryptionAfterNextMessage()
{
    // Only records the request. Nothing in this class derives m_EncryptionEnabled from it; that
    // takes a separate call of setEncryptionEnabled.
    m_EncryptionArmed = true;
}

bool TAuthenticationAndEncryptionInfo::isEncryptionArmed() const
{
    return m_EncryptionArmed;
}

} // namespace velmo::authentication
