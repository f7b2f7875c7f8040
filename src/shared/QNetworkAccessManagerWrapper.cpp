/*
 * Passes requests on to the shared QNetworkAccessManager and hands each reply back inside a new
 * wrapper.
 */
#include "QNetworkAccessManagerWrapper.h"
#include <QNetworkAccessManager>
#include "shared/QNetworkReplyWrapper.h"

namespace velmo::shared {

QNetworkAccessManagerWrapper::QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> manager)
    : m_pManager(std::move(manager))
{
}

QNetworkReplyWrapper *QNetworkAccessManagerWrapper::get(const QNetworkRequest &request)
{
    // The bare new needs no matching delete here: the wrapper's constructor makes it a child of
    // the reply, whose deletion takes it along.
    return new QNetworkReplyWrapper(m_pManager->get(request));
}

QNetworkReplyWrapper *QNetworkAccessManagerWrapper::post(const QNetworkRequest &request, const QByteArray &body)
{
    return new QNetworkReplyWrapper(m_pManager->post(request, body));
}

void QNetworkAccessManagerWrapper::setCache(QAbstractNetworkCache *cache)
{
    m_pManager->setCache(cache);
}

} // namespace velmo::shared
