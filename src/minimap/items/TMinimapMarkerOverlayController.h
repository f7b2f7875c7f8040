#pragma once
#include <memory>
#include <unordered_map>
#include <QObject>
#include <QPointer>
#include "worldmap/TWorldMapCoordinate.h"
class QQmlComponent;
class QQuickItem;
namespace velmo::minimap {
class TMinimapMarkerController;
class TMinimapMarkerRenderProvider;
class TMinimapVisibleArea;

/// Keeps exactly one marker item per marker near the minimap's visible area: creates the items
/// (asynchronously) as markers come near, moves them with the view and removes them as their
/// markers leave or go.
class TMinimapMarkerOverlayController : public QObject
{
    Q_OBJECT
public:
    using TMarkerItemMap = std::unordered_map<worldmap::TWorldMapCoordinate, std::shared_ptr<TMinimapMarkerController>,
                                              worldmap::TWorldMapCoordinateHashFunctor>;

    /// Throws std::runtime_error with the component's errors when the marker file does not load.
    TMinimapMarkerOverlayController(QQuickItem *pParentItem,
                                    std::shared_ptr<TMinimapMarkerRenderProvider> pMarkerRenderProvider,
                                    std::shared_ptr<TMinimapVisibleArea> pVisibleArea);
    ~TMinimapMarkerOverlayController() override;

    const TMarkerItemMap &getMarkerItems() const { return m_Items; }

public Q_SLOTS:
    void refreshMinimapMarkers();
    void update() { refreshMinimapMarkers(); }

private:
    void refresh();

    QPointer<QQuickItem> m_pParentItem;
    std::shared_ptr<TMinimapMarkerRenderProvider> m_pMarkerRenderProvider;
    std::shared_ptr<TMinimapVisibleArea> m_pVisibleArea;
    TMarkerItemMap m_Items;
    std::shared_ptr<QQmlComponent> m_pComponent;
};

} // namespace velmo::minimap
