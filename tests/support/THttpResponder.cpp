/*
 * Serves canned HTTP answers on the loopback interface from the test's own event loop. Each socket
 * has a buffer that collects bytes until a whole request is there; the request is then recorded
 * and announced, and its answer is chosen and sent at once or after a delay. Every answer closes
 * its connection. Nothing is accepted or answered unless the event loop runs, which
 * waitForRequests sees to.
 */
#include "THttpResponder.h"
#include <algorithm>
#include <stdexcept>
#include <string>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include "TEventLoop.h"

namespace velmo::testsupport {

THttpResponder::THttpResponder(QObject *parent, quint16 port) : QObject(parent), m_pServer(new QTcpServer(this))
{
    // Port 0 lets the system pick a free port, so port() and url() ask the server for the real
    // one.
    if (!m_pServer->listen(QHostAddress::LocalHost, port)) {
        throw std::runtime_error("the HTTP responder cannot listen on 127.0.0.1 port " + std::to_string(port) + ": " +
                                 m_pServer->errorString().toStdString());
    }
    connect(m_pServer, &QTcpServer::newConnection, this, &THttpResponder::onNewConnection);
}

THttpResponder::~THttpResponder() = default;

quint16 THttpResponder::port() const
{
    return m_pServer->serverPort();
}

QUrl THttpResponder::url(const QString &path) const
{
    // The path is joined directly to the port, so it must begin with a slash. It is filled in
    // last, so a "%20" inside it is not taken for a place marker.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void THttpResponder::setDefaultResponse(const TCannedResponse &response)
{
    m_Default = response;
}

void THttpResponder::enqueueResponse(const TCannedResponse &response)
{
    m_Queue.append(response);
}

void THttpResponder::setResponseForPath(const QByteArray &path, const TCannedResponse &response)
{
    m_ByPath.insert(path, response);
}

bool THttpResponder::waitForRequests(int count, int timeoutMs)
{
    // The count runs from construction, not from this call: after 2 answers, waiting for 1 more
    // means passing 3.
    return waitUntil([&] { return m_Answered >= count; }, timeoutMs);
}

void THttpResponder::onNewConnection()
{
    // One signal may stand for several waiting connections, so the loop takes them all.
    while (QTcpSocket *socket = m_pServer->nextPendingConnection()) {
        m_Pending.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            m_Pending.remove(socket);
            // The socket is still emitting its signal here, so its deletion has to wait for the
            // event loop.
            socket->deleteLater();
        });
    }
}

void THttpResponder::onReadyRead(QTcpSocket *socket)
{
    QByteArray &buffer = m_Pending[socket];
    buffer += socket->readAll();
    // Until the request is complete nothing leaves the buffer, so each new chunk parses it again
    // from the start.
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        return;
    }
    TRecordedRequest request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.m_Method = requestLine.value(0);
    request.m_Path = requestLine.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines[i].indexOf(':');
        if (colon > 0) {
            request.m_Headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
        }
    }
    const int contentLength = request.m_Headers.value("content-length", "0").toInt();
    // With headerEnd 38 and a content length of 3, 43 buffered bytes hold 1 body byte and wait; 45
    // bytes are enough.
    if (buffer.size() - headerEnd - 4 < contentLength) {
        return; // body still on its way
    }
    request.m_Body = buffer.mid(headerEnd + 4, contentLength);
    buffer.remove(0, headerEnd + 4 + contentLength);
    m_Requests.append(request);
    m_MostOpen = std::max(m_MostOpen, openRequestCount());
    Q_EMIT requestReceived();

    // Chosen after the signal, so slots can still affect it. A path match leaves the queue
    // untouched.
    const TCannedResponse response = m_ByPath.contains(request.m_Path) ? m_ByPath.value(request.m_Path)
                                     : m_Queue.isEmpty()                  ? m_Default
                                                                          : m_Queue.takeFirst();
    if (response.m_DelayMs > 0) {
        // The socket is the timer's context, so a delayed answer is dropped if the socket is
        // destroyed first.
        QTimer::singleShot(response.m_DelayMs, socket, [this, socket, response] { respond(socket, response); });
    } else {
        respond(socket, response);
    }
}

void THttpResponder::respond(QTcpSocket *socket, const TCannedResponse &response)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.m_Status) + " Status\r\n";
    head += "Content-Type: " + response.m_ContentType + "\r\n";
    head += "Content-Length: " + QByteArray::number(response.m_Body.size()) + "\r\n";
    for (const QByteArray &header : m_ExtraHeaders) {
        head += header + "\r\n";
    }
    head += "Connection: close\r\n\r\n";
    socket->write(head + response.m_Body);
    socket->flush();
    // Qt sends what is still waiting to be written before it closes the connection.
    socket->disconnectFromHost();
    ++m_Answered;
}

} // namespace velmo::testsupport
