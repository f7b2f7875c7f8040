/*
 * Fetches a picture by key through the image manager and paints it centred in the item. A new key,
 * a new manager or a change of visibility leads to requestImageIfNeeded, which restarts the delay
 * timer and sends a request if one is possible and not already pending. The answer is matched
 * against m_PendingRequest, stops the timer and becomes the current picture. If the timer runs out
 * first, a loading or error picture takes its place until an answer arrives.
 */
#include "TDynamicallyLoadedImageQuickItem.h"
#include <QPainter>
#include "store/TDynamicallyLoadedImageManager.h"
#include "velmoshared/DisplayTexts.h"

namespace velmo::qmlcomponents {

// The error picture is the initial content, shown until an answer or the timer replaces it.
TDynamicallyLoadedImageQuickItem::TDynamicallyLoadedImageQuickItem(QQuickItem *pParent)
    : QQuickPaintedItem(pParent), m_Image(shared::texts::DynamicImageError)
{
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
    m_LoadingDelayTimer.setSingleShot(true);
    m_LoadingDelayTimer.setInterval(LoadingDelayMs);
    // The loading picture must not flash up before the delay has really passed.
    m_LoadingDelayTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_LoadingDelayTimer, &QTimer::timeout, this,
            &TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon);
}

TDynamicallyLoadedImageQuickItem::~TDynamicallyLoadedImageQuickItem() = default;

void TDynamicallyLoadedImageQuickItem::setImageKey(const QString &ImageKey)
{
    if (m_ImageKey == ImageKey) {
        return;
    }
    m_ImageKey = ImageKey;
    Q_EMIT propertyChanged();
    requestImageIfNeeded();
}

QObject *TDynamicallyLoadedImageQuickItem::dynamicallyLoadedImageManager() const
{
    return m_pManager.data();
}

void TDynamicallyLoadedImageQuickItem::setDynamicallyLoadedImageManager(QObject *pManager)
{
    // The old manager is disconnected first, so its late answers no longer reach this item.
    if (m_pManager) {
        disconnect(m_pManager.data(), nullptr, this, nullptr);
    }
    m_pManager = qobject_cast<store::TDynamicallyLoadedImageManager *>(pManager);
    Q_EMIT propertyChanged();
    if (m_pManager) {
        connect(m_pManager.data(), &store::TDynamicallyLoadedImageManager::imageReady, this,
                &TDynamicallyLoadedImageQuickItem::onImageReady);
        connect(m_pManager.data(), &store::TDynamicallyLoadedImageManager::imageDownloadOrDecodingError, this,
                &TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError);
        requestImageIfNeeded();
    }
}

void TDynamicallyLoadedImageQuickItem::requestImageIfNeeded()
{
    // The timer starts even when no request can be sent, so an empty key still ends in the error
    // picture after the delay.
    m_LoadingDelayTimer.start(); // a running timer starts over
    if (m_ImageKey.isEmpty() || !m_pManager || !isVisible()) {
        return;
    }
    // Sizes are cut to whole pixels, so a width of 64.9 is requested as 64.
    const store::TImageRequest request{m_ImageKey, static_cast<int>(width()), static_cast<int>(height())};
    // A pending request without a key or with a side below 1 counts as none, so the next call
    // sends its request even if it is identical. Otherwise an identical request that is still
    // pending is not sent twice.
    const bool pendingUnusable =
        m_PendingRequest.m_ImageKey.isEmpty() || m_PendingRequest.m_Width < 1 || m_PendingRequest.m_Height < 1;
    if (pendingUnusable || m_PendingRequest != request) {
        m_PendingRequest = request;
        m_pManager->requestImage(request);
    }
}

void TDynamicallyLoadedImageQuickItem::onImageReady(store::TImageRequest ImageRequest, QImage Image)
{
    if (ImageRequest != m_PendingRequest) {
        return; // another item's picture, or an older size or key of this one
    }
    // Clearing the pending request makes a repeated answer fail the comparison above, and lets the
    // same key be requested again later.
    m_PendingRequest = {};
    setImage(Image);
    // Without this the timer would still fire and cover the picture that has just arrived with the
    // loading one.
    m_LoadingDelayTimer.stop();
}

void TDynamicallyLoadedImageQuickItem::onImageDownloadOrDecodingError(store::TImageRequest ImageRequest)
{
    if (ImageRequest != m_PendingRequest) {
        return;
    }
    m_PendingRequest = {};
    setImage(QImage(shared::texts::DynamicImageError));
    m_LoadingDelayTimer.stop();
}

void TDynamicallyLoadedImageQuickItem::onLoadingDelayElapsedShowAppropriateIcon()
{
    setImage(QImage(m_ImageKey.isEmpty() ? shared::texts::DynamicImageError : shared::texts::DynamicImageLoading));
}

void TDynamicallyLoadedImageQuickItem::setImage(const QImage &Image)
{
    m_Image = Image;
    // The scaled copy belongs to the previous picture; a null one makes the next paint build it
    // again.
    m_ScaledImage = QImage();
    update();
}

void TDynamicallyLoadedImageQuickItem::itemChange(ItemChange Change, const ItemChangeData &Value)
{
    if (Change == ItemVisibleHasChanged) {
        // This sends the request that was held back while the item was hidden.
        requestImageIfNeeded();
    }
    QQuickPaintedItem::itemChange(Change, Value);
}

void TDynamicallyLoadedImageQuickItem::paint(QPainter *pPainter)
{
    const int width = static_cast<int>(this->width());
    const int height = static_cast<int>(this->height());
    if (width < 1 || height < 1 || m_Image.isNull()) {
        return;
    }
    if (m_ScaledImage.isNull()) {
        // Made once per picture: a later change of the item's size does not scale again.
        m_ScaledImage = m_Image.width() > width || m_Image.height() > height
                            ? m_Image.scaled(width, height, Qt::KeepAspectRatio, Qt::FastTransformation)
                            : m_Image;
    }
    // Centres the picture: one of 100 x 50 in an item of 64 x 64 shrinks to 64 x 32 and is drawn
    // at (0, 16), while one of 32 x 32 keeps its size and is drawn at (16, 16).
    pPainter->drawImage(QPoint((width - m_ScaledImage.width()) / 2, (height - m_ScaledImage.height()) / 2),
                        m_ScaledImage);
}

} // namespace velmo::qmlcomponents
