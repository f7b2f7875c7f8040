/*
 * Exercises the texture provider on a real window: sprite infos are resolved to images and become
 * textures, which are kept in a cost-limited cache or, when scaled, made anew. Textures need a
 * running scene graph, so those tests wrap their calls in onRenderThread, which shows the window
 * and runs a step inside one frame. The last test needs no frame and covers only the lookup
 * through a QML context.
 */
#include <functional>
#include <gtest/gtest.h>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGTexture>
#include "RendererTestSheets.h"
#include "appearances/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "support/TEventLoop.h"
#include "velmoshared/RootContextPropertyNames.h"
#include "renderer/TSpriteTextureCache.h"

namespace velmo::renderer {
namespace {
using namespace renderertest;
using appearances::TSpriteInfoPointer;

// Read once, when the first window's scene graph starts: an atlas of 128 x 128 pixels holds
// nine 32 x 32 sprites with their padding. The caches expect the GUI thread.
const bool s_SceneGraphEnvironment = [] {
    // Runs during static initialisation, before a test creates a window. Four sprites of 32 pixels
    // would fill 128 with no room for padding, so three fit in a row.
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QSG_ATLAS_WIDTH", "128");
    qputenv("QSG_ATLAS_HEIGHT", "128");
    return true;
}();

TSpriteInfoPointer markOf(int Red)
{
    return std::make_shared<appearances::TCreatureMarkAppearanceInstanceSpriteInfo>(
        std::vector<QColor>{QColor(Red, 0, 0)});
}

class TAppearanceInstanceSpriteInfoTextureProviderTest : public ::testing::Test
{
protected:
    TAppearanceInstanceSpriteInfoTextureProviderTest()
    {
        m_pSheets->addCompressedSpritesheet(QStringLiteral("a"), pngOf(sheetImage(0)));
        m_Window.resize(64, 64);
    }

    /// Runs Step where the scene graph makes textures: before the window renders a frame.
    void onRenderThread(const std::function<void()> &Step)
    {
        bool done = false;
        const auto connection = QObject::connect(
            &m_Window, &QQuickWindow::beforeRendering, &m_Window,
            [&] {
                // More than one frame may come before the disconnect, but Step runs only in the
                // first.
                if (!done) {
                    Step();
                    done = true;
                }
            },
            Qt::DirectConnection);
        m_Window.show();
        // On a second call in the same test the window is already shown, so this is what asks for
        // another frame.
        m_Window.update();
        EXPECT_TRUE(testsupport::waitUntil([&] { return done; }));
        // The lambda refers to locals of this function, so it must be disconnected before
        // returning. The check above is an EXPECT, so a failed wait still gets here.
        QObject::disconnect(connection);
    }

    // The provider is built from the sheets and the window, so it comes last; it is also destroyed
    // before both.
    std::shared_ptr<sprites::TSpritesheetManager> m_pSheets = sheetManager();
    QQuickWindow m_Window;
    TAppearanceInstanceSpriteInfoTextureProvider m_Provider{
        &m_Window, std::make_shared<TAppearanceInstanceSpriteResolver>(m_pSheets)};
};

TEST_F(TAppearanceInstanceSpriteInfoTextureProviderTest, equalInfosShouldShareOneCachedAtlasTexture)
{
    const TSpriteInfoPointer pFirst = sheetSprite(QStringLiteral("a"), 5, 1, 1);
    // A separate object with equal contents: getting the same texture for it shows that the cache
    // compares infos by value.
    const TSpriteInfoPointer pSame = sheetSprite(QStringLiteral("a"), 5, 1, 1);
    onRenderThread([&] { EXPECT_EQ(m_Provider.textureForSpriteInfo(pFirst), nullptr) << "sheet still decoding"; });
    // A null result must not be cached, or the sprite would stay missing after its sheet is
    // decoded.
    EXPECT_EQ(m_Provider.getTextureCache()->count(), 0);
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_pSheets->getSpritesheet(QStringLiteral("a")) != nullptr; }));

    onRenderThread([&] {
        const auto pTexture = m_Provider.textureForSpriteInfo(pFirst);
        ASSERT_NE(pTexture, nullptr);
        EXPECT_TRUE(pTexture->isAtlasTexture());
        EXPECT_EQ(pTexture->textureSize(), QSize(32, 32));
        EXPECT_EQ(m_Provider.textureForSpriteInfo(pSame), pTexture);
    });
    EXPECT_EQ(m_Provider.getTextureCache()->count(), 1);
    EXPECT_EQ(m_Provider.getTextureCache()->totalCost(), 32 * 32);
}

