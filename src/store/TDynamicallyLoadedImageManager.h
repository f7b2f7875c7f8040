#pragma once
#include <map>
#include <memory>
#include <QByteArray>
#include <QImage>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>
#include "sprites/SpritesheetTypes.h"
#include "store/TImageRequest.h"
class QDir;
namespace velmo::shared {
class TDownloadPool;
}
namespace velmo::sprites {
class TSpritesheetDecompressor;
}
namespace velmo::store {

/// Fetches the store's pictures from the image server that the game server names, through a
/// disk cache, and decodes them. Every answer is broadcast with the request as it was given;
/// each view picks out its own. Equal requests in flight share one download.
class TDynamicallyLoadedImageManager : public QObject
{
    Q_OBJECT
public:
    /// Most store pictures downloaded at the same time, in a pool of the manager's own.
    static constexpr int MaximumParallelDownloads = 6;
    /// Most bytes in the disk cache of the store pictures.
    static constexpr qint64 MaximumCacheSize = 10 * 1024 * 1024;
    /// The bound the store's decompressor holds its pictures to: 32 x 32 or 64 x 64 pixels, 16 KiB
    /// as 32-bit pixels without compression, in the web formats the manager takes; a wide margin
    /// over that. The pictures reach it as the downloaded bytes themselves, never as a packed
    /// blob that would be unpacked, so no decode of a picture can take long.
    static constexpr quint32 MaximumImageFileBytes = 256 * 1024;

    TDynamicallyLoadedImageManager(std::shared_ptr<shared::TDownloadPool> pDownloadPool,
                                   std::shared_ptr<sprites::TSpritesheetDecompressor> pDecompressor,
                                   QObject *pParent = nullptr);
    ~TDynamicallyLoadedImageManager() override;

    /// Every later download goes through a disk cache in that directory.
    void setCacheDirectory(const QDir &Directory);
    /// The image server's address from the game server's login answer.
    void setBaseUrl(const QUrl &BaseUrl);
    /// Answers later by imageReady or imageDownloadOrDecodingError; at once by the latter when
    /// there is no usable base URL yet, the size is not 32 x 32 or 64 x 64, or the key is refused.
    void requestImage(const velmo::store::TImageRequest &Request);

Q_SIGNALS:
    void imageReady(velmo::store::TImageRequest ImageRequest, QImage Image);
    void imageDownloadOrDecodingError(velmo::store::TImageRequest ImageRequest);

private Q_SLOTS:
    void onDownloadSuccess(QUrl Url, QByteArray ImageData);
    void onDownloadError(QUrl Url, QNetworkReply::NetworkError ErrorCode, QString ErrorString);
    void onImageDecompressionFinished(velmo::sprites::TSpritesheetID FullImageUrl,
                                      velmo::sprites::TSpritesheetPointer pImagePointer);

private:
    std::shared_ptr<shared::TDownloadPool> m_pDownloadPool;
    std::shared_ptr<sprites::TSpritesheetDecompressor> m_pDecompressor;
    QUrl m_BaseUrl;
    std::map<QUrl, TImageRequest> m_PendingDownloads;
    std::map<QString, TImageRequest> m_PendingDecodings;
};

/// The manager as the client runs it: a synchronous decoder, and a pool of at most six
/// downloads over an access manager of its own, apart from the client's other downloads.
std::shared_ptr<TDynamicallyLoadedImageManager> createDynamicallyLoadedImageManager();

} // namespace velmo::store
