#include "TWorldMapQuickItem.h"
#include <cmath>
#include <optional>
#include <QDateTime>
#include <QElapsedTimer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSGSimpleTextureNode>
#include <QSGTexture>
#include <QSGTransformNode>
#include "appearances/TWorldmapHighlightSpriteInfo.h"
#include "game/IGameSession.h"
#include "qmlcomponents/TWorldMapHighlightShader.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "worldmap/TWorldMapViewport.h"

namespace velmo::worldmap {
namespace {

constexpr qint32 FieldSize = 32;

TWorldMapHighlightMaterial *highlightMaterialOf(const QSGSimpleTextureNode &Node)
{
    return dynamic_cast<TWorldMapHighlightMaterial *>(Node.opaqueMaterial());
}

/// Map pixels to the window's device pixels and back, for putting sprites' edges on whole
/// device pixels.
struct TDevicePixelGrid
{
    QTransform m_ToDevice;
    QTransform m_FromDevice;

    QRectF snapped(const QRect &Rect) const
    {
        const QRectF device = m_ToDevice.mapRect(QRectF(Rect));
        return m_FromDevice.mapRect(QRectF(QPointF(std::round(device.left()), std::round(device.top())),
                                           QPointF(std::round(device.right()), std::round(device.bottom()))));
    }
};

QRectF spriteRect(const TSpriteDrawCommand &Command, const std::optional<TDevicePixelGrid> &Grid)
{
    return Grid ? Grid->snapped(Command.rect()) : QRectF(Command.rect());
}

} // namespace

std::size_t TSpriteDrawCommandNodeKeyHash::operator()(const TSpriteDrawCommand &Command) const
{
    using appearances::combineHash;
    quint32 hash = combineHash(static_cast<quint32>(Command.m_Key), static_cast<quint32>(Command.m_Key >> 32));
    hash = combineHash(hash, static_cast<quint32>(Command.m_X));
    hash = combineHash(hash, static_cast<quint32>(Command.m_Y));
    hash = combineHash(hash, Command.m_Highlighted ? 1u : 0u);
    return combineHash(hash, Command.m_pSpriteInfo ? Command.m_pSpriteInfo->hash() : 0u);
}

bool TSpriteDrawCommandNodeKeyEqual::operator()(const TSpriteDrawCommand &A, const TSpriteDrawCommand &B) const
{
    return A.m_Key == B.m_Key && A.m_X == B.m_X && A.m_Y == B.m_Y && A.m_Highlighted == B.m_Highlighted &&
           appearances::spriteInfosEqual(A.m_pSpriteInfo, B.m_pSpriteInfo);
}

double worldMapHighlightAlpha(qint64 WallClockMilliseconds)
{
    // The inner constants are single-precision values, as the pulse has always been computed.
    const double swing = std::sin(static_cast<double>(WallClockMilliseconds) / 100.0);
    return (swing * static_cast<double>(0.15f) + static_cast<double>(0.65f)) * 0.75;
}

TWorldMapQuickItem::TWorldMapQuickItem(QQuickItem *pParent) : QQuickItem(pParent)
{
    setFlag(ItemHasContents);
    setTransformOrigin(TopLeft);
    m_NodeCache.max_load_factor(1.0f);
    m_NodeCache.rehash(8);
}

TWorldMapQuickItem::~TWorldMapQuickItem()
{
    for (auto &entry : m_NodeCache)
        delete entry.second.m_pNode;
}

void TWorldMapQuickItem::invalidateSceneGraph()
{
    // Released now, the textures' deletion is queued before the atlas's; from the destructor a
    // texture would give its area back to an atlas that is gone.
    for (auto &entry : m_NodeCache) {
        if (QSGNode *pParent = entry.second.m_pNode->parent())
            pParent->removeChildNode(entry.second.m_pNode);
        delete entry.second.m_pNode;
    }
    m_NodeCache.clear();
}

void TWorldMapQuickItem::setGameSession(const std::shared_ptr<game::IGameSession> &pSession)
{
    if (pSession) {
        m_pViewport = pSession->getWorldMapViewport();
        m_pRenderProvider = pSession->getWorldMapRenderProvider();
        m_pCamera = pSession->getWorldMapCamera();
        return;
    }
    m_pViewport.reset();
    m_pRenderProvider.reset();
    m_pCamera.reset();
    m_pTextureProvider = nullptr;
    update();
}

QSGSimpleTextureNode *TWorldMapQuickItem::cachedNode(const TSpriteDrawCommand &Command) const
{
    const auto cached = m_NodeCache.find(Command);
    return cached == m_NodeCache.end() ? nullptr : cached->second.m_pNode;
}

QSGNode *TWorldMapQuickItem::updatePaintNode(QSGNode *pOldNode, UpdatePaintNodeData *)
{
    QElapsedTimer paintTime;
    paintTime.start();
    m_MissedSprites = false;
    QSGNode *pRoot = buildPaintNode(pOldNode);
    const quint32 sprites = static_cast<quint32>(pRoot->childCount());
    const qint64 microseconds = paintTime.nsecsElapsed() / 1000;
    std::lock_guard<std::mutex> lock(m_CountersMutex);
    m_SpritesMinimum = m_Paints == 0 ? sprites : qMin(m_SpritesMinimum, sprites);
    m_SpritesMaximum = m_Paints == 0 ? sprites : qMax(m_SpritesMaximum, sprites);
    m_PaintTimeMinimum = m_Paints == 0 ? microseconds : qMin(m_PaintTimeMinimum, microseconds);
    m_PaintTimeMaximum = m_Paints == 0 ? microseconds : qMax(m_PaintTimeMaximum, microseconds);
    m_SpritesSum += sprites;
    m_PaintTimeSum += microseconds;
    ++m_Paints;
    return pRoot;
}

TWorldMapDrawCounters TWorldMapQuickItem::takeDrawCounters()
{
    std::lock_guard<std::mutex> lock(m_CountersMutex);
    TWorldMapDrawCounters counters;
    if (m_Paints > 0) {
        counters.m_Paints = m_Paints;
        counters.m_SpritesMinimum = m_SpritesMinimum;
        counters.m_SpritesMaximum = m_SpritesMaximum;
        counters.m_SpritesAverage = static_cast<quint32>(m_SpritesSum / m_Paints);
        counters.m_PaintTimeMinimum = m_PaintTimeMinimum;
        counters.m_PaintTimeMaximum = m_PaintTimeMaximum;
        counters.m_PaintTimeAverage = m_PaintTimeSum / m_Paints;
    }
    m_Paints = 0;
    m_SpritesSum = 0;
    m_PaintTimeSum = 0;
    return counters;
}

QSGNode *TWorldMapQuickItem::buildPaintNode(QSGNode *pOldNode)
{
    if (pOldNode && pOldNode->type() != QSGNode::TransformNodeType) {
        delete pOldNode;
        pOldNode = nullptr;
    }
    auto *pRoot = static_cast<QSGTransformNode *>(pOldNode);
    if (!pRoot) {
        pRoot = new QSGTransformNode;
        pRoot->setFlag(QSGNode::OwnedByParent);
    }
    // The cached nodes are not owned by the root: they only lose their parent here.
    pRoot->removeAllChildNodes();

    if (!m_pTextureProvider) {
        if (QQmlEngine *pEngine = qmlEngine(this))
            m_pTextureProvider = renderer::TAppearanceInstanceSpriteInfoTextureProvider::fromQmlContext(pEngine->rootContext());
    }
    if (!m_pRenderProvider || !m_pViewport || !m_pTextureProvider || !m_pCamera)
        return pRoot;

    m_HighlightColour.setAlphaF(worldMapHighlightAlpha(QDateTime::currentMSecsSinceEpoch()));
    const bool softwareRenderer =
        window() && window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;

    const TWorldMapSubfieldCoordinate topLeft = m_pViewport->visibleTopLeft();
    m_pCamera->setViewPosition(static_cast<float>(topLeft.getX() + FieldSize * topLeft.getZ()),
                               static_cast<float>(topLeft.getY() + FieldSize * topLeft.getZ()));
    m_pCamera->updateMatrices();
    pRoot->setMatrix(m_pCamera->getCameraMatrix());

    // Qt's software renderer paints each sprite with an antialiasing painter clipped to what it
    // repaints. Where that is no rectangle (an opaque health bar above cuts a hole into it), the
    // painter blends a stretched sprite's edges that lie between device pixels with what is below
    // them, the black of the map window, and the seams of the fields show as dark lines. A sprite
    // whose edges lie on whole device pixels covers each pixel fully or not at all.
    std::optional<TDevicePixelGrid> grid;
    if (softwareRenderer) {
        const qreal ratio = window()->effectiveDevicePixelRatio();
        const QTransform toDevice = m_pCamera->getCameraMatrix().toTransform() * itemTransform(nullptr, nullptr) *
                                    QTransform::fromScale(ratio, ratio);
        bool invertible = false;
        const QTransform fromDevice = toDevice.inverted(&invertible);
        if (invertible)
            grid = TDevicePixelGrid{toDevice, fromDevice};
    }

    // Stretched by the map window's transform, the sprites are sampled smoothly only when the
    // item is smooth (the antialiasing option); at the map's own size both look the same.
    const QSGTexture::Filtering filtering = smooth() ? QSGTexture::Linear : QSGTexture::Nearest;
    const auto pCommands = m_pRenderProvider->getDrawCommands();
    for (const TSpriteDrawCommand &command : *pCommands) {
        if (!command.m_pSpriteInfo)
            continue;
        const auto cached = m_NodeCache.find(command);
        if (cached != m_NodeCache.end()) {
            QSGSimpleTextureNode *pNode = cached->second.m_pNode;
            // The same sprite twice at one place in one frame is drawn once.
            if (!pNode->parent()) {
                // The camera or the stretch may have moved the grid since the node was made.
                if (grid)
                    pNode->setRect(spriteRect(command, grid));
                pNode->setFiltering(filtering);
                applyHighlightMaterial(*pNode, command.m_Highlighted, softwareRenderer);
                pRoot->appendChildNode(pNode);
            }
            continue;
        }
        std::shared_ptr<QSGTexture> pTexture = textureFor(command, softwareRenderer);
        // The sheet is still being decompressed: the sprite is asked for again next frame.
        if (!pTexture) {
            m_MissedSprites = true;
            continue;
        }
        auto *pNode = new QSGSimpleTextureNode;
        pNode->setFlag(QSGNode::OwnedByParent, false);
        pNode->setTexture(pTexture.get());
        pNode->setRect(spriteRect(command, grid));
        pNode->setFiltering(filtering);
        applyHighlightMaterial(*pNode, command.m_Highlighted, softwareRenderer);
        pRoot->appendChildNode(pNode);
        m_NodeCache.emplace(command, TCachedNode{pNode, std::move(pTexture)});
    }
    deleteUnusedNodes();
    return pRoot;
}

std::shared_ptr<QSGTexture> TWorldMapQuickItem::textureFor(const TSpriteDrawCommand &Command,
                                                           bool SoftwareRenderer) const
{
    // The software renderer has no shaders: the highlight is baked into a picture of its own.
    if (Command.m_Highlighted && SoftwareRenderer) {
        return m_pTextureProvider->textureForSpriteInfo(
            std::make_shared<appearances::TWorldmapHighlightSpriteInfo>(Command.m_pSpriteInfo));
    }
    return m_pTextureProvider->textureForSpriteInfo(Command.m_pSpriteInfo);
}

void TWorldMapQuickItem::applyHighlightMaterial(QSGSimpleTextureNode &Node, bool Highlighted,
                                                bool SoftwareRenderer) const
{
    if (SoftwareRenderer)
        return;
    TWorldMapHighlightMaterial *pHighlight = highlightMaterialOf(Node);
    if (Highlighted) {
        if (pHighlight) {
            pHighlight->state()->m_Colour = m_HighlightColour;
            Node.markDirty(QSGNode::DirtyMaterial);
            return;
        }
        // The node's own opaque material is not owned by it; the flag only follows the swap.
        Node.setOpaqueMaterial(createWorldMapHighlightMaterial(m_HighlightColour, Node.texture()));
        Node.setFlag(QSGNode::OwnsOpaqueMaterial);
    } else if (pHighlight) {
        Node.setOpaqueMaterial(nullptr);
    }
}

void TWorldMapQuickItem::deleteUnusedNodes()
{
    for (auto entry = m_NodeCache.begin(); entry != m_NodeCache.end();) {
        if (entry->second.m_pNode->parent()) {
            ++entry;
            continue;
        }
        delete entry->second.m_pNode;
        entry = m_NodeCache.erase(entry);
    }
}

} // namespace velmo::worldmap
