/*
 * Turns image requests into decoded pictures in two steps, a download through the pool and a
 * decode by the decompressor. requestImage enters the request in m_PendingDownloads under its URL;
 * a finished download moves it to m_PendingDecodings under the URL's text, and the finished decode
 * takes it out again and emits imageReady. A failure at either step removes the entry and emits
 * the error signal instead. The two maps tie an answer to its request, so an answer without an
 * entry is ignored.
 */
#include "TDynamicallyLoadedImageManager.h"
#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include "shared/QNetworkAccessManagerWrapper.h"
#include "shared/TDownloadPool.h"
#include "shared/TReadOnlyMemoryBlob.h"
#include "sprites/TSpritesheetDecompressorSynchronous.h"

namespace velmo::store {
namespace {

const int s_ImageRequestMetaType = qRegisterMetaType<TImageRequest>("velmo::store::TImageRequest");

// The height is no part of a picture's URL, so a 32 x 64 request would share the URL of the 32 x
// 32 one and be merged with it. Admitting only these two squares keeps one size to a URL; the
// default size of -1 x -1 fails here too.
bool isServedSize(const TImageRequest &Request)
{
    return (Request.m_Width == 32 && Request.m_Height == 32) || (Request.m_Width == 64 && Request.m_Height == 64);
}

/// The picture formats an image server sends; the bytes come from outside, so no other of
/// Qt's image readers gets to parse them.
bool isWebPictureFormat(const QByteArray &Data)
{
    QBuffer buffer;
    buffer.setData(Data);
    buffer.open(QIODevice::ReadOnly);
    // Recognised from the data itself; the name is empty when no reader knows the format, and then
    // matches nothing below.
    const QByteArray format = QImageReader::imageFormat(&buffer).toLower();
    return format == "png" || format == "jpeg" || format == "jpg" || format == "gif" || format == "bmp" ||
           format == "webp";
}

} // namespace

TDynamicallyLoadedImageManager::TDynamicallyLoadedImageManager(
    std::shared_ptr<shared::TDownloadPool> pDownloadPool,
    std::shared_ptr<sprites::TSpritesheetDecompressor> pDecompressor, QObject *pParent)
    : QObject(pParent), m_pDownloadPool(std::move(pDownloadPool)), m_pDecompressor(std::move(pDecompressor))
{
    Q_UNUSED(s_ImageRequestMetaType)
    sprites::registerSpritesheetMetaTypes();
    connect(m_pDownloadPool.get(), &shared::TDownloadPool::success, this,
            &TDynamicallyLoadedImageManager::onDownloadSuccess);
    connect(m_pDownloadPool.get(), &shared::TDownloadPool::failed, this,
            &TDynamicallyLoadedImageManager::onDownloadError);
    connect(m_pDecompressor.get(), &sprites::TSpritesheetDecompressor::decompressingSpritesheetFinished, this,
            &TDynamicallyLoadedImageManager::onImageDecompressionFinished);
}

TDynamicallyLoadedImageManager::~TDynamicallyLoadedImageManager() = default;

void TDynamicallyLoadedImageManager::setCacheDirectory(const QDir &Directory)
{
    // The cache names its files after a hash of the URL, so no server-given name reaches the
    // file system; the access manager takes ownership of it.
    auto *cache = new QNetworkDiskCache;
    // Qt's disk cache stores nothing until it has a directory.
    cache->setCacheDirectory(Directory.absolutePath());
    cache->setMaximumCacheSize(MaximumCacheSize);
    m_pDownloadPool->setCache(cache);
}

void TDynamicallyLoadedImageManager::setBaseUrl(const QUrl &BaseUrl)
{
    m_BaseUrl = BaseUrl;
}

void TDynamicallyLoadedImageManager::requestImage(const TImageRequest &Request)
{
    // A refused size becomes an invalid URL, so the one check below covers the size, the base and
    // the key.
    const QUrl url = isServedSize(Request) ? Request.toUrl(m_BaseUrl) : QUrl();
    if (!url.isValid()) {
        Q_EMIT imageDownloadOrDecodingError(Request);
        return;
    }
    if (m_PendingDownloads.count(url) != 0 || m_PendingDecodings.count(url.toString()) != 0) {
        return; // the answer to the first request reaches every view
    }
    // Entered before the download starts, so that even an immediate answer finds it.
    m_PendingDownloads.emplace(url, Request);
    m_pDownloadPool->download(url);
}

void TDynamicallyLoadedImageManager::onDownloadSuccess(QUrl Url, QByteArray ImageData)
{
    const auto pending = m_PendingDownloads.find(Url);
    if (pending == m_PendingDownloads.end()) {
        return;
    }
    const TImageRequest request = pending->second;
    // Removed before a signal goes out, so a slot that asks for the same picture again starts a
    // new download instead of being taken for a duplicate. The request is copied first because
    // erasing destroys the entry.
    m_PendingDownloads.erase(pending);
    if (ImageData.isEmpty() || !isWebPictureFormat(ImageData)) {
        Q_EMIT imageDownloadOrDecodingError(request);
        return;
    }
    const QString identifier = Url.toString();
    // A synchronous decoder answers inside the call below, so the entry has to exist first. Its
    // key is the URL's toString(), the same form the duplicate check in requestImage looks up.
    m_PendingDecodings[identifier] = request;
    m_pDecompressor->decompressSpritesheet(identifier, std::make_shared<shared::TReadOnlyMemoryBlob>(ImageData));
}

void TDynamicallyLoadedImageManager::onDownloadError(QUrl Url, QNetworkReply::NetworkError ErrorCode,
                                                     QString ErrorString)
{
    Q_UNUSED(ErrorCode)
    Q_UNUSED(ErrorString)
    const auto pending = m_PendingDownloads.find(Url);
    if (pending == m_PendingDownloads.end()) {
        return;
    }
    const TImageRequest request = pending->second;
    m_PendingDownloads.erase(pending);
    Q_EMIT imageDownloadOrDecodingError(request);
}

void TDynamicallyLoadedImageManager::onImageDecompressionFinished(sprites::TSpritesheetID FullImageUrl,
                                                                  sprites::TSpritesheetPointer pImagePointer)
{
    const auto pending = m_PendingDecodings.find(FullImageUrl);
    if (pending == m_PendingDecodings.end()) {
        return;
    }
    const TImageRequest request = pending->second;
    m_PendingDecodings.erase(pending);
    if (!pImagePointer || pImagePointer->isNull()) {
        Q_EMIT imageDownloadOrDecodingError(request);
    } else {
        // A deep copy, so the receivers' image shares no pixels with the decoder's.
        Q_EMIT imageReady(request, pImagePointer->copy());
    }
}

std::shared_ptr<TDynamicallyLoadedImageManager> createDynamicallyLoadedImageManager()
{
    auto decompressor =
        std::make_shared<sprites::TSpritesheetDecompressorSynchronous>(TDynamicallyLoadedImageManager::MaximumImageFileBytes);
    auto pool = std::make_shared<shared::TDownloadPool>(
        TDynamicallyLoadedImageManager::MaximumParallelDownloads,
        std::make_shared<shared::QNetworkAccessManagerWrapper>(std::make_shared<QNetworkAccessManager>()));
    return std::make_shared<TDynamicallyLoadedImageManager>(pool, decompressor);
}

} // namespace velmo::store
