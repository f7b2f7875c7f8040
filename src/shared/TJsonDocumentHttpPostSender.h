#pragma once
#include <memory>
#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>
namespace velmo::shared {
class QNetworkAccessManagerWrapper;
class QNetworkReplyWrapper;

/// Posts one JSON document to a web service and reports the raw answer. The body is compact
/// JSON; nothing of it is logged, since login requests carry a password.
class TJsonDocumentHttpPostSender : public QObject
{
    Q_OBJECT
public:
    /// With an access manager of its own, not shared with the rest of the client.
    explicit TJsonDocumentHttpPostSender(QObject *parent = nullptr);
    TJsonDocumentHttpPostSender(std::shared_ptr<QNetworkAccessManagerWrapper> manager, QObject *parent = nullptr);
    ~TJsonDocumentHttpPostSender() override;

    /// Posts without waiting; every post ends in exactly one finished().
    virtual void send(const QUrl &url, const QJsonDocument &document);

Q_SIGNALS:
    void finished(QNetworkReply::NetworkError NetworkErrorCode, QString NetworkErrorString, QByteArray ReplyFromServer);

private:
    void onFinished(QNetworkReplyWrapper *reply);

    std::shared_ptr<QNetworkAccessManagerWrapper> m_pManager;
};

} // namespace velmo::shared
