#include "TRenderVolumeProvider.h"
#include <algorithm>
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"
#include "worldmap/WorldMapConstants.h"

namespace velmo::renderer {

using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;
using worldmap::TWorldMapExtent;
using worldmap::TWorldMapField;

namespace {
/// A roof is a ground or bottom object, unless something on the field asks not to hide.
bool hidesFloorsAbove(const TWorldMapField &field, bool BottomCounts)
{
    return (field.hasGround() || (BottomCounts && field.hasBottomObject())) && !field.hasDontHideObject();
}
} // namespace

TRenderVolumeProvider::TRenderVolumeProvider(std::shared_ptr<worldmap::TWorldMapViewport> pViewport,
                                             std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage)
    : m_pViewport(std::move(pViewport)), m_pWorldMapStorage(std::move(pWorldMapStorage))
{
}

TRenderVolumeProvider::~TRenderVolumeProvider() = default;

void TRenderVolumeProvider::update()
{
    const qint32 firstFloor = firstVisibleFloor(*m_pWorldMapStorage, m_pViewport->getCenterField());
    const TWorldMapCuboid stored = m_pViewport->getStoredVolume();
    const TWorldMapCoordinate origin = stored.getOrigin();
    const qint32 top = std::max(origin.getZ(), firstFloor);
    const qint32 end = std::min(origin.getZ() + stored.getExtent().getZ(), worldmap::DeepestFloor + 1);
    // The viewport keeps x and y in the grid of the player's floor; the cuboid wants them in
    // the grid of its own top floor.
    const qint32 shift = m_pViewport->getCenterFloor() - top;
    m_RenderVolume = TWorldMapCuboid({origin.getX() + shift, origin.getY() + shift, top},
                                     {stored.getExtent().getX(), stored.getExtent().getY(), end - top});
}

TWorldMapCuboid TRenderVolumeProvider::getRenderVolume() const
{
    return m_RenderVolume;
}

TWorldMapCuboid TRenderVolumeProvider::getVisibleArea() const
{
    return m_pViewport->getVisibleArea();
}

qint32 TRenderVolumeProvider::getPlayerFloor() const
{
    return getVisibleArea().getOrigin().getZ();
}

std::shared_ptr<worldmap::TWorldMapViewport> TRenderVolumeProvider::getViewport() const
{
    return m_pViewport;
}

qint32 TRenderVolumeProvider::firstVisibleFloor(const worldmap::TWorldMapStorage &Storage,
                                                const TWorldMapCoordinate &Centre) const
{
    return renderer::firstVisibleFloor(Storage, Centre);
}

qint32 firstVisibleFloor(const worldmap::TWorldMapStorage &Storage, const TWorldMapCoordinate &Centre)
{
    const qint32 x = Centre.getX();
    const qint32 y = Centre.getY();
    const qint32 z = Centre.getZ();
    qint32 result = worldmap::TWorldMapViewport::topFloorOf(z);
    const TWorldMapCoordinate positions[] = {{x, y, z}, {x - 1, y, z}, {x + 1, y, z}, {x, y - 1, z}, {x, y + 1, z}};
    for (const TWorldMapCoordinate &position : positions) {
        if (position.getX() < 0 || position.getY() < 0)
            continue;
        // A wall or tree that blocks sight next to the player must not take the roofs away.
        const auto pField = Storage.getField(position);
        if (pField && pField->blocksSight())
            continue;
        for (qint32 g = z - 1; g >= std::max(result, 0); --g) {
            const qint32 up = z - g;
            // First the field drawn over this one (one up and left per floor), then the one
            // straight above it.
            const auto pOver = Storage.getField({position.getX() + up, position.getY() + up, g});
            if (pOver && hidesFloorsAbove(*pOver, true)) {
                result = g + 1;
                break;
            }
            const auto pAbove = Storage.getField({position.getX(), position.getY(), g});
            if (pAbove && hidesFloorsAbove(*pAbove, false)) {
                result = g + 1;
                break;
            }
        }
    }
    return result;
}

bool isVisibleFromAbove(const worldmap::TWorldMapStorage &Storage, const TWorldMapCoordinate &Field,
                        qint32 FirstFloor)
{
    const qint32 z = Field.getZ();
    for (qint32 i = z - 1; i >= FirstFloor; --i) {
        const auto pField = Storage.getField({Field.getX() + z - i, Field.getY() + z - i, i});
        if (pField && pField->hasGround())
            return false;
    }
    return true;
}

} // namespace velmo::renderer
