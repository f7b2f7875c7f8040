/*
 * Checks how tutorial marker actions become QML items laid over the world map. A test hands add or
 * remove actions to the controller's handleGameAction and then compares two containers: the
 * markers it remembers and the items it shows, the latter keyed by marker id. Item positions and
 * sizes follow from the session's camera, so the fixture sets up the camera before the controller
 * receives the session. Where a test depends on a later refresh, it calls update() itself.
 */
#include <gtest/gtest.h>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "BasicRenderLoop.h"
#include "support/TEventLoop.h"
#include "support/TOverlayInWindow.h"
#include "support/TWorldMapSessionDouble.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TGameActionRemoveAllTutorialMarkers.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "qmlcomponents/TWorldMapTutorialMarkerOverlayController.h"
#include "renderer/TWorldMapCamera.h"

namespace velmo::worldmap {
namespace {

// The location may be null; the container slot test passes that on purpose to get a marker with no
// place at all.
std::shared_ptr<input::TGameActionAddGUITutorialMarker> markerAt(std::shared_ptr<input::IGameActionContext> pLocation)
{
    return std::make_shared<input::TGameActionAddGUITutorialMarker>(std::move(pLocation), nullptr);
}
std::shared_ptr<input::TGameActionAddGUITutorialMarker> markerOnField(qint32 X, qint32 Y, qint32 Z)
{
    return markerAt(std::make_shared<input::TLocationWorldMapCoordinateContext>(shared::TCoordinate(X, Y, Z)));
}

/// The map pane's tutorial marker overlay; the camera puts field (100, 100, 7) at (224, 160).
class TWorldMapTutorialMarkerOverlayControllerTest : public ::testing::Test
{
protected:
    TWorldMapTutorialMarkerOverlayControllerTest()
    {
        // With this view a field is 32 pixels wide and field (100, 100) starts at 7 * 32 = 224 and
        // 5 * 32 = 160. The other expected positions follow as 224 + (X - 100) * 32 and 160 + (Y -
        // 100) * 32, so changing these numbers shifts the expectations of several tests.
        m_pSession->m_pCamera->setViewPosition(3200, 3264);
        m_pSession->m_pCamera->updateMatrices();
        m_pController = std::make_unique<TWorldMapTutorialMarkerOverlayController>(m_pOverlay);
        m_pController->setGameSession(m_pSession);
    }

