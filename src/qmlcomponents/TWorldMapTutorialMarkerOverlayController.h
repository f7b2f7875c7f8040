#pragma once
#include <map>
#include <memory>
#include <QObject>
#include <QPointer>
#include "worldmap/TWorldMapCoordinate.h"
class QQuickItem;
namespace velmo::game { class IGameSession; }
namespace velmo::input { class IGameAction; }
namespace velmo::renderer { class TWorldMapCamera; }
namespace velmo::worldmap {
class TWorldMapViewport;

/// The tutorial's markers on map fields: one marker item per marker, one field in size, over
/// the map. Markers stay until the tutorial removes them all.
class TWorldMapTutorialMarkerOverlayController : public QObject
{
    Q_OBJECT
public:
    explicit TWorldMapTutorialMarkerOverlayController(QQuickItem *pParentItem, QObject *pParent = nullptr);
    ~TWorldMapTutorialMarkerOverlayController() override;

    /// Null clears the camera and viewport; the markers stay.
    void setGameSession(const std::shared_ptr<game::IGameSession> &pGameSession);
    /// By marker id.
    const std::map<qint32, TWorldMapCoordinate> &getMarkers() const { return m_Markers; }
    const std::map<qint32, QPointer<QQuickItem>> &getMarkerItems() const { return m_MarkerItems; }

public Q_SLOTS:
    /// Places the marker items; once a frame.
    void update();
    /// Adds a marker on a map field (180) or removes them all (181).
    void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    void placeMarkerItems();

    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<TWorldMapViewport> m_pViewport;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::map<qint32, TWorldMapCoordinate> m_Markers;
    std::map<qint32, QPointer<QQuickItem>> m_MarkerItems;
};

} // namespace velmo::worldmap
