/*
 * Turns sprite infos into scene graph textures for one window. A request tries the texture cache
 * first, then has the resolver supply the sprite and the atlas creator make its texture; a missing
 * info, sprite or texture ends it with null. The scaled variant bypasses cache and atlas and asks
 * the window directly. QML code gets at the provider through a context property, which
 * fromQmlContext() unpacks.
 */
#include "TAppearanceInstanceSpriteInfoTextureProvider.h"
#include <QQmlContext>
#include <QQuickWindow>
#include <QSGTexture>
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "sprites/RUrTextureAtlasTextureCreator.h"
#include "velmoshared/RootContextPropertyNames.h"
#include "renderer/TSpriteTextureCache.h"

namespace velmo::renderer {

namespace {
int providerPointerType()
{
    // The static limits the registration to the first call; later calls just return the id.
    static const int type = qRegisterMetaType<TAppearanceInstanceSpriteInfoTextureProvider *>(
        "velmo::renderer::TAppearanceInstanceSpriteInfoTextureProvider*");
    return type;
}
} // namespace

TAppearanceInstanceSpriteInfoTextureProvider::TAppearanceInstanceSpriteInfoTextureProvider(
    QQuickWindow *pWindow, std::shared_ptr<TAppearanceInstanceSpriteResolver> pResolver)
    : m_pTextureCreator(std::make_shared<sprites::RUrTextureAtlasTextureCreator>(pWindow)),
      m_pTextureCache(std::make_shared<TSpriteTextureCache>()),
      m_pWindow(pWindow),
      m_pResolver(std::move(pResolver))
{
    providerPointerType();
}

TAppearanceInstanceSpriteInfoTextureProvider::~TAppearanceInstanceSpriteInfoTextureProvider() = default;

std::shared_ptr<QSGTexture>
TAppearanceInstanceSpriteInfoTextureProvider::textureForSpriteInfo(const appearances::TSpriteInfoPointer &pInfo)
{
    if (!pInfo)
        return nullptr;
    if (auto pCached = m_pTextureCache->object(pInfo))
        return pCached;
    const auto pSprite = m_pResolver->resolve(*pInfo);
    if (!pSprite)
        return nullptr;
    auto pTexture = m_pTextureCreator->createTexture(pSprite->getImage());
    if (!pTexture)
        return nullptr;
    // Only atlas textures are cached. Another one is still returned, but the next request for the
    // same info makes it again.
    if (pTexture->isAtlasTexture()) {
        m_pTextureCache->insertTexture(pInfo, pTexture);
    } else {
        // The atlas is full: release the least recently used sprites so that their atlas space
        // comes free, down to a fifth of the budget.
        const int budget = m_pTextureCache->maxCost();
        // With a budget of 1000 the limit drops to 200 and goes back to 1000: the first call
        // evicts, the second makes room for later sprites.
        m_pTextureCache->setMaxCost(static_cast<int>(budget * 0.2));
        m_pTextureCache->setMaxCost(budget);
    }
    return pTexture;
}

std::shared_ptr<QSGTexture> TAppearanceInstanceSpriteInfoTextureProvider::createScaledSpriteTexture(
    const appearances::TSpriteInfoPointer &pInfo, Qt::TransformationMode Mode, double Factor)
{
    if (!pInfo)
        return nullptr;
    const auto pSprite = m_pResolver->resolve(*pInfo);
    if (!pSprite)
        return nullptr;
    // Only the sprite's own rectangle is scaled: a repaint makes this texture anew every time.
    const QImage image = pSprite->getImage().copy(pInfo->getSourceRect());
    // A 32 by 32 rectangle with Factor 1.5 becomes 48 by 48.
    const QSize target(qRound(image.width() * Factor), qRound(image.height() * Factor));
    const QImage scaled = image.scaled(target, Qt::KeepAspectRatio, Mode);
    // The caller owns what createTextureFromImage returns, so the shared pointer takes over its
    // deletion.
    return std::shared_ptr<QSGTexture>(m_pWindow->createTextureFromImage(scaled));
}

TAppearanceInstanceSpriteInfoTextureProvider *
TAppearanceInstanceSpriteInfoTextureProvider::fromQmlContext(QQmlContext *pContext)
{
    if (!pContext)
        return nullptr;
    const QVariant value = pContext->contextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider);
    QObject *pObject = nullptr;
    // The variant may hold a plain QObject pointer or the registered provider pointer. Whichever
    // branch matches, the final qobject_cast turns an object of another class into null.
    if (value.userType() == QMetaType::QObjectStar)
        pObject = value.value<QObject *>();
    else if (value.userType() == providerPointerType())
        pObject = value.value<TAppearanceInstanceSpriteInfoTextureProvider *>();
    else if (value.canConvert<QObject *>())
        pObject = value.value<QObject *>();
    return qobject_cast<TAppearanceInstanceSpriteInfoTextureProvider *>(pObject);
}

} // namespace velmo::renderer