    // Declared first because m_pOverlay is read from it during member initialisation. The
    // controller is declared last, so it is destroyed while the overlay and the session still
    // exist.
    testsupport::TOverlayInWindow m_Screen;
    QQuickItem *const m_pOverlay = m_Screen.m_pOverlay.get();
    std::shared_ptr<testsupport::TWorldMapSessionDouble> m_pSession =
        std::make_shared<testsupport::TWorldMapSessionDouble>();
    std::unique_ptr<TWorldMapTutorialMarkerOverlayController> m_pController;
};

TEST_F(TWorldMapTutorialMarkerOverlayControllerTest, markerOnAFieldShouldGetAMarkerItemOverIt)
{
    const auto pAdd = markerOnField(100, 100, 7);
    m_pController->handleGameAction(pAdd);
    // One field further east gives x = 224 + 32 = 256. The stack position 2 leaves the item on the
    // field's own corner.
    const auto pOnObject = markerAt(
        std::make_shared<input::TLocationWorldMapCoordinateWithStackPositionContext>(shared::TCoordinate(101, 100, 7), 2));
    m_pController->handleGameAction(pOnObject);

    ASSERT_EQ(m_pController->getMarkerItems().size(), 2u);
    auto *pItem = qobject_cast<qmlcomponents::TTutorialMarkerQuickItem *>(
        m_pController->getMarkerItems().at(pAdd->getMarkerId()).data());
    ASSERT_NE(pItem, nullptr);
    EXPECT_EQ(pItem->markerID(), pAdd->getMarkerId());
    EXPECT_EQ(pItem->parentItem(), m_pOverlay);
    // The overlay is only the visual parent; the QObject parent, which decides ownership, is the
    // controller.
    EXPECT_EQ(pItem->parent(), m_pController.get());
    EXPECT_EQ(pItem->position(), QPointF(224, 160));
    EXPECT_EQ(pItem->size(), QSizeF(32, 32));
    EXPECT_EQ(m_pController->getMarkerItems().at(pOnObject->getMarkerId())->position(), QPointF(256, 160));
}

TEST_F(TWorldMapTutorialMarkerOverlayControllerTest, markerOnAContainerSlotShouldStoreNothing)
{
    // A slot in a container has no field on the map. Such a marker is not even remembered, unlike
    // one on a field that arrives without a session, which is kept for later.
    m_pController->handleGameAction(markerAt(std::make_shared<input::TLocationContainerWithSlotGameActionContext>(3, 1)));
    m_pController->handleGameAction(markerAt(nullptr));
    EXPECT_TRUE(m_pController->getMarkers().empty());
    EXPECT_TRUE(m_pController->getMarkerItems().empty());
}

TEST_F(TWorldMapTutorialMarkerOverlayControllerTest, removeAllShouldDeleteTheItemsAndLeaveNoneToCreate)
{
    m_pController->handleGameAction(markerOnField(100, 100, 7));
    // A QPointer turns null when its object is deleted, so the test can watch the item go without
    // touching a dangling pointer.
    QPointer<QQuickItem> pItem = m_pController->getMarkerItems().begin()->second;
    ASSERT_TRUE(pItem);

    m_pController->handleGameAction(std::make_shared<input::TGameActionRemoveAllTutorialMarkers>());
    // A refresh after the removal would bring an item back if a marker had been left behind.
    m_pController->update();

    EXPECT_TRUE(m_pController->getMarkers().empty());
    EXPECT_TRUE(m_pController->getMarkerItems().empty());
    // Waits because the item's deletion may only happen once the event loop runs.
    EXPECT_TRUE(testsupport::waitUntil([&] { return pItem.isNull(); }));
}

TEST_F(TWorldMapTutorialMarkerOverlayControllerTest, zoomShouldScaleTheMarkerToTheField)
{
    // At factor 2 both the size and the offset double: 32 becomes 64, and (224, 160) becomes (448,
    // 320).
    m_pSession->m_pCamera->setScaleFactor(2);
    m_pController->handleGameAction(markerOnField(100, 100, 7));
    QQuickItem *pItem = m_pController->getMarkerItems().begin()->second;
    EXPECT_EQ(pItem->size(), QSizeF(64, 64));
    EXPECT_EQ(pItem->position(), QPointF(448, 320));
}

TEST_F(TWorldMapTutorialMarkerOverlayControllerTest, markerAddedAgainShouldMoveItsItem)
{
    const auto pAdd = markerOnField(100, 100, 7);
    m_pController->handleGameAction(pAdd);
    QQuickItem *pItem = m_pController->getMarkerItems().at(pAdd->getMarkerId());
    // The moved action carries the same marker id, so the existing entry is updated and the same
    // item object is kept. Field (102, 101) lies two columns and one row on: 224 + 64 = 288 and
    // 160 + 32 = 192.
    m_pController->handleGameAction(
        pAdd->movedTo(std::make_shared<input::TLocationWorldMapCoordinateContext>(shared::TCoordinate(102, 101, 7))));

    ASSERT_EQ(m_pController->getMarkerItems().size(), 1u);
    EXPECT_EQ(m_pController->getMarkerItems().at(pAdd->getMarkerId()), pItem);
    EXPECT_EQ(pItem->position(), QPointF(288, 192));
}

TEST_F(TWorldMapTutorialMarkerOverlayControllerTest, markersShouldWaitForASession)
{
    // Takes away the session given by the fixture, so the marker is stored while there is no
    // camera to place an item with.
    m_pController->setGameSession(nullptr);
    m_pController->handleGameAction(markerOnField(100, 100, 7));
    EXPECT_EQ(m_pController->getMarkers().size(), 1u);
    EXPECT_TRUE(m_pController->getMarkerItems().empty());

    m_pController->setGameSession(m_pSession);
    // The items are counted only after this refresh, so the test does not settle whether setting
    // the session alone would create them.
    m_pController->update();
    EXPECT_EQ(m_pController->getMarkerItems().size(), 1u);
}

} // namespace
} // namespace velmo::worldmap
