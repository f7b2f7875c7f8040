#pragma once
#include <map>
#include <vector>
#include <QMetaType>
#include <QObject>
namespace velmo::game {

/// A cooldown still running at the moment asked for.
struct TSpellCooldownInfo
{
    /// A spell id or a spell group id.
    quint8 m_Id = 0;
    qint64 m_RemainingMilliseconds = 0;
    qint64 m_TotalMilliseconds = 0;

    bool operator==(const TSpellCooldownInfo &other) const
    {
        return m_Id == other.m_Id && m_RemainingMilliseconds == other.m_RemainingMilliseconds &&
               m_TotalMilliseconds == other.m_TotalMilliseconds;
    }
};

/// Which spells and spell groups of one session are cooling down, as end times on the
/// session's clock (milliseconds). The cooldown bar asks it, at a moment of its choice, what
/// is still running. GUI thread only.
class TSpellStorage : public QObject
{
    Q_OBJECT
public:
    TSpellStorage();
    ~TSpellStorage() override;

    /// Only ever lengthens a spell's cooldown; announces a change either way.
    virtual void setSpellCooldown(quint8 SpellId, qint64 EndTime);
    /// Replaces the group's times; any group id is taken.
    virtual void setSpellGroupCooldown(quint8 GroupId, qint64 StartTime, qint64 EndTime);
    /// Forgets spells that ended before Now and resets groups that did; announces only a change.
    virtual void removeExpiredCooldowns(qint64 Now);
    /// The running cooldowns of the spells in the spell table, by ascending id, each with the
    /// table's cooldown as its total.
    virtual std::vector<TSpellCooldownInfo> getRunningSpellCooldowns(qint64 Now) const;
    /// Always the four groups 1, 2, 3, 4; an idle group has 0 remaining of a total of 1.
    virtual std::vector<TSpellCooldownInfo> getRunningSpellGroupCooldowns(qint64 Now) const;

Q_SIGNALS:
    void runningCooldownsHaveChanged();

private:
    std::map<quint8, qint64> m_SpellCooldownEnds;
    std::map<quint8, qint64> m_GroupCooldownStarts;
    std::map<quint8, qint64> m_GroupCooldownEnds;
};

} // namespace velmo::game

Q_DECLARE_METATYPE(velmo::game::TSpellCooldownInfo)
