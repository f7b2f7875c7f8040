/*
 * Checks how the marker overlay keeps one item for each marker near the visible area. Tests put
 * markers into the storage, move the view or change a marker, and then call refreshMinimapMarkers
 * to carry the change to the items. The storage and the view reach the overlay through a render
 * provider and stay shared with the fixture. Creating and deleting items may need the event loop,
 * so tests wait for both.
 */
#include <memory>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "support/TEventLoop.h"
#include "support/TOverlayInWindow.h"
#include "minimap/TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "minimap/items/TMinimapMarkerController.h"
#include "minimap/items/TMinimapMarkerOverlayController.h"
#include "minimap/items/TMinimapMarkerQmlRenderInfo.h"

namespace velmo::minimap {
namespace {

using worldmap::TWorldMapCoordinate;

// Symbol and time are fixed, so two calls for one field differ only in the text. The test of the
// change signals relies on this.
TMinimapMarker markerAt(const TWorldMapCoordinate &Field, QString Text = QStringLiteral("mark"))
{
    return {Field, 3, std::move(Text), QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)};
}

/// Half a pixel per field over fields (1001, 1001) to (1400, 1300) of floor 7.
class TMinimapMarkerOverlayControllerTest : public ::testing::Test
{
protected:
    TMinimapMarkerOverlayControllerTest()
    {
        m_pArea->setViewportSize(200, 150);
        m_pArea->zoomOut();
        // At half a pixel per field, 200 by 150 pixels show 400 by 300 fields, so the top-left
        // field is 1201 - 200 = 1001 and 1151 - 150 = 1001. The positions expected in the tests
        // depend on it.
        m_pArea->centerOn({1201, 1151, 7});
    }

    std::unique_ptr<TMinimapMarkerOverlayController> makeOverlay(std::shared_ptr<TMinimapVisibleArea> pArea)
    {
        // The provider and the controller must get the same area. It is a parameter and not taken
        // from the fixture so that a test can pass null.
        return std::make_unique<TMinimapMarkerOverlayController>(
            m_Screen.m_pOverlay.get(), std::make_shared<TMinimapMarkerRenderProvider>(pArea, m_pMarkers), pArea);
    }
    /// Every controller has its item.
    bool itemsReady(const TMinimapMarkerOverlayController &Overlay) const
    {
        // With no entries this returns true, so it shows that items exist only together with a
        // check of the number of entries.
        for (const auto &entry : Overlay.getMarkerItems()) {
            if (!entry.second->getItem()) {
                return false;
            }
        }
        return true;
    }

