#include "TJsonDocumentHttpPostSender.h"
#include <QDebug>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include "shared/QNetworkAccessManagerWrapper.h"
#include "shared/QNetworkReplyWrapper.h"

namespace velmo::shared {

TJsonDocumentHttpPostSender::TJsonDocumentHttpPostSender(QObject *parent)
    : TJsonDocumentHttpPostSender(
          std::make_shared<QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()), parent)
{
}

TJsonDocumentHttpPostSender::TJsonDocumentHttpPostSender(std::shared_ptr<QNetworkAccessManagerWrapper> manager,
                                                         QObject *parent)
    : QObject(parent), m_pManager(std::move(manager))
{
    qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
}

TJsonDocumentHttpPostSender::~TJsonDocumentHttpPostSender() = default;

void TJsonDocumentHttpPostSender::send(const QUrl &url, const QJsonDocument &document)
{
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setHeader(QNetworkRequest::ContentDispositionHeader, QByteArrayLiteral("form-data; name=\"metadata\""));
    QNetworkReplyWrapper *reply = m_pManager->post(request, document.toJson(QJsonDocument::Compact));
    // Bound to this reply, not to the manager's finished(): a manager shared with other users
    // must not report their replies as answers to our posts.
    connect(reply, &QNetworkReplyWrapper::finished, this, [this, reply] { onFinished(reply); });
}

void TJsonDocumentHttpPostSender::onFinished(QNetworkReplyWrapper *reply)
{
    try {
        const QByteArray answer = reply->readAll();
        Q_EMIT finished(reply->getError(), reply->getErrorString(), answer);
    } catch (const std::exception &error) {
        qWarning().noquote() << "Handling a web-service answer failed:" << error.what();
    }
    // The wrapper is a child of the reply; a test double has no reply and goes alone.
    if (QNetworkReply *networkReply = reply->getReply()) {
        networkReply->deleteLater();
    } else {
        reply->deleteLater();
    }
}

} // namespace velmo::shared
