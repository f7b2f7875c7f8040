/*
 * Posts a crash dump and its metadata to a server as one multipart form. sendCrashReport() has
 * buildBody() assemble the parts, hands them to the network manager and returns at once; the
 * upload then runs on the event loop. The manager's finished signal leads to
 * onCrashReportSendingFinished(), which logs a failure and releases the reply.
 */
#include "TCrashReportSender.h"
#include <QDebug>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include "shared/TCrashReportData.h"

namespace velmo::shared {
namespace {

QHttpPart formPart(const QByteArray &contentType, const QByteArray &disposition, const QByteArray &body)
{
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
    part.setBody(body);
    return part;
}

} // namespace

// The manager is a child of the sender and carries the uploads, so the sender must stay alive
// until they have finished.
TCrashReportSender::TCrashReportSender(const QString &dumpPath, std::shared_ptr<TCrashReportData> crashData)
    : m_pNetworkAccessManager(new QNetworkAccessManager(this)),
      m_DumpPath(dumpPath),
      m_pCrashData(std::move(crashData))
{
    connect(m_pNetworkAccessManager, &QNetworkAccessManager::finished, this,
            &TCrashReportSender::onCrashReportSendingFinished);
}

TCrashReportSender::~TCrashReportSender() = default;

QHttpMultiPart *TCrashReportSender::buildBody(const QByteArray &dumpBytes) const
{
    auto *body = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    // The path serves only to name the part; the bytes come from the caller. Percent-encoding
    // keeps quotes and line breaks out of the header: "/tmp/my dump.dmp" gives the name
    // "my%20dump.dmp".
    const QByteArray dumpName = QUrl::toPercentEncoding(QFileInfo(m_DumpPath).fileName());
    body->append(formPart("application/octet-stream",
                          "form-data; name=\"" + dumpName + "\"; filename=\"minidump.dmp\"", dumpBytes));
    // Without crash data the form consists of the dump part alone.
    if (m_pCrashData) {
        for (const auto &[key, value] : m_pCrashData->data()) {
            body->append(formPart("text/plain; charset=utf-8",
                                  "form-data; name=\"" + QUrl::toPercentEncoding(key) + "\"", value.toUtf8()));
        }
    }
    return body;
}

void TCrashReportSender::sendCrashReport(const QByteArray &dumpBytes, const QUrl &crashReportUrl)
{
    QHttpMultiPart *body = buildBody(dumpBytes);
    QNetworkReply *reply = m_pNetworkAccessManager->post(QNetworkRequest(crashReportUrl), body);
    // The reply reads the body while it uploads, so the body lives exactly as long as the
    // reply; a second report can then never free a body still in flight.
    body->setParent(reply);
}

void TCrashReportSender::onCrashReportSendingFinished(QNetworkReply *pServerReply)
{
    if (pServerReply->error() != QNetworkReply::NoError) {
        qCritical().noquote() << "Uploading crash report failed:" << pServerReply->errorString();
    }
    // The reply is still emitting its signal here, so it is deleted later, and the body goes with
    // it as its child.
    pServerReply->deleteLater();
}

} // namespace velmo::shared