    testsupport::TOverlayInWindow m_Screen;
    std::shared_ptr<TMinimapVisibleArea> m_pArea = std::make_shared<TMinimapVisibleArea>();
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkers = std::make_shared<TMinimapMarkerStorage>();
};

TEST_F(TMinimapMarkerOverlayControllerTest, markersNearTheViewGetOneItemEachWhichLaterRefreshesOnlyMove)
{
    ASSERT_EQ(m_pArea->topLeft(), TWorldMapCoordinate(1001, 1001, 7));
    m_pMarkers->setMarker(markerAt({1080, 1059, 7}));
    m_pMarkers->setMarker(markerAt({1200, 1100, 7}));
    // The same field one floor up: it must get no item, which leaves two for three markers.
    m_pMarkers->setMarker(markerAt({1200, 1100, 6}));
    auto overlay = makeOverlay(m_pArea);
    overlay->refreshMinimapMarkers();
    ASSERT_EQ(overlay->getMarkerItems().size(), 2U);
    ASSERT_TRUE(testsupport::waitUntil([&] { return itemsReady(*overlay); }));

    const auto first = overlay->getMarkerItems().at({1080, 1059, 7});
    QQuickItem *item = first->getItem();
    ASSERT_EQ(m_pArea->pixelOfField(1080, 1059), QPoint(40, 30));
    EXPECT_EQ(item->position(), QPointF(34, 24)) << "six pixels up and left of the field's centre";
    EXPECT_EQ(item->parentItem(), m_Screen.m_pOverlay.get());
    EXPECT_EQ(item->property("minimapMarkerInfo").value<QObject *>(), &first->getRenderInfo());

    // Two fields west at half a pixel per field shift the marker one pixel to the right, from 34
    // to 35, while y stays.
    m_pArea->scrollHorizontally(-2);
    overlay->refreshMinimapMarkers();
    EXPECT_EQ(overlay->getMarkerItems().at({1080, 1059, 7}), first) << "the same item, moved";
    EXPECT_EQ(first->getItem(), item);
    EXPECT_EQ(item->position(), QPointF(35, 24));
}

TEST_F(TMinimapMarkerOverlayControllerTest, aMarkerFarOutOfViewLosesItsItemAndGetsANewOneBack)
{
    m_pMarkers->setMarker(markerAt({1100, 1100, 7}));
    auto overlay = makeOverlay(m_pArea);
    overlay->refreshMinimapMarkers();
    ASSERT_TRUE(testsupport::waitUntil([&] { return itemsReady(*overlay); }));
    // QPointer turns null when the item is destroyed, so the deletion can be observed without
    // touching a dangling pointer.
    QPointer<QQuickItem> item = overlay->getMarkerItems().begin()->second->getItem();

    m_pArea->scrollHorizontally(1105 - 1001); // the marker lies 5 fields left of the view: still near
    overlay->refreshMinimapMarkers();
    EXPECT_EQ(overlay->getMarkerItems().size(), 1U);
    // The left edge goes from 1105 to 1106, which puts the marker at 1100 six fields outside. Five
    // fields still count as near and six do not; scrolling back by one brings the item back.
    m_pArea->scrollHorizontally(1);
    overlay->refreshMinimapMarkers();
    EXPECT_TRUE(overlay->getMarkerItems().empty());
    EXPECT_TRUE(testsupport::waitUntil([&] { return item.isNull(); })) << "its item is deleted";

    m_pArea->scrollHorizontally(-1);
    overlay->refreshMinimapMarkers();
    EXPECT_EQ(overlay->getMarkerItems().size(), 1U);
}

TEST_F(TMinimapMarkerOverlayControllerTest, onlyWhatChangedInAMarkerIsAnnounced)
{
    m_pMarkers->setMarker(markerAt({1100, 1100, 7}, QStringLiteral("old")));
    auto overlay = makeOverlay(m_pArea);
    overlay->refreshMinimapMarkers();
    TMinimapMarkerQmlRenderInfo &info = overlay->getMarkerItems().begin()->second->getRenderInfo();
    // The spies are created after the first refresh, so the initial values are not counted. The
    // reference to info stays usable because later refreshes keep the controller of a marker that
    // stays near.
    QSignalSpy text(&info, &TMinimapMarkerQmlRenderInfo::tooltiptextChanged);
    QSignalSpy symbol(&info, &TMinimapMarkerQmlRenderInfo::symbolChanged);
    QSignalSpy time(&info, &TMinimapMarkerQmlRenderInfo::lastModifiedTimestampChanged);

    m_pMarkers->setMarker(markerAt({1100, 1100, 7}, QStringLiteral("new")));
    overlay->refreshMinimapMarkers();
    EXPECT_EQ(std::make_tuple(text.count(), symbol.count(), time.count()), std::make_tuple(1, 0, 0));
    EXPECT_EQ(info.tooltiptext(), QStringLiteral("new"));

    TMinimapMarker changed = markerAt({1100, 1100, 7}, QStringLiteral("new"));
    changed.m_SymbolId = 9;
    changed.m_LastModified = QDateTime::fromMSecsSinceEpoch(2000, Qt::UTC);
    m_pMarkers->setMarker(changed);
    overlay->refreshMinimapMarkers();
    // The counts add up over both refreshes: text stays at 1 because the second change kept "new",
    // while symbol and time each went from 0 to 1.
    EXPECT_EQ(std::make_tuple(text.count(), symbol.count(), time.count()), std::make_tuple(1, 1, 1));
    EXPECT_EQ(info.symbol(), QStringLiteral("image://minimap-markers/9"));
}

TEST_F(TMinimapMarkerOverlayControllerTest, withoutAVisibleAreaEveryItemGoes)
{
    m_pMarkers->setMarker(markerAt({1100, 1100, 7}));
    // The provider gets the null area too, and a refresh must cope with that and produce no items.
    auto overlay = makeOverlay(nullptr);
    overlay->refreshMinimapMarkers();
    EXPECT_TRUE(overlay->getMarkerItems().empty());
}

TEST_F(TMinimapMarkerOverlayControllerTest, anOverlayItemOutsideAnyEngineIsRefused)
{
    // Created in C++ without a QML engine. The constructor itself must throw, not a later refresh.
    QQuickItem orphan;
    EXPECT_THROW(TMinimapMarkerOverlayController(&orphan, nullptr, m_pArea), std::runtime_error);
}

} // namespace
} // namespace velmo::minimap
