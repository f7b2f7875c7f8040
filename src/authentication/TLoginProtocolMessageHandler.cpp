/*
 * Carries out the client's side of the game login. A challenge makes buildLoginMessage gather the
 * login data from the shared authentication info, create a new XTEA key, switch the encryption
 * state and emit the finished message for sending. The server's replies arrive in the handle
 * methods: error, wait and advice become signals, while success just sets the flag that isLoggedIn
 * returns.
 */
#include "TLoginProtocolMessageHandler.h"
#include "shared/TextHelpers.h"
#include "velmoshared/VersionConstants.h"
#include "authentication/TAuthenticationAndEncryptionInfo.h"

namespace velmo::authentication {
namespace {

namespace proto = velmo::protobuf::protocol;

constexpr quint32 ProtocolVersion = 1110;

QString textOf(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

} // namespace

TLoginProtocolMessageHandler::TLoginProtocolMessageHandler(
    std::shared_ptr<TAuthenticationAndEncryptionInfo> authenticationInfo)
    : m_pAuthenticationInfo(std::move(authenticationInfo))
{
}

TLoginProtocolMessageHandler::~TLoginProtocolMessageHandler() = default;

bool TLoginProtocolMessageHandler::isLoggedIn() const
{
    return m_LoggedIn;
}

// Windows doubles as the fallback: Unknown breaks out of the switch and ends at the last return,
// so the login message names a system whatever was detected.
proto::EClientOperatingSystem
TLoginProtocolMessageHandler::clientOperatingSystemFor(shared::EOperatingSystemType system)
{
    switch (system) {
    case shared::EOperatingSystemType::MacOs:
        return proto::EClientOperatingSystem_MacOs;
    case shared::EOperatingSystemType::Linux:
        return proto::EClientOperatingSystem_Linux;
    case shared::EOperatingSystemType::Windows:
    case shared::EOperatingSystemType::Unknown:
        break;
    }
    return proto::EClientOperatingSystem_Windows;
}

void TLoginProtocolMessageHandler::buildLoginMessage(const proto::GameserverMessageLoginChallenge &challenge)
{
    m_LoggedIn = false;
    proto::GameclientMessageLogin login;
    login.set_client_os(clientOperatingSystemFor(shared::operatingSystemType()));
    login.set_protocol_version(ProtocolVersion);
    login.set_client_version(static_cast<quint32>(shared::versionNumberFromText(shared::version::ClientVersion)));
    // Despite its name the field carries the content version. It must be in the authentication
    // info before the challenge arrives, as must the character name and session key.
    login.set_login_request_value(static_cast<quint32>(m_pAuthenticationInfo->getContentVersion()));
    login.set_mode(proto::ELoginMode_Normal);

    // A reference into login, so the fields set below land in the message itself.
    proto::LoginRSAEncryptedBlock &block = *login.mutable_rsa_block();
    block.set_character_name(m_pAuthenticationInfo->getCharacterName().toStdString());
    block.set_session_key(m_pAuthenticationInfo->getSessionKey().toStdString());
    block.set_challenge_word(challenge.challenge_word());
    block.set_challenge_byte(challenge.challenge_byte());
    // A key per challenge: a second challenge on the same connection must not reuse the first.
    m_pAuthenticationInfo->generateXteaKey();
    block.set_xtea_key(m_pAuthenticationInfo->getXteaKey().toStdString());

    // The server encrypts everything after its challenge with the key it is about to receive;
    // our login message itself must still go out in the clear.
    m_pAuthenticationInfo->setDecryptionEnabled(true);
    // Arming has to come before sendLoginMessage: a directly connected sender runs inside that
    // emit and would otherwise send the login before encryption is armed for what follows.
    m_pAuthenticationInfo->armEncryptionAfterNextMessage();
    Q_EMIT gameLoginChallengeMessage();
    Q_EMIT sendLoginMessage(login);
}

void TLoginProtocolMessageHandler::handleLoginErrorMessage(const proto::GameserverMessageLoginError &message)
{
    Q_EMIT gameLoginErrorMessage(textOf(message.message()));
}

void TLoginProtocolMessageHandler::handleLoginWaitMessage(const proto::GameserverMessageLoginWait &message)
{
    Q_EMIT gameLoginWaitMessage(textOf(message.message()), shared::TSeconds(message.wait_time()));
}

void TLoginProtocolMessageHandler::handleLoginAdviceMessage(const proto::GameserverMessageLoginAdvice &message)
{
    Q_EMIT gameLoginAdviceMessage(textOf(message.message()));
}

void TLoginProtocolMessageHandler::handleLoginSuccessMessage(const proto::GameserverMessageLoginSuccess &)
{
    // The message's content is not used and no signal goes out; the success shows only through
    // isLoggedIn.
    m_LoggedIn = true;
}

} // namespace velmo::authentication
