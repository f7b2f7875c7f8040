/*
 * Renders the world map item and the light map item into real windows and checks both the pixels
 * and the scene graph nodes behind them. A test puts draw commands into the session's provider,
 * asks the item for an update and grabs the window, which renders a frame and brings the node
 * cache up to date. Sprite sheets are decompressed in the meantime, so a first frame may lack
 * nodes and drawing is repeated until the expected number is there. The software renderer takes a
 * different path for highlights and the light map, and those tests branch on it.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include "BasicRenderLoop.h"
#include "renderer/RendererTestSheets.h"
#include "config/TClientOptions.h"
#include "qmlcomponents/TLightmapPaintedItem.h"
#include "qmlcomponents/TWorldMapHighlightShader.h"
#include "WorldMapItemInWindow.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "renderer/TRenderVolumeProvider.h"
#include "renderer/TWorldMapCamera.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "support/TEventLoop.h"
#include "support/TWorldMapSessionDouble.h"
#include "velmoshared/RootContextPropertyNames.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "support/TManualClock.h"
#include "worldmap/TAmbientLightStorage.h"
#include "worldmap/TLightMap.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

namespace velmo::worldmap {
namespace {
using namespace renderertest;

// Both names select Qt's software adaptation, which draws no custom shader materials.
bool softwareSceneGraph()
{
    const QString backend = QQuickWindow::sceneGraphBackend();
    return backend == QLatin1String("software") || backend == QLatin1String("softwarecontext");
}

using TMapSession = testsupport::TWorldMapSessionDouble;

/// A WorldMap item made by QML in a 480 x 352 window, centred on (100, 100, 7), whose sprites
/// come from one in-memory sheet.
class TWorldMapQuickItemTest : public ::testing::Test
{
protected:
    TWorldMapQuickItemTest()
    {
        // The sheet is registered before the item exists, and the session is set last, when its
        // viewport already has its centre.
        m_pSheets->addCompressedSpritesheet(QStringLiteral("a"), pngOf(sheetImage(0)));
        m_pItem = showWorldMapItem(m_Engine, m_Window, m_Provider);
        m_pSession->m_pViewport->setCenterField({100, 100, 7});
        m_pItem->setGameSession(m_pSession);
    }
    // Destroys the item while the window, the engine and the texture provider it was made with
    // still exist.
    ~TWorldMapQuickItemTest() override { m_pItem.reset(); }

    /// Field (100, 100, 7) is drawn at map pixel (3424, 3424): item pixel (224, 160).
    TSpriteDrawCommand command(int Column, qint32 X = 3424, qint32 Y = 3424, bool Highlighted = false) const
    {
        // Column selects both the picture and the key, so 3 gives key 1003. Two commands with
        // equal arguments thus describe the same sprite, and different columns never do.
        TSpriteDrawCommand result;
        result.m_pSpriteInfo = sheetSprite(QStringLiteral("a"), 1 + Column, Column, 0);
        result.m_Key = 1000 + Column;
        result.m_X = X;
        result.m_Y = Y;
        result.m_Floor = 7;
        result.m_Highlighted = Highlighted;
        return result;
    }
    void draw(const std::vector<TSpriteDrawCommand> &Commands)
    {
        *m_pSession->m_pProvider->getDrawCommands() = Commands;
        m_pItem->update();
        // update() only marks the item as changed. Grabbing renders the frame at once, so the node
        // cache can be examined as soon as this returns.
        m_LastFrame = m_Window.grabWindow();
    }
    /// Draws until the sheet is decompressed and every sprite has its node.
    void drawUntilShown(const std::vector<TSpriteDrawCommand> &Commands, std::size_t Nodes)
    {
        // Drawing is part of the condition because each frame can add nodes for pictures that have
        // become ready. A timeout is reported but does not stop the test, so callers check their
        // node pointers before using them.
        EXPECT_TRUE(testsupport::waitUntil([&] {
            draw(Commands);
            return m_pItem->cachedNodeCount() == Nodes;
        }));
    }

    QQuickWindow m_Window;
    QQmlEngine m_Engine;
    std::shared_ptr<sprites::TSpritesheetManager> m_pSheets = sheetManager();
    // Initialised from m_Window and m_pSheets, so it has to stay below both of them.
    renderer::TAppearanceInstanceSpriteInfoTextureProvider m_Provider{
        &m_Window, std::make_shared<renderer::TAppearanceInstanceSpriteResolver>(m_pSheets)};
    std::shared_ptr<TMapSession> m_pSession = std::make_shared<TMapSession>();
    std::unique_ptr<TWorldMapQuickItem> m_pItem;
    QImage m_LastFrame;
};

TEST_F(TWorldMapQuickItemTest, aSpriteShouldKeepItsNodeUntilItMovesAndBeDrawnThroughTheCamera)
{
    // The same sprite twice at one place is one node.
    drawUntilShown({command(3), command(3)}, 1);
    QSGSimpleTextureNode *pNode = m_pItem->cachedNode(command(3));
    ASSERT_NE(pNode, nullptr);
    EXPECT_EQ(pNode->rect(), QRectF(3424, 3424, 32, 32));
    EXPECT_EQ(QColor(m_LastFrame.pixel(224 + 5, 160 + 5)), QColor(spriteColor(3, 0, 0)));

    // Standing still creates nothing.
    draw({command(3)});
    // The same pointer, not just an equal node: an unchanged sprite must cost no new node per
    // frame.
    EXPECT_EQ(m_pItem->cachedNode(command(3)), pNode);

    // One pixel further: a new node, and the old one is gone in the same update.
    draw({command(3, 3425)});
    EXPECT_EQ(m_pItem->cachedNodeCount(), 1u);
    EXPECT_EQ(m_pItem->cachedNode(command(3)), nullptr);
    EXPECT_NE(m_pItem->cachedNode(command(3, 3425)), nullptr);
    // Pixel 256 is the last column of the moved sprite, 225 + 31. Before the move the sprite ended
    // at 255, so its colour here proves the shift.
    EXPECT_EQ(QColor(m_LastFrame.pixel(225 + 31, 160 + 5)), QColor(spriteColor(3, 0, 0)));
}

TEST_F(TWorldMapQuickItemTest, withoutSessionNothingShouldBeShownAndTheNodesStay)
{
    drawUntilShown({command(2), command(4, 3456)}, 2);
    // The nodes stay in the cache but are no longer drawn, which is why the count is unchanged
    // while the pixel differs.
    m_pItem->setGameSession(nullptr);
    m_LastFrame = m_Window.grabWindow();
    EXPECT_EQ(m_pItem->cachedNodeCount(), 2u);
    EXPECT_NE(QColor(m_LastFrame.pixel(224 + 5, 160 + 5)), QColor(spriteColor(2, 0, 0)));
}

TEST_F(TWorldMapQuickItemTest, highlightedSpritesShouldGetTheHighlightMaterialExceptUnderTheSoftwareRenderer)
{
    // Map pixel 3456 is one field right of 3424, so the highlighted sprite starts at item pixel
    // 224 + 32 = 256, where its colour is read below.
    drawUntilShown({command(5), command(6, 3456, 3424, true)}, 2);
    QSGSimpleTextureNode *pPlain = m_pItem->cachedNode(command(5));
    QSGSimpleTextureNode *pHighlighted = m_pItem->cachedNode(command(6, 3456, 3424, true));
    ASSERT_TRUE(pPlain && pHighlighted);
    EXPECT_EQ(dynamic_cast<TWorldMapHighlightMaterial *>(pPlain->opaqueMaterial()), nullptr);
    const QColor plainPixel(spriteColor(6, 0, 0));
    const QColor shown(m_LastFrame.pixel(256 + 5, 160 + 5));
    if (softwareSceneGraph()) {
        // The picture itself is the highlighted one.
        EXPECT_EQ(dynamic_cast<TWorldMapHighlightMaterial *>(pHighlighted->opaqueMaterial()), nullptr);
        EXPECT_NE(shown, plainPixel);
        return;
    }
    auto *pMaterial = dynamic_cast<TWorldMapHighlightMaterial *>(pHighlighted->opaqueMaterial());
    ASSERT_NE(pMaterial, nullptr);
    // rgb() leaves the alpha out of the comparison, since the alpha pulses with time and is
    // checked as a range next.
    EXPECT_EQ(pMaterial->state()->m_Colour.rgb(), QColor(255, 225, 55).rgb());
    // The time of the frame is not known, so the limits are the pulse's 0.375 and 0.6 with a
    // little room for rounding.
    EXPECT_GE(pMaterial->state()->m_Colour.alphaF(), 0.37);
    EXPECT_LE(pMaterial->state()->m_Colour.alphaF(), 0.61);
    // Tinted towards yellow, not replaced by it.
    EXPECT_GT(shown.red(), plainPixel.red());
    EXPECT_LT(shown.blue(), 200);
    // The highlight goes with its draw command: the plain command gets a plain node again.
    draw({command(6, 3456, 3424)});
    QSGSimpleTextureNode *pNowPlain = m_pItem->cachedNode(command(6, 3456, 3424));
    ASSERT_NE(pNowPlain, nullptr);
    EXPECT_EQ(dynamic_cast<TWorldMapHighlightMaterial *>(pNowPlain->opaqueMaterial()), nullptr);
}

TEST(TLightmapPaintedItemTest, lightMapShouldBeDrawnOnePixelAFieldOverTheStoredAreasFirstField)
{
    QQuickWindow window;
    window.resize(64, 64);
    TLightmapPaintedItem item(window.contentItem());
    EXPECT_EQ(item.size(), QSizeF(1, 1));

    // A session whose provider built the frame's light map over an empty surface map.
    auto pSession = std::make_shared<TMapSession>();
    auto pStorage = std::make_shared<TWorldMapStorage>(std::make_shared<creatures::TCreatureMovementSpeedCalculator>(),
                                                       std::make_shared<testsupport::TManualClock>());
    auto pOptions = std::make_shared<config::TClientOptions>(nullptr);
    // The centre lies 5 pixels right of and 7 pixels below the corner of field (100, 100). These
    // offsets come back in the expected position, -32 - 5 = -37 and -32 - 7 = -39.
    pSession->m_pViewport->setCenter({100 * 32 + 5, 100 * 32 + 7, 7});
    auto pVolume = std::make_shared<renderer::TRenderVolumeProvider>(pSession->m_pViewport, pStorage);
    pVolume->update();
    pSession->m_pProvider = std::make_shared<TWorldMapRenderProvider>(
        pVolume, pStorage, std::make_shared<TAmbientLightStorage>(), nullptr, pOptions, nullptr);
    pSession->m_pProvider->update();

    item.setGameSession(pSession);
    item.updatePosition();
    // One field of margin to the left and top, scrolled by the centre's offset in its field.
    EXPECT_EQ(item.position(), QPointF(-32 - 5, -32 - 7));
    window.show();
    item.update();
    // The item is still 1 x 1 up to here; it takes the light map's size in the course of this
    // frame.
    window.grabWindow();
    // The provider may have built no light map at all. That is accepted under the software
    // renderer alone, and the item then has to keep its initial size.
    if (!pSession->m_pProvider->getLightMap()) {
        EXPECT_TRUE(softwareSceneGraph()) << "no light map only under the software renderer";
        EXPECT_EQ(item.size(), QSizeF(1, 1));
        return;
    }
    EXPECT_EQ(item.size(), QSizeF(18, 14)) << "a pixel for every field of the stored area";
    item.setGameSession(nullptr);
    item.updatePosition();
    EXPECT_EQ(item.position(), QPointF(-32 - 5, -32 - 7)) << "kept without a viewport";
}

TEST(TWorldMapHighlightAlphaTest, alphaShouldPulseBetweenItsBoundsWithSinglePrecisionConstants)
{
    // 0.65f x 0.75, not 0.4875: the constants are single precision.
    EXPECT_DOUBLE_EQ(worldMapHighlightAlpha(0), static_cast<double>(0.65f) * 0.75);
    EXPECT_NE(worldMapHighlightAlpha(0), 0.4875);
    double lowest = 1;
    double highest = 0;
    // The 700 steps of 1 ms are more than a full period of about 628 ms, so both extremes are met.
    // At times of this size neighbouring float values lie 131072 ms apart, so a time held in
    // single precision would not pulse at all.
    for (qint64 t = 1'700'000'000'000; t < 1'700'000'000'000 + 700; ++t) {
        lowest = std::min(lowest, worldMapHighlightAlpha(t));
        highest = std::max(highest, worldMapHighlightAlpha(t));
    }
    EXPECT_NEAR(lowest, 0.375, 1e-4);
    EXPECT_NEAR(highest, 0.6, 1e-4);
    // A period of 200 pi milliseconds.
    EXPECT_NEAR(worldMapHighlightAlpha(0), worldMapHighlightAlpha(628), 0.001);
}

} // namespace
} // namespace velmo::worldmap
