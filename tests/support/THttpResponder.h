#pragma once
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QUrl>
#include <QVector>
class QTcpServer;
class QTcpSocket;
namespace velmo::testsupport {

/// One request as the responder received it.
struct TRecordedRequest
{
    QByteArray m_Method;
    QByteArray m_Path; ///< Path with query, as sent on the request line.
    QMap<QByteArray, QByteArray> m_Headers; ///< Header names in lower case.
    QByteArray m_Body;
};

/// What the responder sends back.
struct TCannedResponse
{
    int m_Status = 200;
    QByteArray m_Body;
    QByteArray m_ContentType = "application/json";
    int m_DelayMs = 0;
};

/// A small HTTP/1.1 server on 127.0.0.1 with an ephemeral port (or the given one; throws
/// std::runtime_error when that one cannot be bound). It records
/// every request and answers each with the next queued response, or the default one when the
/// queue is empty; a slot on requestReceived may still queue the answer to that request.
class THttpResponder : public QObject
{
    Q_OBJECT
public:
    explicit THttpResponder(QObject *parent = nullptr, quint16 port = 0);
    ~THttpResponder() override;

    quint16 port() const;
    QUrl url(const QString &path = QStringLiteral("/")) const;

    void setDefaultResponse(const TCannedResponse &response);
    void enqueueResponse(const TCannedResponse &response);
    /// Answers every request for that path (with query) so, ahead of the queue.
    void setResponseForPath(const QByteArray &path, const TCannedResponse &response);
    /// Further header lines of every response, such as caching headers, as "Name: value".
    void setExtraHeaders(const QList<QByteArray> &headers) { m_ExtraHeaders = headers; }
    const QVector<TRecordedRequest> &requests() const { return m_Requests; }
    /// Requests received and not yet answered.
    int openRequestCount() const { return m_Requests.size() - m_Answered; }
    /// The most requests that were open at one time, counted as they arrive, so a busy
    /// machine that polls late cannot miss the peak.
    int mostOpenRequests() const { return m_MostOpen; }
    /// Runs the event loop until n requests have been answered or the time-out passes.
    bool waitForRequests(int count, int timeoutMs = 5000);

Q_SIGNALS:
    void requestReceived();

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    void respond(QTcpSocket *socket, const TCannedResponse &response);

    QTcpServer *m_pServer = nullptr;
    QMap<QTcpSocket *, QByteArray> m_Pending;
    QVector<TRecordedRequest> m_Requests;
    QList<TCannedResponse> m_Queue;
    QMap<QByteArray, TCannedResponse> m_ByPath;
    QList<QByteArray> m_ExtraHeaders;
    TCannedResponse m_Default;
    int m_Answered = 0;
    int m_MostOpen = 0;
};

} // namespace velmo::testsupport
