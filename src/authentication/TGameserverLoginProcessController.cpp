/*
 * Starts a game server login and relays what becomes of the connection. requestGameserverLogin
 * keeps a copy of the request, fills the shared authentication info, then checks address and world
 * name before the socket starts to connect. From there on control comes back through the signals
 * wired in the constructor. The kept request also serves getPassword and the log line written on
 * connecting.
 */
#include "TGameserverLoginProcessController.h"
#include <QLoggingCategory>
#include <QTcpSocket>
#include "network/TGameserverEncryptedConnection.h"
#include "authentication/TAuthenticationAndEncryptionInfo.h"
#include "authentication/TGameserverLoginRequestData.h"

namespace velmo::authentication {
namespace {

Q_LOGGING_CATEGORY(lcGameserverLogin, "velmo.authentication.gameserver")

constexpr int HighestPort = 65535;

// Unchecked text, also used for the log, so an address that gameserverUrl rejects can still be
// read there.
QString urlText(const TCharacterLoginData &character)
{
    return QStringLiteral("tcp://%1:%2").arg(character.m_GameserverAddress).arg(character.m_Port);
}

} // namespace

TGameserverLoginProcessController::TGameserverLoginProcessController(
    std::shared_ptr<network::TGameserverEncryptedConnection> connection,
    std::shared_ptr<TAuthenticationAndEncryptionInfo> authenticationInfo)
    : m_pConnection(std::move(connection)), m_pAuthenticationInfo(std::move(authenticationInfo))
{
    using network::TGameserverEncryptedConnection;
    // The connection and its socket must both exist by now, as they are dereferenced here to
    // attach the slots.
    connect(m_pConnection.get(), &TGameserverEncryptedConnection::connected, this,
            &TGameserverLoginProcessController::onGameserverEncryptedConnectionConnected);
    // Signal to signal: an error of the connection leaves through the same connectionError as a
    // request rejected before connecting.
    connect(m_pConnection.get(), &TGameserverEncryptedConnection::error, this,
            &TGameserverLoginProcessController::connectionError);
    connect(m_pConnection.get(), &TGameserverEncryptedConnection::disconnected, this,
            &TGameserverLoginProcessController::onGameserverEncryptedConnectionDisconnected);
    connect(m_pConnection->getSocket().get(), &QAbstractSocket::stateChanged, this,
            &TGameserverLoginProcessController::onGameserverEncryptedConnectionSocketStateChanged);
}

TGameserverLoginProcessController::~TGameserverLoginProcessController() = default;

QUrl TGameserverLoginProcessController::gameserverUrl(const TCharacterLoginData &character)
{
    const QUrl url(urlText(character));
    // The address comes from the login service's answer. Anything beyond a host and a port
    // (a path, a query, user data) means the text changed how it is read, and a missing port
    // would become port 65535 on its way to the socket.
    const bool justHostAndPort = url.isValid() && !url.host().isEmpty() && url.userInfo().isEmpty() &&
                                 url.path().isEmpty() && !url.hasQuery() && !url.hasFragment() && url.port() >= 1 &&
                                 url.port() <= HighestPort;
    return justHostAndPort ? url : QUrl();
}

void TGameserverLoginProcessController::requestGameserverLogin(const TGameserverLoginRequestData &request)
{
    const QUrl url = gameserverUrl(request.m_Character);
    // Replaced even when the checks below fail, so getPassword then answers for the rejected
    // request.
    m_pCurrentRequest = std::make_shared<TGameserverLoginRequestData>(request);
    qCInfo(lcGameserverLogin).noquote() << QStringLiteral("Connection to gameserver %1 requested (Charakter %2)")
                                               .arg(urlText(request.m_Character), request.m_Character.m_CharacterName);

    // Set before the socket connects, because the login message built on the server's challenge
    // takes these three values from the authentication info.
    m_pAuthenticationInfo->setCharacterName(request.m_Character.m_CharacterName);
    m_pAuthenticationInfo->setSessionKey(request.m_Credentials.m_SessionKey);
    m_pAuthenticationInfo->setContentVersion(request.m_ContentVersion);

    // Both rejections emit within this call, so a directly connected receiver runs before
    // requestGameserverLogin returns.
    if (!url.isValid()) {
        Q_EMIT connectionError(QStringLiteral("The game server address \"%1\" with port %2 cannot be used")
                                   .arg(request.m_Character.m_GameserverAddress)
                                   .arg(request.m_Character.m_Port));
        return;
    }
    if (!network::TGameserverEncryptedConnection::isSendableWorldName(request.m_Character.m_WorldName)) {
        Q_EMIT connectionError(QStringLiteral("The world name \"%1\" cannot be sent to the game server")
                                   .arg(request.m_Character.m_WorldName));
        return;
    }
    m_pConnection->setWorldName(request.m_Character.m_WorldName);
    // The cast cannot change the port, since gameserverUrl lets only 1 to 65535 through. The host
    // is handed over percent-decoded because the socket takes a plain name, not URL text.
    m_pConnection->getSocket()->connectToHost(url.host(QUrl::FullyDecoded), static_cast<quint16>(url.port()),
                                              QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
}

QString TGameserverLoginProcessController::getPassword() const
{
    return m_pCurrentRequest ? m_pCurrentRequest->m_Credentials.m_Password : QString();
}

void TGameserverLoginProcessController::onGameserverEncryptedConnectionConnected()
{
    const TCharacterLoginData character = m_pCurrentRequest ? m_pCurrentRequest->m_Character : TCharacterLoginData();
    qCInfo(lcGameserverLogin).noquote() << "Connected to Gameserver" << character.m_GameserverAddress
                                        << character.m_WorldName;
    Q_EMIT connected();
}

void TGameserverLoginProcessController::onGameserverEncryptedConnectionDisconnected()
{
    qCInfo(lcGameserverLogin) << "Disconnected from Gameserver";
    Q_EMIT disconnected();
}

void TGameserverLoginProcessController::onGameserverEncryptedConnectionSocketStateChanged(
    QAbstractSocket::SocketState SocketState)
{
    qCDebug(lcGameserverLogin) << "Socket state changed" << SocketState;
}

} // namespace velmo::authentication
