/*
 * Relays a network reply's signals and reads, with a neutral result from each getter when there is
 * no reply.
 */
#include "QNetworkReplyWrapper.h"

namespace velmo::shared {

QNetworkReplyWrapper::QNetworkReplyWrapper(QNetworkReply *reply) : QObject(reply), m_pReply(reply)
{
    if (m_pReply) {
        connect(m_pReply, &QNetworkReply::errorOccurred, this, &QNetworkReplyWrapper::error);
        connect(m_pReply, &QNetworkReply::finished, this, &QNetworkReplyWrapper::finished);
        // The expected total, the second argument, is dropped; listeners get only the bytes
        // received so far.
        connect(m_pReply, &QNetworkReply::downloadProgress, this,
                [this](qint64 received, qint64) { Q_EMIT progress(received); });
    }
}

QNetworkReply::NetworkError QNetworkReplyWrapper::getError() const
{
    // Without a reply this is NoError too, so the value alone does not prove that a request was
    // made.
    return m_pReply ? m_pReply->error() : QNetworkReply::NoError;
}

QString QNetworkReplyWrapper::getErrorString() const
{
    return m_pReply ? m_pReply->errorString() : QString();
}

QByteArray QNetworkReplyWrapper::readAll()
{
    // Reading consumes the data: a second call returns only what has arrived since.
    return m_pReply ? m_pReply->readAll() : QByteArray();
}

QUrl QNetworkReplyWrapper::getUrl() const
{
    return m_pReply ? m_pReply->request().url() : QUrl();
}

} // namespace velmo::shared
