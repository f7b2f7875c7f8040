#include "TTextureRegionQuickItem.h"
#include <QSGDynamicTexture>
#include <QSGImageNode>
#include <QSGTextureProvider>
#include <QQuickWindow>

namespace velmo::qmlcomponents {
namespace {

/// Holds the image node and keeps it in step with the provider's texture on the render thread,
/// where a layer's texture is drawn and may change its size after the item was synchronised.
class TRegionNode : public QSGNode
{
public:
    explicit TRegionNode(QSGImageNode *pImage) : m_pImage(pImage)
    {
        m_pImage->setFiltering(QSGTexture::Nearest);
        m_pImage->setOwnsTexture(false);
        appendChildNode(m_pImage);
        setFlag(UsePreprocess);
    }

    void setRegion(QSGTextureProvider *pProvider, QSGTexture *pTexture, const QRectF &TextureRect, const QRectF &Rect)
    {
        m_pProvider = pProvider;
        followTexture(pTexture);
        if (m_pImage->sourceRect() != TextureRect) {
            m_pImage->setSourceRect(TextureRect);
        }
        if (m_pImage->rect() != Rect) {
            m_pImage->setRect(Rect);
        }
    }

    void preprocess() override
    {
        QSGTexture *pTexture = m_pProvider ? m_pProvider->texture() : nullptr;
        if (!pTexture) {
            return;
        }
        // A layer draws its item only when asked to; its own node may be culled or blocked.
        if (auto *pDynamic = qobject_cast<QSGDynamicTexture *>(pTexture)) {
            pDynamic->updateTexture();
        }
        followTexture(pTexture);
    }

private:
    /// A layer that grew keeps its texture object; the region's place in it changes all the same.
    void followTexture(QSGTexture *pTexture)
    {
        if (m_pImage->texture() != pTexture || m_TextureSize != pTexture->textureSize()) {
            m_TextureSize = pTexture->textureSize();
            m_pImage->setTexture(pTexture);
        }
    }

    QSGImageNode *m_pImage;
    QPointer<QSGTextureProvider> m_pProvider;
    QSize m_TextureSize;
};

} // namespace

TTextureRegionQuickItem::TTextureRegionQuickItem(QQuickItem *pParent) : QQuickItem(pParent)
{
    setFlag(ItemHasContents);
}

TTextureRegionQuickItem::~TTextureRegionQuickItem() = default;

void TTextureRegionQuickItem::setSource(QQuickItem *pSource)
{
    if (m_pSource != pSource) {
        m_pSource = pSource;
        update();
        Q_EMIT sourceChanged();
    }
}

void TTextureRegionQuickItem::setSourceRect(const QRectF &SourceRect)
{
    if (m_SourceRect != SourceRect) {
        m_SourceRect = SourceRect;
        update();
        Q_EMIT sourceRectChanged();
    }
}

QSGNode *TTextureRegionQuickItem::updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *)
{
    auto *pNode = static_cast<TRegionNode *>(pOldNode);
    // A texture provider may only be asked here, on the render thread.
    QSGTextureProvider *pProvider =
        m_pSource && m_pSource->isTextureProvider() ? m_pSource->textureProvider() : nullptr;
    if (pProvider != m_pConnectedProvider) {
        if (m_pConnectedProvider) {
            disconnect(m_pConnectedProvider, nullptr, this, nullptr);
        }
        m_pConnectedProvider = pProvider;
        if (pProvider) {
            connect(pProvider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update, Qt::QueuedConnection);
        }
    }
    QSGTexture *pTexture = pProvider ? pProvider->texture() : nullptr;
    if (!pTexture || m_SourceRect.isEmpty() || width() <= 0 || height() <= 0) {
        delete pNode;
        return nullptr;
    }
    if (!pNode) {
        pNode = new TRegionNode(window()->createImageNode());
    }
    const qreal ratio = window()->effectiveDevicePixelRatio();
    pNode->setRegion(pProvider, pTexture, QRectF(m_SourceRect.topLeft() * ratio, m_SourceRect.size() * ratio),
                     QRectF(0, 0, width(), height()));
    return pNode;
}

void TTextureRegionQuickItem::releaseResources()
{
    if (m_pConnectedProvider) {
        disconnect(m_pConnectedProvider, nullptr, this, nullptr);
    }
    m_pConnectedProvider.clear();
}

} // namespace velmo::qmlcomponents
