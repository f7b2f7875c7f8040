/*
 * Compares two HUD records field by field, through references instead of copies.
 */
#include "TCreatureHUDRenderInfo.h"
#include <tuple>

namespace velmo::worldmap {

bool TCreatureHUDRenderInfo::operator==(const TCreatureHUDRenderInfo &Other) const
{
    // A field added to the struct has to be added here too, or records that differ only in it
    // compare equal.
    const auto tie = [](const TCreatureHUDRenderInfo &Info) {
        return std::tie(Info.m_CreatureId, Info.m_Position, Info.m_ShowCreatureName, Info.m_Name, Info.m_HealthPercent,
                        Info.m_ManaPercent, Info.m_ShowHealthBar, Info.m_ShowManaBar, Info.m_OwnCharacter,
                        Info.m_ShowAsArc, Info.m_Covered, Info.m_LightLevel, Info.m_ScaleFactor, Info.m_Icons);
    };
    return tie(*this) == tie(Other);
}

} // namespace velmo::worldmap
