#pragma once
#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapSubfieldExtent.h"
namespace velmo::appearances {
class TAppearanceType;

/// One picture the world map draws for an instance on a field.
struct TAppearanceInstanceRenderEntry
{
    const TAppearanceType *m_pType = nullptr;
    TSpriteInfoPointer m_pSpriteInfo;
    worldmap::TWorldMapCoordinate m_Field;
    worldmap::TWorldMapSubfieldExtent m_Extent;
    worldmap::TWorldMapSubfieldExtent m_Displacement;
    /// Orders the parts of one creature: 0 mark frame, 1 mount, 2 outfit; 0 for everything else.
    int m_Value = 0;
    bool m_Creature = false;
};

} // namespace velmo::appearances
