/*
 * Passes documents to a sender and judges each answer in three stages: network error, JSON parse
 * error, then the service's own error code. The first stage that fails supplies the error message.
 * The outcome is kept for the getters until the next answer and announced through finished().
 */
#include "TJsonDocumentUploaderBase.h"
#include <climits>
#include <QDebug>
#include <QJsonObject>
#include <QJsonParseError>
#include "shared/TJsonDocumentHttpPostSender.h"

namespace velmo::shared {

TJsonDocumentUploaderBase::TJsonDocumentUploaderBase(std::shared_ptr<TJsonDocumentHttpPostSender> sender,
                                                     QObject *parent)
    : QObject(parent), m_pSender(std::move(sender))
{
    if (m_pSender) {
        // The sender's signal does not name its request, so an uploader also receives answers to
        // documents that others post through the same sender.
        connect(m_pSender.get(), &TJsonDocumentHttpPostSender::finished, this, &TJsonDocumentUploaderBase::onFinished);
    }
}

TJsonDocumentUploaderBase::~TJsonDocumentUploaderBase() = default;

void TJsonDocumentUploaderBase::upload(const QUrl &url, const QJsonDocument &document)
{
    // Without a sender only a warning is logged, and finished() is not emitted.
    if (!m_pSender) {
        qWarning() << "No sender to upload a JSON document with";
        return;
    }
    m_pSender->send(url, document);
}

void TJsonDocumentUploaderBase::onFinished(QNetworkReply::NetworkError NetworkErrorCode,
                                           const QString &NetworkErrorString, const QByteArray &ReplyFromServer)
{
    m_LastErrorMessage.clear();
    m_LastErrorCode = 0;
    QJsonDocument answer;
    bool successful = false;
    if (NetworkErrorCode != QNetworkReply::NoError) {
        m_LastErrorMessage = NetworkErrorString;
    } else {
        QJsonParseError parseError;
        answer = QJsonDocument::fromJson(ReplyFromServer, &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            m_LastErrorMessage = parseError.errorString();
            answer = QJsonDocument();
        } else {
            // Read as a number, not through toInt(), so that a fractional or huge code still
            // counts as a refusal instead of reading as 0, a success.
            const double errorCode = answer.object().value(QStringLiteral("errorCode")).toDouble();
            // A missing code reads as 0, and so does an answer whose top level is an array, since
            // object() is then empty.
            if (errorCode != 0) {
                m_LastErrorMessage = answer.object().value(QStringLiteral("errorMessage")).toString();
                // Clamping comes before the cast because converting an out-of-range double to int
                // is undefined; 3000000000 is kept as 2147483647.
                m_LastErrorCode = static_cast<int>(qBound<double>(INT_MIN, errorCode, INT_MAX));
            } else {
                successful = true;
            }
        }
    }
    // Emitted last, so that a slot called directly already finds the message and code of this
    // answer in the getters.
    Q_EMIT finished(successful, answer);
}

} // namespace velmo::shared
