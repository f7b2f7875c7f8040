#pragma once
#include <array>
#include <QString>
#include "worldmap/TWorldMapSubfieldCoordinate.h"
namespace velmo::worldmap {

/// What one creature's HUD shows in one frame.
struct TCreatureHUDRenderInfo
{
    /// Positions in m_Icons.
    enum EIcon { Summon, Speech, GuildFlag, PartyFlag, Skull, Riskiness, IconCount };

    quint32 m_CreatureId = 0;
    /// Where the creature's sprite is drawn, in sub-fields.
    TWorldMapSubfieldCoordinate m_Position{0, 0, 0};
    bool m_ShowCreatureName = true;
    QString m_Name;
    /// 0 to 100 as the server sent them.
    quint8 m_HealthPercent = 255;
    quint8 m_ManaPercent = 255;
    bool m_ShowHealthBar = false;
    bool m_ShowManaBar = false;
    bool m_OwnCharacter = false;
    bool m_ShowAsArc = false;
    /// A floor above covers the creature.
    bool m_Covered = false;
    /// The light map's lightness at the creature, 255 without light.
    quint8 m_LightLevel = 255;
    float m_ScaleFactor = 1.0F;
    std::array<quint8, IconCount> m_Icons{};

    bool operator==(const TCreatureHUDRenderInfo &Other) const;
    bool operator!=(const TCreatureHUDRenderInfo &Other) const { return !(*this == Other); }
};

} // namespace velmo::worldmap
