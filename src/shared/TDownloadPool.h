#pragma once
#include <deque>
#include <memory>
#include <QByteArray>
#include <QMap>
#include <QNetworkReply>
#include <QObject>
#include <QUrl>
class QAbstractNetworkCache;
namespace velmo::shared {
class QNetworkAccessManagerWrapper;
class QNetworkReplyWrapper;

/// Downloads URLs by GET with a bound on parallel requests; the rest wait in a queue. A URL is
/// running or queued, never both and never twice; each download ends with exactly one
/// success() or failed().
class TDownloadPool : public QObject
{
    Q_OBJECT
public:
    /// How long one transfer may stall before it fails; a hung server must not hold a slot.
    static constexpr int DefaultTransferTimeoutMs = 30000;

    TDownloadPool(int maxConcurrentDownloads, std::shared_ptr<QNetworkAccessManagerWrapper> manager,
                  QObject *parent = nullptr);

    /// Queues the URL at the back (moving a queued copy); a running URL is left alone.
    virtual void download(const QUrl &url);
    /// Queues the URL at the front.
    virtual void downloadNext(const QUrl &url);
    virtual void setMaxConcurrentDownloads(int maximum);
    virtual int getMaxConcurrentDownloads() const;
    virtual int getNumberOfRunningDownloads() const;
    /// Running plus queued.
    virtual int getNumberOfOpenDownloads() const;
    virtual void setCache(QAbstractNetworkCache *cache);
    void setTransferTimeout(int milliseconds) { m_TransferTimeoutMs = milliseconds; }

Q_SIGNALS:
    void success(QUrl url, QByteArray data);
    void failed(QUrl url, QNetworkReply::NetworkError code, QString errorString);
    void progress(QUrl Url, qlonglong BytesReceivedFromRequest);

private:
    void enqueue(const QUrl &url, bool atFront);
    void startQueuedDownloads();
    void start(const QUrl &url);
    void onError(QNetworkReplyWrapper *reply);
    void onFinished(QNetworkReplyWrapper *reply);

    std::shared_ptr<QNetworkAccessManagerWrapper> m_pManager;
    QMap<QUrl, QNetworkReplyWrapper *> m_Running;
    int m_MaxConcurrentDownloads;
    std::deque<QUrl> m_Queue;
    int m_TransferTimeoutMs = DefaultTransferTimeoutMs;
};

} // namespace velmo::shared
