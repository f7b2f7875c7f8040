/*
 * Draws one sprite through the scene graph. The setters run on the GUI side and store state, and a
 * new sprite or filter mode also schedules a repaint; updatePaintNode() later fetches the texture
 * from the provider, places it with spriteTargetRect() and reuses its node from frame to frame.
 * The item shares ownership of the texture that its node points at, so the two must be replaced in
 * a fixed order.
 */
#include "qmlcomponents/TAppearanceInstanceSpriteViewerQuickItem.h"
#include <cmath>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QTimer>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"

namespace velmo::qmlcomponents {

TAppearanceInstanceSpriteViewerQuickItem::TAppearanceInstanceSpriteViewerQuickItem(QQuickItem *parent)
    : QQuickItem(parent)
{
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
}

TAppearanceInstanceSpriteViewerQuickItem::~TAppearanceInstanceSpriteViewerQuickItem() = default;

void TAppearanceInstanceSpriteViewerQuickItem::setSmoothTextureFiltering(bool Smooth)
{
    m_SmoothTextureFiltering = Smooth;
    scheduleRepaint();
    Q_EMIT smoothTextureFilteringChanged();
}

void TAppearanceInstanceSpriteViewerQuickItem::setAppearanceInstanceSpriteInfo(const QVariant &Value)
{
    // Anything but a wrapper converts to a null one: no picture.
    const auto pWrapper = Value.value<std::shared_ptr<appearances::TAppearanceInstanceSpriteInfoWrapper>>();
    m_pSpriteInfo = pWrapper ? pWrapper->getSpriteInfo() : nullptr;
    scheduleRepaint();
    // Sent on every write, even when one picture merely replaces another.
    Q_EMIT filledChanged();
}

void TAppearanceInstanceSpriteViewerQuickItem::setFixedScaleFactor(int Factor)
{
    if (m_FixedScaleFactor == Factor) {
        return;
    }
    m_FixedScaleFactor = Factor;
    Q_EMIT fixedScaleFactorChanged();
}

void TAppearanceInstanceSpriteViewerQuickItem::scheduleRepaint()
{
    // The update is posted to the event loop. With the item as context, a pending shot is dropped
    // if the item is destroyed first.
    QTimer::singleShot(0, this, [this] { update(); });
}

QRect TAppearanceInstanceSpriteViewerQuickItem::spriteTargetRect(const QSize &SpriteSize, const QSizeF &ItemSize,
                                                                int FixedScaleFactor)
{
    const int sw = SpriteSize.width();
    const int sh = SpriteSize.height();
    if (sw <= 0 || sh <= 0) {
        return QRect();
    }
    const int wi = static_cast<int>(ItemSize.width());
    const int hi = static_cast<int>(ItemSize.height());
    int tw = wi;
    int th = hi;
    // Finds the largest whole factor that fits: a 32 by 32 sprite with factor 4 in a 100 by 100
    // item fails at 128 and settles on 96. If none fits, or the factor is 0 or less, the box stays
    // the whole item.
    for (int k = FixedScaleFactor; k >= 1; --k) {
        if (sw * k <= wi && sh * k <= hi) {
            tw = sw * k;
            th = sh * k;
            break;
        }
    }
    int dw = sw;
    int dh = sh;
    // Without a fixed factor, a sprite that fits keeps its own size. One of 64 by 32 in a 48 by 48
    // item is reduced to 48 by 24 and lands at (0, 12).
    if (FixedScaleFactor > 0 || sw > tw || sh > th) {
        // Fitted along the longer side; the other side only decides when the result would
        // leave the item.
        if (sw > sh) {
            dw = tw;
            dh = tw * sh / sw;
            // In a 60 by 20 item, a 64 by 32 sprite would first become 60 by 30, which is too
            // tall; fitting the height instead gives 40 by 20.
            if (dh > hi) {
                dh = th;
                dw = th * sw / sh;
            }
        } else {
            dh = th;
            dw = th * sw / sh;
            if (dw > wi) {
                dw = tw;
                dh = tw * sh / sw;
            }
        }
    }
    // Rounding down keeps the sprite on whole pixels; an odd remainder goes to the right and
    // bottom.
    const int x = static_cast<int>(std::floor((ItemSize.width() - dw) * 0.5));
    const int y = static_cast<int>(std::floor((ItemSize.height() - dh) * 0.5));
    return QRect(x, y, dw, dh);
}

QSGNode *TAppearanceInstanceSpriteViewerQuickItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    const QQmlEngine *engine = qmlEngine(this);
    auto *provider = engine ? renderer::TAppearanceInstanceSpriteInfoTextureProvider::fromQmlContext(
                                  engine->rootContext())
                            : nullptr;
    // The node goes before the texture it points at, and the null result tells the scene graph
    // that there is no node left.
    const auto drawNothing = [&] {
        delete oldNode;
        m_pCurrentTexture.reset();
        return nullptr;
    };
    if (!m_pSpriteInfo || !provider) {
        return drawNothing();
    }
    const QRect source = m_pSpriteInfo->getSourceRect();
    const QRect target = spriteTargetRect(source.size(), size(), m_FixedScaleFactor);
    // A sprite without area never gets a texture worth waiting for.
    if (target.isEmpty()) {
        return drawNothing();
    }
    const bool software = window() && window()->rendererInterface() &&
                          window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    // The provider takes infos as the renderer holds them; it never changes one.
    const auto pInfo = std::const_pointer_cast<appearances::IAppearanceInstanceSpriteInfo>(m_pSpriteInfo);
    std::shared_ptr<QSGTexture> pTexture =
        software ? provider->createScaledSpriteTexture(
                       pInfo, m_SmoothTextureFiltering ? Qt::SmoothTransformation : Qt::FastTransformation,
                       SoftwareRendererScale)
                 : provider->textureForSpriteInfo(pInfo);
    if (!pTexture) {
        // Not loaded yet: try again next frame.
        drawNothing();
        update();
        return nullptr;
    }
    // The cast holds because this method creates no other kind of node.
    auto *node = static_cast<QSGSimpleTextureNode *>(oldNode);
    if (!node) {
        node = new QSGSimpleTextureNode();
        node->setFlag(QSGNode::OwnedByParent);
    }
    node->setTexture(pTexture.get());
    node->setRect(target);
    // For a 32 by 32 sprite the source is 128 by 128, starting at the texture's origin.
    if (software) {
        // That texture holds the sprite's rectangle alone.
        node->setSourceRect(
            QRectF(0, 0, source.width() * SoftwareRendererScale, source.height() * SoftwareRendererScale));
    } else {
        // Here the sprite is only a part of the provider's texture.
        node->setSourceRect(source);
    }
    node->setFiltering(m_SmoothTextureFiltering ? QSGTexture::Linear : QSGTexture::Nearest);
    // Only now may the previous texture be released, since the node already points at the new one.
    m_pCurrentTexture = std::move(pTexture);
    return node;
}

} // namespace velmo::qmlcomponents
