#include "TGameserverEncryptedConnection.h"
#include <QLoggingCategory>
#include <QTcpSocket>

namespace velmo::network {
namespace {

Q_LOGGING_CATEGORY(lcConnection, "velmo.network.connection")

constexpr ushort LastLatin1Character = 0xFF;

} // namespace

TGameserverEncryptedConnection::TGameserverEncryptedConnection(std::shared_ptr<QTcpSocket> socket, QObject *parent)
    : QObject(parent), m_pSocket(std::move(socket))
{
    connect(m_pSocket.get(), &QAbstractSocket::connected, this, &TGameserverEncryptedConnection::onConnected);
    connect(m_pSocket.get(), &QAbstractSocket::disconnected, this, &TGameserverEncryptedConnection::disconnected);
    connect(m_pSocket.get(), &QAbstractSocket::errorOccurred, this, &TGameserverEncryptedConnection::onError);
    connect(m_pSocket.get(), &QIODevice::readyRead, this, &TGameserverEncryptedConnection::onReadyRead);
}

TGameserverEncryptedConnection::~TGameserverEncryptedConnection() = default;

std::shared_ptr<QTcpSocket> TGameserverEncryptedConnection::getSocket() const
{
    return m_pSocket;
}

void TGameserverEncryptedConnection::setWorldName(const QString &worldName)
{
    m_WorldName = worldName;
}

QString TGameserverEncryptedConnection::getWorldName() const
{
    return m_WorldName;
}

bool TGameserverEncryptedConnection::isSendableWorldName(const QString &worldName)
{
    // A line break would end the announcement early and let the rest pass for frame bytes;
    // a character beyond Latin-1 would go out as '?' and name another world.
    for (const QChar character : worldName) {
        if (character == QLatin1Char('\r') || character == QLatin1Char('\n') ||
            character.unicode() > LastLatin1Character) {
            return false;
        }
    }
    return true;
}

void TGameserverEncryptedConnection::abandon(const QString &reason)
{
    qCWarning(lcConnection).noquote() << "Game-server connection abandoned:" << reason;
    Q_EMIT error(reason);
    m_pSocket->abort();
}

void TGameserverEncryptedConnection::onConnected()
{
    m_pSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_pSocket->setSocketOption(QAbstractSocket::KeepAliveOption, 0);
    if (!isSendableWorldName(m_WorldName)) {
        abandon(QStringLiteral("The world name cannot be sent to the game server"));
        return;
    }
    // The line goes out before anyone hears of the connection, so that nothing a receiver of
    // connected sends can come ahead of it. Latin-1 rather than the locale's encoding: the
    // server must see the same bytes on every machine.
    m_pSocket->write(m_WorldName.toLatin1() + '\n');
    Q_EMIT connected();
}

void TGameserverEncryptedConnection::onError(QAbstractSocket::SocketError)
{
    Q_EMIT error(m_pSocket->errorString());
}

void TGameserverEncryptedConnection::onReadyRead()
{
    Q_EMIT readyRead();
}

} // namespace velmo::network
