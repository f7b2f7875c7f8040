#pragma once
#include <QHostAddress>
#include <QTcpSocket>
namespace velmo::testsupport {

/// A port on 127.0.0.1 that refuses every connection for as long as this lives: a socket holds
/// it bound, exclusively, and never listens. A server that is closed once it has a port lets the
/// port go, and a test running beside may take it before the refusal is tried.
class TClosedPort
{
public:
    TClosedPort() { m_Socket.bind(QHostAddress::LocalHost, 0, QAbstractSocket::DontShareAddress); }

    bool isHeld() const { return m_Socket.state() == QAbstractSocket::BoundState && port() != 0; }
    quint16 port() const { return m_Socket.localPort(); }

private:
    QTcpSocket m_Socket;
};

} // namespace velmo::testsupport
