#pragma once
#include <map>
#include <QString>
#include <QtGlobal>
namespace velmo::game {

/// The groups whose members share a cooldown. A spell belongs to one of the first three and
/// may in addition belong to the special group.
enum ESpellGroup : quint8
{
    SpellGroupAttack = 1,
    SpellGroupHealing = 2,
    SpellGroupSupport = 3,
    SpellGroupSpecial = 4,
};

/// One spell of the game as the client knows it. The five unnamed values and the flag and mask
/// travel with every spell but nothing in the client reads them.
struct TSpellInfo
{
    quint8 m_Id = 0;
    /// The translation of m_NameTextId, taken when the table was built.
    QString m_Name;
    /// Ends with a parameter placeholder such as "{0:-creature}" where the caster names a target.
    QString m_Words;
    quint8 m_Group = 0;
    /// 0 for none.
    quint8 m_SecondGroup = 0;
    /// Index in the "spell-icons" image set.
    quint8 m_Icon = 0;
    qint32 m_Value1 = 0;
    qint32 m_Value2 = 0;
    qint32 m_Value3 = 0;
    quint8 m_Flag = 0;
    quint8 m_Mask = 0;
    qint32 m_Value4 = 0;
    qint32 m_Value5 = 0;
    /// Milliseconds.
    qint64 m_Cooldown = 0;
    qint64 m_GroupCooldown = 0;
    qint64 m_SecondGroupCooldown = 0;
    QString m_NameTextId;
};

/// Every spell by id. Built on the first call, with the translation loaded then, and never
/// changed afterwards. GUI thread only.
const std::map<quint8, TSpellInfo> &getSpellTable();

/// The text id of a spell group's display name; empty for an id that is no group.
QString spellGroupTextId(quint8 group);

} // namespace velmo::game
