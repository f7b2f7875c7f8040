#pragma once
#include <memory>
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapCuboid.h"
namespace velmo::worldmap {
class TWorldMapStorage;
class TWorldMapViewport;
} // namespace velmo::worldmap
namespace velmo::renderer {

/// Narrows the viewport's volume, once a frame, to the floors not hidden by a roof or floor
/// over the player: the render volume the world map draws.
class TRenderVolumeProvider
{
public:
    TRenderVolumeProvider(std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
                          std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage);
    virtual ~TRenderVolumeProvider();

    virtual void update();
    /// Valid until the next update; x and y in the grid of its top floor.
    virtual worldmap::TWorldMapCuboid getRenderVolume() const;
    virtual worldmap::TWorldMapCuboid getVisibleArea() const;
    virtual qint32 getPlayerFloor() const;
    virtual std::shared_ptr<worldmap::TWorldMapViewport> getViewport() const;
    /// renderer::firstVisibleFloor, overridable.
    virtual qint32 firstVisibleFloor(const worldmap::TWorldMapStorage &Storage,
                                     const worldmap::TWorldMapCoordinate &Centre) const;

private:
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    worldmap::TWorldMapCuboid m_RenderVolume{{0, 0, 0}, {1, 1, 1}};
};

/// The highest floor drawn around Centre: everything from a roof over the centre field or one
/// of its four neighbours upward stays hidden.
qint32 firstVisibleFloor(const worldmap::TWorldMapStorage &Storage, const worldmap::TWorldMapCoordinate &Centre);

/// False when a ground of a floor from Field's floor - 1 up to FirstFloor covers the field in
/// the view from above.
bool isVisibleFromAbove(const worldmap::TWorldMapStorage &Storage, const worldmap::TWorldMapCoordinate &Field,
                        qint32 FirstFloor);

} // namespace velmo::renderer
