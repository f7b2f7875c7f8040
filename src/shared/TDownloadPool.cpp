/*
 * Runs GET requests in parallel up to a limit and keeps the other URLs in a queue. Both ways of
 * adding a URL meet in enqueue(), and startQueuedDownloads() moves URLs from m_Queue to m_Running
 * while slots are free. When a reply ends, onError() or onFinished() takes it out of m_Running,
 * reports the result and starts the next one.
 */
#include "TDownloadPool.h"
#include <algorithm>
#include <QNetworkRequest>
#include "shared/QNetworkAccessManagerWrapper.h"
#include "shared/QNetworkReplyWrapper.h"

namespace velmo::shared {
namespace {
// failed() carries this enum, and Qt can pass it through a queued connection only once the type is
// registered.
const int s_NetworkErrorMetaType = qRegisterMetaType<QNetworkReply::NetworkError>("QNetworkReply::NetworkError");
} // namespace

TDownloadPool::TDownloadPool(int maxConcurrentDownloads, std::shared_ptr<QNetworkAccessManagerWrapper> manager,
                             QObject *parent)
    : QObject(parent), m_pManager(std::move(manager)), m_MaxConcurrentDownloads(maxConcurrentDownloads)
{
    Q_UNUSED(s_NetworkErrorMetaType)
}

void TDownloadPool::download(const QUrl &url)
{
    enqueue(url, false);
}

void TDownloadPool::downloadNext(const QUrl &url)
{
    enqueue(url, true);
}

void TDownloadPool::enqueue(const QUrl &url, bool atFront)
{
    // Removing a queued copy first makes a repeated request a move: with A, B, C waiting,
    // downloadNext(C) gives C, A, B.
    m_Queue.erase(std::remove(m_Queue.begin(), m_Queue.end(), url), m_Queue.end());
    if (!m_Running.contains(url)) {
        if (atFront) {
            m_Queue.push_front(url);
        } else {
            m_Queue.push_back(url);
        }
    }
    startQueuedDownloads();
}

void TDownloadPool::setMaxConcurrentDownloads(int maximum)
{
    // Lowering the limit aborts nothing: with 5 running and a new limit of 2, the next start waits
    // until only 1 is left. Zero or less holds the queue.
    m_MaxConcurrentDownloads = maximum;
    if (maximum > 0) {
        startQueuedDownloads();
    }
}

int TDownloadPool::getMaxConcurrentDownloads() const
{
    return m_MaxConcurrentDownloads;
}

int TDownloadPool::getNumberOfRunningDownloads() const
{
    return m_Running.size();
}

int TDownloadPool::getNumberOfOpenDownloads() const
{
    return m_Running.size() + static_cast<int>(m_Queue.size());
}

void TDownloadPool::setCache(QAbstractNetworkCache *cache)
{
    m_pManager->setCache(cache);
}

void TDownloadPool::startQueuedDownloads()
{
    while (!m_Queue.empty() && getNumberOfRunningDownloads() < getMaxConcurrentDownloads()) {
        // Copied, because pop_front() destroys the element that front() refers to.
        const QUrl url = m_Queue.front();
        m_Queue.pop_front();
        start(url);
    }
}

void TDownloadPool::start(const QUrl &url)
{
    QNetworkRequest request(url);
    // Read at each start, so a changed timeout applies only to downloads started afterwards.
    request.setTransferTimeout(m_TransferTimeoutMs);
    QNetworkReplyWrapper *reply = m_pManager->get(request);
    connect(reply, &QNetworkReplyWrapper::finished, this, [this, reply] { onFinished(reply); });
    connect(reply, &QNetworkReplyWrapper::error, this, [this, reply] { onError(reply); });
    connect(reply, &QNetworkReplyWrapper::progress, this,
            [this, reply](qlonglong received) { Q_EMIT progress(reply->getUrl(), received); });
    // The handlers look the entry up by reply->getUrl(), so the wrapper must report the requested
    // URL or the slot stays taken.
    m_Running.insert(url, reply);
}

void TDownloadPool::onError(QNetworkReplyWrapper *reply)
{
    const QUrl url = reply->getUrl();
    if (m_Running.remove(url) == 0) {
        return;
    }
    Q_EMIT failed(url, reply->getError(), reply->getErrorString());
    startQueuedDownloads();
}

void TDownloadPool::onFinished(QNetworkReplyWrapper *reply)
{
    const QUrl url = reply->getUrl();
    // The reply owns its wrapper; freeing the reply frees both once the signal has returned.
    QObject *owner = reply->getReply() ? static_cast<QObject *>(reply->getReply()) : reply;
    // Scheduled ahead of the early return so that both paths free the reply; it stays readable for
    // the rest of this method.
    owner->deleteLater();
    if (m_Running.remove(url) == 0) {
        return; // the error signal already reported it
    }
    if (reply->getError() != QNetworkReply::NoError) {
        Q_EMIT failed(url, reply->getError(), reply->getErrorString());
    } else {
        Q_EMIT success(url, reply->readAll());
    }
    startQueuedDownloads();
}

} // namespace velmo::shared
