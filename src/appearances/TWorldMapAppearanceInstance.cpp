/*
 * Links an appearance on the map to its type's properties and to the renderer. The constructor
 * copies the type's flags into the instance once. For drawing, each instance appends one entry
 * that gathers its current picture, field and placement.
 */
#include "TWorldMapAppearanceInstance.h"
#include "appearances/TAppearanceType.h"

namespace velmo::appearances {

// pType is dereferenced here, so it must not be null.
TWorldMapAppearanceInstance::TWorldMapAppearanceInstance(const TAppearanceType *pType, qint64 startTime)
    : TAppearanceInstance(pType, startTime), m_Flags(worldMapFlagsOfAppearanceType(*pType))
{
}

void TWorldMapAppearanceInstance::appendRenderEntries(const worldmap::TWorldMapCoordinate &coordinate,
                                                      std::vector<TAppearanceInstanceRenderEntry> &entries) const
{
    // Filled in place: the renderer asks every object on screen for its entry in every frame.
    TAppearanceInstanceRenderEntry &entry = entries.emplace_back();
    // The reference holds only until the vector grows again, so the entry is filled before
    // anything else is appended.
    entry.m_pType = getAppearanceType();
    entry.m_pSpriteInfo = getCurrentSpriteInfo();
    entry.m_Field = coordinate;
    entry.m_Extent = getExtent();
    entry.m_Displacement = getDisplacement();
    entry.m_Creature = isCreature();
}

worldmap::TAppearanceTypeFlags worldMapFlagsOfAppearanceType(const TAppearanceType &type)
{
    // A flag added to the struct must be copied here as well, or it keeps its initial value for
    // every type.
    worldmap::TAppearanceTypeFlags flags;
    // The map's ground flag is the type's bank flag; the names differ.
    flags.m_Ground = type.isBank();
    flags.m_Waypoints = type.getWaypoints();
    flags.m_Clip = type.isClip();
    flags.m_Bottom = type.isBottom();
    flags.m_Top = type.isTop();
    flags.m_ForceUse = type.isForceUse();
    flags.m_LiquidPool = type.isLiquidPool();
    flags.m_Unpass = type.isUnpass();
    flags.m_Unmove = type.isUnmove();
    flags.m_Unsight = type.isUnsight();
    flags.m_Avoid = type.isAvoid();
    flags.m_NoMovementAnimation = type.isNoMovementAnimation();
    flags.m_DontHide = type.isDontHide();
    flags.m_Translucent = type.isTranslucent();
    flags.m_IgnoreLook = type.isIgnoreLook();
    flags.m_LyingObject = type.isLyingObject();
    flags.m_HookDirection = static_cast<quint8>(type.getHookDirection());
    flags.m_Elevation = type.getElevation();
    flags.m_AutomapColor = type.getAutomapColor();
    return flags;
}

} // namespace velmo::appearances
