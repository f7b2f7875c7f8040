#pragma once
#include <memory>
#include <QColor>
#include <QList>
#include <QString>
#include <QtGlobal>
namespace velmo::creatures {
class IOutfitAppearanceInstance;

/// One creature as the battle list shows it, taken from the creature storage once a frame.
/// Two entries are equal when everything the list shows is equal, so an unchanged creature
/// costs its row nothing.
struct TBattleListEntry
{
    quint32 m_CreatureId = 0;
    /// Age in the list: a creature that joins the list later has a higher number.
    quint32 m_SequenceNumber = 0;
    QString m_Name;
    std::shared_ptr<IOutfitAppearanceInstance> m_pIcon;
    /// Fields to the player, the greater of the two axes.
    int m_Distance = 0;
    float m_HealthFraction = 0.0f;
    bool m_Highlighted = false;
    /// Outermost first.
    QList<QColor> m_FrameColors;
    /// 1 and 2 for the two kinds of summon, 0 for every other creature.
    quint8 m_SummonFlag = 0;
    quint8 m_GuildFlag = 0;
    quint8 m_PartyFlag = 0;
    quint8 m_PlayerKillerFlag = 0;
    /// 1 when more than four players help the creature in a fight.
    quint8 m_RiskinessFlag = 0;

    bool operator==(const TBattleListEntry &Other) const
    {
        return m_CreatureId == Other.m_CreatureId && m_SequenceNumber == Other.m_SequenceNumber &&
               m_Name == Other.m_Name && m_pIcon == Other.m_pIcon && m_Distance == Other.m_Distance &&
               m_HealthFraction == Other.m_HealthFraction && m_Highlighted == Other.m_Highlighted &&
               m_FrameColors == Other.m_FrameColors && m_SummonFlag == Other.m_SummonFlag &&
               m_GuildFlag == Other.m_GuildFlag && m_PartyFlag == Other.m_PartyFlag &&
               m_PlayerKillerFlag == Other.m_PlayerKillerFlag && m_RiskinessFlag == Other.m_RiskinessFlag;
    }
    bool operator!=(const TBattleListEntry &Other) const { return !(*this == Other); }
};

} // namespace velmo::creatures
