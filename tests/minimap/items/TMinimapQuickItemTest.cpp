/*
 * Draws the minimap item in a real window and compares single pixels of the grabbed frame with the
 * fields in the tile storage. Each change to the tiles or the view is followed by drawnFrame,
 * after which the texture count shows whether the item's cache holds just the tiles drawn last.
 */
#include <memory>
#include <QImage>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>
#include "support/TEventLoop.h"
#include "minimap/TMinimapRenderProvider.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "minimap/items/TMinimapQuickItem.h"

namespace velmo::minimap {
namespace {

// Runs during static initialisation because Qt Quick picks its render loop when it is first
// needed, so the variable must be set before any window exists. The basic loop renders on the GUI
// thread, which lets a test read the texture count right after a frame.
const bool s_SceneGraphEnvironment = [] {
    qputenv("QSG_RENDER_LOOP", "basic");
    return true;
}();

/// A 200 x 150 minimap at two pixels per field whose top-left field is (1000, 1000, 7).
class TMinimapQuickItemTest : public ::testing::Test
{
protected:
    TMinimapQuickItemTest()
    {
        m_pArea->setViewportSize(200, 150);
        m_pArea->zoomIn();
        // 200 by 150 pixels at two per field show 100 by 75 fields, so the corner is 1050 - 50 =
        // 1000 and 1037 - 37 = 1000.
        m_pArea->centerOn({1050, 1037, 7});
        m_Window.resize(200, 150);
        m_Window.setFlag(Qt::WindowTransparentForInput);
        m_Item.setSize({200, 150});
        m_Item.setParentItem(m_Window.contentItem());
        m_Window.setColor(Qt::black);
    }

    /// The window as drawn after the item's next frame.
    QImage drawnFrame()
    {
        // Without this the scene graph may reuse the item's old node, and the grab would miss
        // changes in the tiles or the view.
        m_Item.update();
        return m_Window.grabWindow();
    }

    std::shared_ptr<TMinimapVisibleArea> m_pArea = std::make_shared<TMinimapVisibleArea>();
    std::shared_ptr<TMinimapTileStorage> m_pTiles = std::make_shared<TMinimapTileStorage>();
    QQuickWindow m_Window;
    TMinimapQuickItem m_Item;
};

TEST_F(TMinimapQuickItemTest, visibleTilesAreDrawnFieldBySquareAndOneTextureEach)
{
    m_pTiles->setFieldData({1000, 1000, 7}, QColor(255, 0, 0), 10, false, false);
    m_pTiles->setFieldData({1010, 1005, 7}, QColor(0, 255, 0), 10, false, false);
    m_pTiles->setFieldData({1024, 1000, 7}, QColor(0, 0, 255), 10, false, false); // the tile east of it
    m_pTiles->setFieldData({1000, 1000, 6}, QColor(255, 255, 255), 10, false, false); // another floor
    m_pTiles->setFieldData({2000, 2000, 7}, QColor(255, 255, 255), 10, false, false); // far away
    m_Item.setRenderProviderAndVisibleArea(std::make_shared<TMinimapRenderProvider>(m_pTiles, m_pArea), m_pArea);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));

    const QImage frame = drawnFrame();
    EXPECT_EQ(QColor(frame.pixel(0, 0)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(frame.pixel(1, 1)), QColor(255, 0, 0)) << "a field is two pixels wide";
    // Field (1010, 1005) is 10 right and 5 down of the corner, so it covers pixels 20 to 21 and 10
    // to 11.
    EXPECT_EQ(QColor(frame.pixel(21, 11)), QColor(0, 255, 0));
    EXPECT_EQ(QColor(frame.pixel(49, 1)), QColor(0, 0, 255));
    // The view reaches past x = 1024 and y = 1024 and so overlaps four tile areas on floor 7, but
    // only two of them have a tile.
    EXPECT_EQ(m_Item.cachedTextureCount(), 2U) << "the tiles of (768, 768) and (1024, 768)";

    // A changed tile gets a new texture; the old one is freed in that frame.
    m_pTiles->setFieldData({1001, 1000, 7}, QColor(0, 255, 0), 10, false, false);
    const QImage changed = drawnFrame();
    EXPECT_EQ(QColor(changed.pixel(2, 0)), QColor(0, 255, 0));
    EXPECT_EQ(m_Item.cachedTextureCount(), 2U);

    m_pArea->changeFloor(-1);
    const QImage upstairs = drawnFrame();
    EXPECT_EQ(QColor(upstairs.pixel(0, 0)), QColor(255, 255, 255));
    EXPECT_EQ(m_Item.cachedTextureCount(), 1U) << "textures of tiles no longer drawn are gone";
}

TEST_F(TMinimapQuickItemTest, anItemWithoutItsViewDrawsNothing)
{
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    const QImage frame = drawnFrame();
    // Black is the window's own colour, set in the fixture.
    EXPECT_EQ(QColor(frame.pixel(10, 10)), QColor(Qt::black));
    EXPECT_EQ(m_Item.cachedTextureCount(), 0U);
}

} // namespace
} // namespace velmo::minimap
