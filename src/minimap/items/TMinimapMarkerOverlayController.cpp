/*
 * Keeps a map from field coordinate to marker item in step with the list the render provider
 * returns. Each refresh compares that list with the map, creates a controller for a field that has
 * none, passes marker data and target pixel to the controllers, and then erases the entries left
 * unmatched. The QML component is loaded once in the constructor and serves all items.
 */
#include "TMinimapMarkerOverlayController.h"
#include <set>
#include <stdexcept>
#include <QDebug>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include "minimap/MinimapLogging.h"
#include "minimap/TMinimapMarkerRenderProvider.h"
#include "minimap/TMinimapVisibleArea.h"
#include "minimap/items/TMinimapMarkerController.h"
#include "minimap/items/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/items/TQmlIncubatorWithCallbackOnReady.h"

namespace velmo::minimap {
namespace {

const QUrl MinimapMarkerUrl(QStringLiteral("qrc:/qmlcomponents/MinimapMarker.qml"));

} // namespace

TMinimapMarkerOverlayController::TMinimapMarkerOverlayController(
    QQuickItem *pParentItem, std::shared_ptr<TMinimapMarkerRenderProvider> pMarkerRenderProvider,
    std::shared_ptr<TMinimapVisibleArea> pVisibleArea)
    : m_pParentItem(pParentItem), m_pMarkerRenderProvider(std::move(pMarkerRenderProvider)),
      m_pVisibleArea(std::move(pVisibleArea)), m_Items(8)
{
    m_Items.max_load_factor(1.0F);
    QQmlEngine *pEngine = pParentItem ? qmlEngine(pParentItem) : nullptr;
    if (!pEngine) {
        throw std::runtime_error("The minimap marker overlay has no QML engine");
    }
    // The component needs an engine, so it is made only after the check above. Loading
    // synchronously where possible lets the error check below see a broken file here.
    m_pComponent = std::make_shared<QQmlComponent>(pEngine, MinimapMarkerUrl, QQmlComponent::PreferSynchronous);
    if (m_pComponent->isError()) {
        throw std::runtime_error(m_pComponent->errorString().toStdString());
    }
}

TMinimapMarkerOverlayController::~TMinimapMarkerOverlayController()
{
    // The items go before the component they were made from.
    m_Items.clear();
}

void TMinimapMarkerOverlayController::refreshMinimapMarkers()
{
    // An exception must not leave a slot into Qt's signal delivery. A refresh that breaks off
    // halfway is made good by the next one, which starts again from the map as it stands.
    try {
        refresh();
    } catch (const std::exception &error) {
        qCWarning(lcMinimap) << "Minimap markers not refreshed:" << error.what();
    }
}

void TMinimapMarkerOverlayController::refresh()
{
    if (!m_pMarkerRenderProvider || !m_pVisibleArea || !m_pComponent || !m_pComponent->isReady()) {
        m_Items.clear();
        return;
    }
    const std::vector<std::shared_ptr<TMinimapMarker>> markers = m_pMarkerRenderProvider->getRenderInfo();
    // Starts with every known field and loses those that still have a marker. With items at A and
    // B and markers at B and C, B is struck out, C is created and A is erased.
    std::set<worldmap::TWorldMapCoordinate> leftovers;
    for (const auto &entry : m_Items) {
        leftovers.insert(entry.first);
    }
    for (const auto &pMarker : markers) {
        const worldmap::TWorldMapCoordinate &field = pMarker->m_Coordinate;
        // For a new field this inserts a null pointer, which marks the item as still to be made. A
        // second marker on the same field finds the first one's controller and overwrites its
        // data.
        std::shared_ptr<TMinimapMarkerController> &pController = m_Items[field];
        if (pController) {
            leftovers.erase(field);
        } else {
            auto pIncubator = std::make_shared<TQmlIncubatorWithCallbackOnReady>();
            m_pComponent->create(*pIncubator);
            pController = std::make_shared<TMinimapMarkerController>(std::move(pIncubator), m_pParentItem);
        }
        pController->getRenderInfo().setMarker(*pMarker);
        const QPoint pixel = m_pVisibleArea->pixelOfField(field.getX(), field.getY());
        pController->setTargetPosition(pixel.x(), pixel.y());
        pController->placeItem();
    }
    for (const worldmap::TWorldMapCoordinate &field : leftovers) {
        m_Items.erase(field);
    }
}

} // namespace velmo::minimap
