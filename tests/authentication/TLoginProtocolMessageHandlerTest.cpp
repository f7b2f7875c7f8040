/*
 * Passes server messages straight to the login handler, without a connection, and checks the
 * signals and the state that follow. The fixture fills an authentication info object, shares it
 * with the handler and records each login the handler wants to send. Tests can therefore compare
 * the key in a login with the key in the info, and read the encryption switches there. The last
 * test needs none of this and checks the mapping of operating systems.
 */
#include <vector>
#include <gtest/gtest.h>
#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "authentication/TLoginProtocolMessageHandler.h"

using namespace velmo::authentication;
namespace proto = velmo::protobuf::protocol;
using velmo::shared::EOperatingSystemType;

namespace {

class TLoginProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    TLoginProtocolMessageHandlerTest()
    {
        // The first letter is not ASCII, so the login test also covers the text conversion of the
        // name.
        m_pInfo->setCharacterName(QStringLiteral("Ærwin"));
        m_pInfo->setSessionKey(QStringLiteral("key-1"));
        m_pInfo->setContentVersion(4242);
        // Sender and receiver are the same object, so the slots run directly during the emission.
        // The records are complete when the handler's method returns, and no event loop is needed.
        QObject::connect(&m_Handler, &TLoginProtocolMessageHandler::gameLoginChallengeMessage, &m_Handler,
                         [this] { m_Events.push_back("challenge"); });
        QObject::connect(&m_Handler, &TLoginProtocolMessageHandler::sendLoginMessage, &m_Handler,
                         [this](const proto::GameclientMessageLogin &login) {
                             m_Events.push_back("send");
                             // Stores a copy, because the reference need not outlive the emission.
                             m_Logins.push_back(login);
                         });
    }

    proto::GameserverMessageLoginChallenge challenge(quint32 word, quint32 byte)
    {
        proto::GameserverMessageLoginChallenge message;
        message.set_challenge_word(word);
        message.set_challenge_byte(byte);
        return message;
    }

    // Must be declared before m_Handler, which is constructed from it.
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pInfo = std::make_shared<TAuthenticationAndEncryptionInfo>();
    TLoginProtocolMessageHandler m_Handler{m_pInfo};
    std::vector<std::string> m_Events;
    std::vector<proto::GameclientMessageLogin> m_Logins;
};

TEST_F(TLoginProtocolMessageHandlerTest, aChallengeShouldBeAnsweredWithTheLoginAndSwitchEncryption)
{
    m_Handler.buildLoginMessage(challenge(0xDEADBEEF, 7));

    // The challenge signal comes before the login, and each comes once. The check is fatal because
    // front() below needs an entry.
    ASSERT_EQ(m_Events, (std::vector<std::string>{"challenge", "send"}));
    const proto::GameclientMessageLogin &login = m_Logins.front();
    EXPECT_EQ(login.client_os(), proto::EClientOperatingSystem_Linux);
    EXPECT_EQ(login.protocol_version(), 1110u);
    EXPECT_EQ(login.client_version(), 1110u);
    // The content version set in the fixture travels in this field.
    EXPECT_EQ(login.login_request_value(), 4242u);
    EXPECT_EQ(login.mode(), proto::ELoginMode_Normal);
    EXPECT_EQ(login.rsa_block().character_name(), "Ærwin");
    EXPECT_EQ(login.rsa_block().session_key(), "key-1");
    EXPECT_EQ(login.rsa_block().challenge_word(), 0xDEADBEEFu);
    EXPECT_EQ(login.rsa_block().challenge_byte(), 7u);
    EXPECT_EQ(QByteArray::fromStdString(login.rsa_block().xtea_key()), m_pInfo->getXteaKey());

    // Incoming frames are ciphertext from now on; the login itself still leaves in the clear.
    EXPECT_TRUE(m_pInfo->isDecryptionEnabled());
    // Armed but not enabled is the state in between: the login carries the key, so the server
    // could not read it if it were already encrypted with that key.
    EXPECT_TRUE(m_pInfo->isEncryptionArmed());
    EXPECT_FALSE(m_pInfo->isEncryptionEnabled());
}

