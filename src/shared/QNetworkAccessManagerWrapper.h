#pragma once
#include <memory>
#include <QObject>
class QAbstractNetworkCache;
class QByteArray;
class QNetworkAccessManager;
class QNetworkRequest;
namespace velmo::shared {
class QNetworkReplyWrapper;

/// Issues requests through the shared access manager; a seam so tests can replace the network.
class QNetworkAccessManagerWrapper : public QObject
{
    Q_OBJECT
public:
    explicit QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> manager);

    /// A GET; the returned wrapper is owned by its reply.
    virtual QNetworkReplyWrapper *get(const QNetworkRequest &request);
    /// A POST of the body; the returned wrapper is owned by its reply.
    virtual QNetworkReplyWrapper *post(const QNetworkRequest &request, const QByteArray &body);
    /// The manager takes ownership of the cache.
    virtual void setCache(QAbstractNetworkCache *cache);

private:
    std::shared_ptr<QNetworkAccessManager> m_pManager;
};

} // namespace velmo::shared
