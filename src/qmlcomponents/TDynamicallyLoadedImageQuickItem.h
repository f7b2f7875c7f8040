#pragma once
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QTimer>
#include "store/TImageRequest.h"
namespace velmo::store {
class TDynamicallyLoadedImageManager;
}
namespace velmo::qmlcomponents {

/// Shows one store picture, fetched by key at the item's own size through the store's image
/// manager: centred and shrunk to fit, never enlarged. A loading picture replaces it when the
/// answer takes longer than the delay, the error picture shows when none comes.
class TDynamicallyLoadedImageQuickItem : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QString imageKey READ imageKey WRITE setImageKey NOTIFY propertyChanged)
    /// Where pictures are requested; anything but a store image manager counts as none.
    Q_PROPERTY(QObject *dynamicallyLoadedImageManager READ dynamicallyLoadedImageManager WRITE
                   setDynamicallyLoadedImageManager NOTIFY propertyChanged)
public:
    /// How long an unanswered request may take before the loading picture shows.
    static constexpr int LoadingDelayMs = 250;

    explicit TDynamicallyLoadedImageQuickItem(QQuickItem *pParent = nullptr);
    ~TDynamicallyLoadedImageQuickItem() override;

    QString imageKey() const { return m_ImageKey; }
    void setImageKey(const QString &ImageKey);
    QObject *dynamicallyLoadedImageManager() const;
    void setDynamicallyLoadedImageManager(QObject *pManager);
    /// The picture being shown: the store picture, the loading or the error picture.
    const QImage &image() const { return m_Image; }

    void paint(QPainter *pPainter) override;

Q_SIGNALS:
    void propertyChanged();

private Q_SLOTS:
    void onImageReady(velmo::store::TImageRequest ImageRequest, QImage Image);
    void onImageDownloadOrDecodingError(velmo::store::TImageRequest ImageRequest);
    void onLoadingDelayElapsedShowAppropriateIcon();

protected:
    void itemChange(ItemChange Change, const ItemChangeData &Value) override;

private:
    void requestImageIfNeeded();
    void setImage(const QImage &Image);

    QPointer<store::TDynamicallyLoadedImageManager> m_pManager;
    QString m_ImageKey;
    store::TImageRequest m_PendingRequest;
    QTimer m_LoadingDelayTimer;
    QImage m_Image;
    QImage m_ScaledImage;
};

} // namespace velmo::qmlcomponents
