/*
 * Keeps tutorial markers on their map fields while the camera moves. Game actions only change the
 * stored id-to-field map; update() then turns it into items, creating those that are absent and
 * setting position and size of each from the camera. Items therefore depend on a viewport, a
 * camera and a living parent item, while fields can be recorded before these exist and are placed
 * by a later update.
 */
#include "TWorldMapTutorialMarkerOverlayController.h"
#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>
#include "game/IGameSession.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameActionContext.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "renderer/TWorldMapCamera.h"
#include "worldmap/WorldMapConstants.h"

namespace velmo::worldmap {
namespace {

/// The map field a marker's location names; false for a container or inventory slot.
bool fieldOf(const input::IGameActionContext *pContext, TWorldMapCoordinate &Field)
{
    shared::TCoordinate coordinate;
    if (const auto *pField = dynamic_cast<const input::TLocationWorldMapCoordinateContext *>(pContext)) {
        coordinate = pField->getCoordinate();
    } else if (const auto *pObject =
                   dynamic_cast<const input::TLocationWorldMapCoordinateWithStackPositionContext *>(pContext)) {
        coordinate = pObject->getCoordinate();
    } else {
        // A null context fails both casts and ends here as well.
        return false;
    }
    Field = TWorldMapCoordinate(coordinate.getX(), coordinate.getY(), coordinate.getZ());
    return true;
}

} // namespace

TWorldMapTutorialMarkerOverlayController::TWorldMapTutorialMarkerOverlayController(QQuickItem *pParentItem,
                                                                                   QObject *pParent)
    : QObject(pParent), m_pParentItem(pParentItem)
{
}

TWorldMapTutorialMarkerOverlayController::~TWorldMapTutorialMarkerOverlayController() = default;

void TWorldMapTutorialMarkerOverlayController::setGameSession(const std::shared_ptr<game::IGameSession> &pGameSession)
{
    m_pViewport = pGameSession ? pGameSession->getWorldMapViewport() : nullptr;
    m_pCamera = pGameSession ? pGameSession->getWorldMapCamera() : nullptr;
    if (!pGameSession) {
        update();
    }
}

void TWorldMapTutorialMarkerOverlayController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->getType()) {
    case input::GameActionTypeAddGUITutorialMarker: {
        const auto pAdd = std::dynamic_pointer_cast<input::TGameActionAddGUITutorialMarker>(pGameAction);
        TWorldMapCoordinate field;
        if (pAdd && fieldOf(pAdd->getLocationContext().get(), field)) {
            // A repeated id overwrites its field; the existing item is kept and moved by the next
            // placement.
            m_Markers[pAdd->getMarkerId()] = field;
        }
        update();
        break;
    }
    case input::GameActionTypeRemoveAllTutorialMarkers:
        for (auto &[markerId, pItem] : m_MarkerItems) {
            // The entry is null when the item was already destroyed elsewhere or its creation
            // threw.
            if (pItem) {
                pItem->deleteLater();
            }
        }
        m_MarkerItems.clear();
        // The fields must go too, or the next update would create the items again.
        m_Markers.clear();
        break;
    default:
        break;
    }
}

void TWorldMapTutorialMarkerOverlayController::update()
{
    try {
        placeMarkerItems();
    } catch (const std::exception &Error) {
        qWarning() << "Tutorial markers not placed:" << Error.what();
    }
}

void TWorldMapTutorialMarkerOverlayController::placeMarkerItems()
{
    if (!m_pViewport || !m_pCamera || !m_pParentItem) {
        return;
    }
    const float scale = m_pCamera->getScaleFactor();
    const QSizeF size(SubfieldsPerField * scale, SubfieldsPerField * scale);
    for (const auto &[markerId, field] : m_Markers) {
        // Each floor shifts a field by one field right and down: x 10, y 5, z 7 lands 17 fields
        // across and 12 down, before the camera matrix is applied.
        const QPointF mapPixel(field.getX() * SubfieldsPerField + SubfieldsPerField * field.getZ(),
                               field.getY() * SubfieldsPerField + SubfieldsPerField * field.getZ());
        // A new id gets a null entry here, so an item whose creation throws is tried again on the
        // next update.
        QPointer<QQuickItem> &pItem = m_MarkerItems[markerId];
        if (!pItem) {
            pItem = qmlcomponents::createTutorialMarkerItem(markerId, qmlEngine(m_pParentItem), m_pParentItem);
            // This sets QObject ownership only, so the items die with the controller; the visual
            // parent stays the parent item.
            pItem->setParent(this);
        }
        pItem->setPosition(m_pCamera->getScaledMatrix().map(mapPixel));
        pItem->setSize(size);
    }
}

} // namespace velmo::worldmap
