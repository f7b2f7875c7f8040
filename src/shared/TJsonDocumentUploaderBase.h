#pragma once
#include <memory>
#include <QByteArray>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>
namespace velmo::shared {
class TJsonDocumentHttpPostSender;

/// Base of the web-service uploaders: posts a document and turns the raw answer into success
/// or failure. A service refuses a request by answering a non-zero "errorCode" with an
/// "errorMessage"; any other valid JSON answer is a success.
class TJsonDocumentUploaderBase : public QObject
{
    Q_OBJECT
public:
    explicit TJsonDocumentUploaderBase(std::shared_ptr<TJsonDocumentHttpPostSender> sender, QObject *parent = nullptr);
    ~TJsonDocumentUploaderBase() override;

    virtual void upload(const QUrl &url, const QJsonDocument &document);

    /// Of the last answer: the network error text, the parser's error text or the service's
    /// "errorMessage"; empty after a success.
    QString getLastErrorMessage() const { return m_LastErrorMessage; }
    /// The service's "errorCode" of the last answer; 0 for success and for network or parse errors.
    int getLastErrorCode() const { return m_LastErrorCode; }

Q_SIGNALS:
    /// The document is empty after network and parse errors.
    void finished(bool UploadSuccessful, QJsonDocument ReplyFromServer);

private:
    void onFinished(QNetworkReply::NetworkError NetworkErrorCode, const QString &NetworkErrorString,
                    const QByteArray &ReplyFromServer);

    std::shared_ptr<TJsonDocumentHttpPostSender> m_pSender;
    QString m_LastErrorMessage;
    int m_LastErrorCode = 0;
};

} // namespace velmo::shared
