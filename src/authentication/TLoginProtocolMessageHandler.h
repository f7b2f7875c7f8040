#pragma once
#include <memory>
#include <QObject>
#include <QString>
#include "shared/TimeUnits.h"
#include "velmoshared/HardwareIdentity.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::authentication {
class TAuthenticationAndEncryptionInfo;

/// Answers the game server's login challenge with the login message, whose RSA block carries
/// a fresh XTEA key, and switches the connection's encryption on; turns the server's login
/// error, wait and advice messages into signals.
class TLoginProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    explicit TLoginProtocolMessageHandler(std::shared_ptr<TAuthenticationAndEncryptionInfo> authenticationInfo);
    ~TLoginProtocolMessageHandler() override;

    /// Between a challenge and the login success this is false.
    virtual bool isLoggedIn() const;

    /// The operating-system value of the login message.
    static protobuf::protocol::EClientOperatingSystem clientOperatingSystemFor(shared::EOperatingSystemType system);

public Q_SLOTS:
    virtual void buildLoginMessage(const velmo::protobuf::protocol::GameserverMessageLoginChallenge &challenge);
    virtual void handleLoginErrorMessage(const velmo::protobuf::protocol::GameserverMessageLoginError &message);
    virtual void handleLoginWaitMessage(const velmo::protobuf::protocol::GameserverMessageLoginWait &message);
    virtual void handleLoginAdviceMessage(const velmo::protobuf::protocol::GameserverMessageLoginAdvice &message);
    virtual void handleLoginSuccessMessage(const velmo::protobuf::protocol::GameserverMessageLoginSuccess &message);

Q_SIGNALS:
    void sendLoginMessage(const velmo::protobuf::protocol::GameclientMessageLogin &message);
    void gameLoginChallengeMessage();
    void gameLoginErrorMessage(const QString &ErrorMessage);
    void gameLoginWaitMessage(const QString &WaitMessage, velmo::shared::TSeconds WaitSecondsUntilNextTry);
    void gameLoginAdviceMessage(const QString &AdviceMessage);

private:
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
    bool m_LoggedIn = false;
};

} // namespace velmo::authentication
