/*
 * Paints numbers over the map by drawing each text into an image, keeping it as a texture and
 * placing one textured node per number. A session must be set first, since it supplies the
 * entries, the volume to draw, the camera and the field elevations. Each paint throws the old node
 * tree away, looks textures up by text, font and colour or makes them, and finally drops those it
 * did not use. The cache outlives the nodes, so a node merely borrows its texture.
 */
#include "TNumericalEffectOverlayQuickItem.h"
#include <cmath>
#include <unordered_set>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/WorldMapConstants.h"
#include "renderer/TNumericalEffectRenderProvider.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "game/IGameSession.h"

namespace velmo::worldmap {

namespace {

/// The first number of a field is centred on this point of the field, in sub-fields.
constexpr qint32 AnchorX = 16;
constexpr qint32 AnchorY = 8;
constexpr qreal OutlineWidth = 2;

/// Moves a span of Size starting at Start inside [0, Limit): first off the low edge, then off
/// the high one, so a span larger than the limit ends flush with its high edge.
qreal keepInside(qreal Start, qreal Size, qreal Limit)
{
    // With a limit of 800, a span of 30 starting at 790 moves to 770; with a limit of 40, a span
    // of 50 starting at 0 ends at -10.
    if (Start < 0)
        Start = 0;
    if (Start + Size > Limit)
        Start = Limit - Size;
    return Start;
}

} // namespace

// Alpha is left out of the hash although equality compares it: colours that differ only in alpha
// share a hash value and are told apart by operator==.
size_t TNumericalEffectOverlayQuickItem::TTextTextureKeyHash::operator()(const TTextTextureKey &Key) const
{
    const auto component = [](int value) { return static_cast<quint32>(value); };
    return (qHash(Key.m_Text) * 31U) ^ (component(Key.m_Color.blue()) * 97U) ^ (component(Key.m_Color.green()) * 89U) ^
           (component(Key.m_Color.red()) * 83U) ^ (qHash(Key.m_Font) * 17U);
}

TNumericalEffectOverlayQuickItem::TNumericalEffectOverlayQuickItem(QQuickItem *parent)
    : QQuickItem(parent), m_TextTextures(8)
{
    m_TextTextures.max_load_factor(1.0F);
    setFlag(ItemHasContents);
}

TNumericalEffectOverlayQuickItem::~TNumericalEffectOverlayQuickItem() = default;

void TNumericalEffectOverlayQuickItem::invalidateSceneGraph()
{
    // Released now, their deletion is queued before the atlas's: later, from the destructor, a
    // texture would give its area back to an atlas that is gone.
    m_TextTextures.clear();
}

void TNumericalEffectOverlayQuickItem::setGameSession(std::shared_ptr<game::IGameSession> pSession)
{
    m_pRenderProvider = pSession ? pSession->getNumericalEffectRenderProvider() : nullptr;
    m_pRenderVolumeProvider = pSession ? pSession->getRenderVolumeProvider() : nullptr;
    m_pCamera = pSession ? pSession->getWorldMapCamera() : nullptr;
    m_pWorldMapStorage = pSession ? pSession->getWorldMapStorage() : nullptr;
    // updatePaintNode tests this flag alone before it uses the four pointers, so it must be worked
    // out again whenever one of them changes.
    m_Ready = m_pRenderProvider && m_pRenderVolumeProvider && m_pCamera && m_pWorldMapStorage;
}

void TNumericalEffectOverlayQuickItem::geometryChanged(const QRectF &NewGeometry, const QRectF &OldGeometry)
{
    QQuickItem::geometryChanged(NewGeometry, OldGeometry);
    // The numbers are kept inside width() and height(), so a new size calls for a new paint.
    update();
}

std::shared_ptr<QSGTexture> TNumericalEffectOverlayQuickItem::createTextTexture(const TTextTextureKey &Key) const
{
    QPainterPath text;
    text.addText(0, 0, Key.m_Font, Key.m_Text);
    QPainterPathStroker stroker;
    stroker.setWidth(OutlineWidth);
    QPainterPath outline = stroker.createStroke(text);
    const QRectF bounds = outline.controlPointRect();
    // Text drawn from the baseline at (0, 0) reaches into negative y. Both paths move by the same
    // offset, which brings the outline's corner to the image's origin and keeps the letters
    // centred in their outline.
    text.translate(-bounds.topLeft());
    outline.translate(-bounds.topLeft());

    QImage image(static_cast<int>(std::ceil(bounds.width())), static_cast<int>(std::ceil(bounds.height())),
                 QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        // The inner scope ends the painter before the image is handed over as a texture.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The stroke runs along the letter edges, one pixel to each side; filling the text second
        // covers the inner half.
        painter.fillPath(outline, Qt::black);
        painter.fillPath(text, Key.m_Color);
    }
    QSGTexture *pTexture = window()->createTextureFromImage(
        image, QQuickWindow::CreateTextureOptions(QQuickWindow::TextureHasAlphaChannel) | QQuickWindow::TextureCanUseAtlas);
    // A shared pointer with its own deleter calls it even for a null pointer, hence the test.
    return std::shared_ptr<QSGTexture>(pTexture, [](QSGTexture *pDead) {
        if (pDead)
            pDead->deleteLater();
    });
}

QSGNode *TNumericalEffectOverlayQuickItem::updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *)
{
    delete pOldNode;
    if (!m_Ready || !window()) {
        return nullptr;
    }
    auto *pRoot = new QSGNode;
    // Whatever is not drawn in this paint loses its texture at the end.
    std::unordered_set<TTextTextureKey, TTextTextureKeyHash> undrawn;
    // These are copies of the keys, so erasing from the cache at the end does not disturb the loop
    // over them.
    for (const auto &cached : m_TextTextures)
        undrawn.insert(cached.first);

    const QFont font = m_pRenderProvider->getFont();
    const QFontMetrics metrics(font);
    const auto fields = m_pRenderProvider->getEntriesToRender(m_pRenderVolumeProvider->getRenderVolume(),
                                                              m_pRenderVolumeProvider->getPlayerFloor());
    for (const auto &[coordinate, entries] : fields) {
        if (entries.empty()) {
            continue;
        }
        const qint32 elevation = m_pWorldMapStorage->getElevation(coordinate);
        const qint32 floorShift = SubfieldsPerField * coordinate.getZ();
        // Field (100, 100, 7) with elevation 8 gives x = 3200 + 16 - 8 + 224 = 3432 and y = 3200 +
        // 8 - 8 + 224 = 3424.
        const QPoint anchor(coordinate.getX() * SubfieldsPerField + AnchorX - elevation + floorShift,
                            coordinate.getY() * SubfieldsPerField + AnchorY - elevation + floorShift);
        const QPoint screen = m_pCamera->mapWorldToScreen(anchor);
        const QRect first = metrics.tightBoundingRect(entries.front().m_Text);
        // Only the first number is centred; the others are offset from the same start by their own
        // m_X. A box from 1 to 20 at screen x 400 starts at 400 - 1 - 10 = 389.
        const qint32 startX =
            screen.x() - first.left() - static_cast<qint32>(std::trunc((first.right() - first.left() + 1) * 0.5));
        for (const renderer::TNumericalEffectRenderEntry &entry : entries) {
            const TTextTextureKey key{entry.m_Text, font, entry.m_Color};
            auto cached = m_TextTextures.find(key);
            if (cached == m_TextTextures.end()) {
                cached = m_TextTextures.emplace(key, createTextTexture(key)).first;
            } else {
                // A texture made in this paint was never in the set, so only the cached case has
                // to take its key out.
                undrawn.erase(key);
            }
            QSGTexture *pTexture = cached->second.get();
            if (!pTexture) {
                continue;
            }
            const QSizeF size = pTexture->textureSize();
            auto *pNode = new QSGSimpleTextureNode;
            // The cache owns the texture; a node that owned it would delete it along with the next
            // paint's old tree.
            pNode->setOwnsTexture(false);
            pNode->setTexture(pTexture);
            pNode->setRect(keepInside(startX + entry.m_X, size.width(), width()),
                           keepInside(screen.y() + entry.m_Y, size.height(), height()), size.width(), size.height());
            pRoot->appendChildNode(pNode);
        }
    }
    for (const TTextTextureKey &key : undrawn)
        m_TextTextures.erase(key);
    return pRoot;
}

} // namespace velmo::worldmap
