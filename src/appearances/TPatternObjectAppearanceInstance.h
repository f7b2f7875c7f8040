#pragma once
#include "appearances/TObjectAppearanceInstance.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::appearances {

/// An object whose picture repeats with its map position (floor tiles, walls, plain objects).
class TPatternObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TPatternObjectAppearanceInstance(const TAppearanceType *pType, const worldmap::TWorldMapCoordinate &coordinate,
                                     qint64 startTime);
};

} // namespace velmo::appearances
