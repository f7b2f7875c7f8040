#include "TSpellStorage.h"
#include <algorithm>
#include "game/SpellTable.h"

namespace velmo::game {

TSpellStorage::TSpellStorage()
{
    for (const quint8 group : {SpellGroupAttack, SpellGroupHealing, SpellGroupSpecial, SpellGroupSupport}) {
        m_GroupCooldownStarts[group] = 0;
        m_GroupCooldownEnds[group] = 0;
    }
}

TSpellStorage::~TSpellStorage() = default;

void TSpellStorage::setSpellCooldown(quint8 SpellId, qint64 EndTime)
{
    // A later but shorter delay must not cut short a cooldown that is already running.
    auto [position, inserted] = m_SpellCooldownEnds.emplace(SpellId, EndTime);
    if (!inserted && position->second < EndTime) {
        position->second = EndTime;
    }
    Q_EMIT runningCooldownsHaveChanged();
}

void TSpellStorage::setSpellGroupCooldown(quint8 GroupId, qint64 StartTime, qint64 EndTime)
{
    m_GroupCooldownStarts[GroupId] = StartTime;
    m_GroupCooldownEnds[GroupId] = EndTime;
    Q_EMIT runningCooldownsHaveChanged();
}

void TSpellStorage::removeExpiredCooldowns(qint64 Now)
{
    bool changed = false;
    for (auto spell = m_SpellCooldownEnds.begin(); spell != m_SpellCooldownEnds.end();) {
        if (spell->second < Now) {
            spell = m_SpellCooldownEnds.erase(spell);
            changed = true;
        } else {
            ++spell;
        }
    }
    for (auto &[group, end] : m_GroupCooldownEnds) {
        if (end > 0 && end < Now) {
            end = 0;
            m_GroupCooldownStarts[group] = 0;
            changed = true;
        }
    }
    if (changed) {
        Q_EMIT runningCooldownsHaveChanged();
    }
}

std::vector<TSpellCooldownInfo> TSpellStorage::getRunningSpellCooldowns(qint64 Now) const
{
    const std::map<quint8, TSpellInfo> &table = getSpellTable();
    std::vector<TSpellCooldownInfo> running;
    for (const auto &[spellId, end] : m_SpellCooldownEnds) {
        if (end <= Now) {
            continue;
        }
        // The bar shows a spell by its icon and name; one the client does not know has neither.
        const auto spell = table.find(spellId);
        if (spell != table.end()) {
            running.push_back({spellId, end - Now, spell->second.m_Cooldown});
        }
    }
    return running;
}

std::vector<TSpellCooldownInfo> TSpellStorage::getRunningSpellGroupCooldowns(qint64 Now) const
{
    std::vector<TSpellCooldownInfo> groups;
    for (const quint8 group : {SpellGroupAttack, SpellGroupHealing, SpellGroupSupport, SpellGroupSpecial}) {
        const qint64 start = m_GroupCooldownStarts.at(group);
        const qint64 end = m_GroupCooldownEnds.at(group);
        // A total of at least 1 lets the bar divide by it for an idle group.
        groups.push_back({group, std::max<qint64>(0, end - Now), std::max<qint64>(1, end - start)});
    }
    return groups;
}

} // namespace velmo::game