TEST_F(TLoginProtocolMessageHandlerTest, everyChallengeShouldGetANewKeyAndEndTheLoggedInState)
{
    EXPECT_FALSE(m_Handler.isLoggedIn());
    // A challenge alone does not log in; that takes the success message below.
    m_Handler.buildLoginMessage(challenge(1, 1));
    EXPECT_FALSE(m_Handler.isLoggedIn());
    m_Handler.handleLoginSuccessMessage(proto::GameserverMessageLoginSuccess());
    EXPECT_TRUE(m_Handler.isLoggedIn());

    // The second challenge goes to the same handler while it is logged in, so it must both reset
    // the state and create another key.
    m_Handler.buildLoginMessage(challenge(2, 2));
    EXPECT_FALSE(m_Handler.isLoggedIn());
    ASSERT_EQ(m_Logins.size(), 2u);
    EXPECT_NE(m_Logins[0].rsa_block().xtea_key(), m_Logins[1].rsa_block().xtea_key());
    // The info keeps the key of the newest login, here the second one.
    EXPECT_EQ(QByteArray::fromStdString(m_Logins[1].rsa_block().xtea_key()), m_pInfo->getXteaKey());
}

TEST_F(TLoginProtocolMessageHandlerTest, loginErrorWaitAndAdviceShouldBecomeSignals)
{
    QStringList received;
    QObject::connect(&m_Handler, &TLoginProtocolMessageHandler::gameLoginErrorMessage, &m_Handler,
                     [&](const QString &text) { received << "error:" + text; });
    QObject::connect(&m_Handler, &TLoginProtocolMessageHandler::gameLoginAdviceMessage, &m_Handler,
                     [&](const QString &text) { received << "advice:" + text; });
    QObject::connect(&m_Handler, &TLoginProtocolMessageHandler::gameLoginWaitMessage, &m_Handler,
                     [&](const QString &text, velmo::shared::TSeconds wait) {
                         // The wait time arrives as a duration, and count() gives the plain
                         // number: 20 becomes "wait:Too many players:20".
                         received << QStringLiteral("wait:%1:%2").arg(text).arg(wait.count());
                     });
    proto::GameserverMessageLoginError error;
    error.set_message("Wrong password");
    proto::GameserverMessageLoginWait wait;
    wait.set_message("Too many players");
    wait.set_wait_time(20);
    proto::GameserverMessageLoginAdvice advice;
    advice.set_message("Café closed");

    m_Handler.handleLoginErrorMessage(error);
    m_Handler.handleLoginWaitMessage(wait);
    m_Handler.handleLoginAdviceMessage(advice);
    // One comparison covers the texts, the order and that each message raises just one of the
    // three signals.
    EXPECT_EQ(received, (QStringList{QStringLiteral("error:Wrong password"), QStringLiteral("wait:Too many players:20"),
                                     QStringLiteral("advice:Café closed")}));
}

TEST(TLoginClientOperatingSystemTest, shouldNameMacOsAndLinuxAndTakeEverythingElseForWindows)
{
    // Unknown shares the value of Windows, which is the fallback.
    const std::pair<EOperatingSystemType, proto::EClientOperatingSystem> cases[] = {
        {EOperatingSystemType::Windows, proto::EClientOperatingSystem_Windows},
        {EOperatingSystemType::MacOs, proto::EClientOperatingSystem_MacOs},
        {EOperatingSystemType::Linux, proto::EClientOperatingSystem_Linux},
        {EOperatingSystemType::Unknown, proto::EClientOperatingSystem_Windows},
    };
    for (const auto &[system, expected] : cases) {
        // The number of the system is added to a failure, as the loop gives no other hint which
        // row it was.
        EXPECT_EQ(TLoginProtocolMessageHandler::clientOperatingSystemFor(system), expected) << static_cast<int>(system);
    }
}

} // namespace