TEST_F(TAppearanceInstanceSpriteInfoTextureProviderTest, aTextureOutsideTheFullAtlasShouldTrimTheCacheToAFifth)
{
    const int budget = m_Provider.getTextureCache()->maxCost();
    // The cost is the pixel count, so the budget of 16384 has room for sixteen sprites of 1024.
    // That is more than the nine atlas places, so the atlas fills first.
    ASSERT_EQ(budget, 128 * 128);
    onRenderThread([&] {
        // Keeps the textures alive, so evicting them from the cache frees no atlas place.
        std::vector<std::shared_ptr<QSGTexture>> held;
        std::shared_ptr<QSGTexture> pOutside;
        for (int red = 0; red < 40 && !pOutside; ++red) {
            auto pTexture = m_Provider.textureForSpriteInfo(markOf(red));
            ASSERT_NE(pTexture, nullptr);
            if (!pTexture->isAtlasTexture())
                pOutside = pTexture;
            held.push_back(pTexture);
        }
        ASSERT_NE(pOutside, nullptr) << "the atlas never filled";
        // A fifth of 16384 is 3276, which leaves at most three sprites of 1024.
        EXPECT_LE(m_Provider.getTextureCache()->totalCost(), budget / 5);
        EXPECT_GT(m_Provider.getTextureCache()->count(), 0);
        EXPECT_EQ(m_Provider.getTextureCache()->maxCost(), budget);
        // The outside texture was the last one pushed, so its red value is the size minus one. It
        // is still held, so a new texture cannot reuse its address.
        EXPECT_NE(m_Provider.textureForSpriteInfo(markOf(static_cast<int>(held.size()) - 1)), pOutside)
            << "not cached";
    });
}

TEST_F(TAppearanceInstanceSpriteInfoTextureProviderTest, scaledTexturesShouldBeMadeAnewOutsideTheAtlas)
{
    onRenderThread([&] {
        const auto pScaled = m_Provider.createScaledSpriteTexture(markOf(1), Qt::SmoothTransformation, 1.5);
        ASSERT_NE(pScaled, nullptr);
        EXPECT_FALSE(pScaled->isAtlasTexture());
        // 32 times 1.5 is 48.
        EXPECT_EQ(pScaled->textureSize(), QSize(48, 48));
        EXPECT_NE(m_Provider.createScaledSpriteTexture(markOf(1), Qt::FastTransformation, 1.5), pScaled);
    });
    EXPECT_EQ(m_Provider.getTextureCache()->count(), 0);
}

TEST_F(TAppearanceInstanceSpriteInfoTextureProviderTest, qmlItemsShouldFindTheProviderInTheirRootContext)
{
    QQmlEngine engine;
    EXPECT_EQ(TAppearanceInstanceSpriteInfoTextureProvider::fromQmlContext(engine.rootContext()), nullptr);
    engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                             &m_Provider);
    EXPECT_EQ(TAppearanceInstanceSpriteInfoTextureProvider::fromQmlContext(engine.rootContext()), &m_Provider);
    engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                             QVariant::fromValue(&m_Provider));
    EXPECT_EQ(TAppearanceInstanceSpriteInfoTextureProvider::fromQmlContext(engine.rootContext()), &m_Provider);
    // An object of another type under the right name has to yield null, not a wrongly cast
    // pointer.
    engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                             &engine);
    EXPECT_EQ(TAppearanceInstanceSpriteInfoTextureProvider::fromQmlContext(engine.rootContext()), nullptr);
}

} // namespace
} // namespace velmo::renderer
