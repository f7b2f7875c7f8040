/*
 * Picks the pattern cell from the map coordinate once, at construction, so neighbouring fields
 * show neighbouring cells.
 */
#include "TPatternObjectAppearanceInstance.h"

namespace velmo::appearances {
namespace {
quint32 wrap(qint32 value, quint32 size)
{
    // With width 4, x = 10 gives column 2. A negative value turns into a large unsigned one, so
    // the result stays below size.
    return size == 0 ? 0 : static_cast<quint32>(value) % size;
}
} // namespace

TPatternObjectAppearanceInstance::TPatternObjectAppearanceInstance(const TAppearanceType *pType,
                                                                   const worldmap::TWorldMapCoordinate &coordinate,
                                                                   qint64 startTime)
    : TObjectAppearanceInstance(pType, startTime)
{
    const auto &data = patternData();
    updateSpriteInfos({wrap(coordinate.getX(), data.patternWidth()), wrap(coordinate.getY(), data.patternHeight()),
                       wrap(coordinate.getZ(), data.patternDepth())});
}

} // namespace velmo::appearances
