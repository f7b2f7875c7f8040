#pragma once
#include <memory>
#include <QAbstractSocket>
#include <QObject>
#include <QString>
class QTcpSocket;
namespace velmo::network {

/// The TCP connection to one game server. Announces the world as the first line after
/// connecting and turns the socket's notifications into its own four signals.
class TGameserverEncryptedConnection : public QObject
{
    Q_OBJECT
public:
    explicit TGameserverEncryptedConnection(std::shared_ptr<QTcpSocket> socket, QObject *parent = nullptr);
    ~TGameserverEncryptedConnection() override;

    std::shared_ptr<QTcpSocket> getSocket() const;
    /// The world announced in the first line after connecting.
    void setWorldName(const QString &worldName);
    QString getWorldName() const;
    /// The name can go out as one Latin-1 line: no CR or LF and no character beyond Latin-1.
    static bool isSendableWorldName(const QString &worldName);

    /// Gives up a connection whose byte stream can no longer be trusted: logs the reason,
    /// reports it through error and aborts the socket.
    void abandon(const QString &reason);

Q_SIGNALS:
    void connected();
    void disconnected();
    void error(const QString &ErrorDescription);
    void readyRead();

private Q_SLOTS:
    void onConnected();
    void onError(QAbstractSocket::SocketError SocketError);
    void onReadyRead();

private:
    std::shared_ptr<QTcpSocket> m_pSocket;
    QString m_WorldName;
};

} // namespace velmo::network
