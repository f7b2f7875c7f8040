#pragma once
#include <memory>
#include <QAbstractSocket>
#include <QObject>
#include <QString>
#include <QUrl>
namespace velmo::network {
class TGameserverEncryptedConnection;
}
namespace velmo::authentication {
class TAuthenticationAndEncryptionInfo;
struct TCharacterLoginData;
struct TGameserverLoginRequestData;

/// Opens the connection of one live game session to the chosen character's world: hands the
/// login data to the connection's authentication info, the world name to the connection, and
/// connects the socket. Turns the connection's notifications into its own signals.
class TGameserverLoginProcessController : public QObject
{
    Q_OBJECT
public:
    TGameserverLoginProcessController(std::shared_ptr<network::TGameserverEncryptedConnection> connection,
                                      std::shared_ptr<TAuthenticationAndEncryptionInfo> authenticationInfo);
    ~TGameserverLoginProcessController() override;

    /// An address or world that cannot be used is reported through connectionError, and no
    /// connection is attempted.
    void requestGameserverLogin(const TGameserverLoginRequestData &request);
    /// The password of the current request; empty before the first.
    QString getPassword() const;

    /// "tcp://address:port" as a URL; invalid unless it names just a host and a port from 1 to
    /// 65535.
    static QUrl gameserverUrl(const TCharacterLoginData &character);

Q_SIGNALS:
    void connected();
    void disconnected();
    void connectionError(const QString &SocketErrorDescription);

private Q_SLOTS:
    void onGameserverEncryptedConnectionConnected();
    void onGameserverEncryptedConnectionDisconnected();
    void onGameserverEncryptedConnectionSocketStateChanged(QAbstractSocket::SocketState SocketState);

private:
    std::shared_ptr<network::TGameserverEncryptedConnection> m_pConnection;
    std::shared_ptr<TGameserverLoginRequestData> m_pCurrentRequest;
    std::shared_ptr<TAuthenticationAndEncryptionInfo> m_pAuthenticationInfo;
};

} // namespace velmo::authentication
