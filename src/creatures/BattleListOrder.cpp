/*
 * Turns the creatures collected by the render provider into the list that is shown, by dropping
 * hidden entries and sorting the rest. buildBattleList runs the steps in turn on one vector:
 * collect, filter against the creature storage, then sort by the saved keys. Filtering looks each
 * creature up by id, because an entry does not carry the creature type that selects the filters,
 * while sorting uses only the entry's own fields.
 */
#include "creatures/BattleListOrder.h"
#include <algorithm>
#include <functional>
#include "config/TBattleListWidgetOptions.h"
#include "creatures/TBattleListRenderProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"

namespace velmo::creatures {
namespace {

/// Party members stay visible with this flag while the party filter is off.
constexpr quint8 KeptPartyFlag = 11;

bool isHidden(const TCreature &Creature, const config::TBattleListWidgetOptions &Options)
{
    switch (Creature.getCreatureType()) {
    case BattleListCreatureNPC:
        return !Options.m_ShowNPCs;
    case BattleListCreatureMonster:
        return !Options.m_ShowMonsters;
    case BattleListCreaturePlayer:
        // A player is hidden as soon as one of the three tests holds. Party flag 11 escapes the
        // party test alone: with m_ShowNonSkulledPlayers off, such a player without a skull is
        // still hidden.
        return !Options.m_ShowPlayers || (!Options.m_ShowNonSkulledPlayers && Creature.getSkull() == 0) ||
               (!Options.m_ShowPartyMembers && Creature.getPartyFlag() != 0 &&
                Creature.getPartyFlag() != KeptPartyFlag);
    default:
        return false;
    }
}

using TEntryLess = std::function<bool(const TBattleListEntry &, const TBattleListEntry &)>;

/// The order of one sort key; empty for an unknown key.
TEntryLess lessOfSortKey(int SortKey)
{
    switch (SortKey) {
    case 0:
        return [](const auto &a, const auto &b) { return a.m_SequenceNumber < b.m_SequenceNumber; };
    case 1:
        return [](const auto &a, const auto &b) { return a.m_SequenceNumber > b.m_SequenceNumber; };
    case 2:
        return [](const auto &a, const auto &b) { return a.m_Distance < b.m_Distance; };
    case 3:
        return [](const auto &a, const auto &b) { return a.m_Distance > b.m_Distance; };
    case 4:
        return [](const auto &a, const auto &b) { return a.m_HealthFraction < b.m_HealthFraction; };
    case 5:
        return [](const auto &a, const auto &b) { return a.m_HealthFraction > b.m_HealthFraction; };
    case 6:
        // QString compares by character code, so capitals come before small letters: Wolf sorts
        // before ant.
        return [](const auto &a, const auto &b) { return a.m_Name < b.m_Name; };
    case 7:
        return [](const auto &a, const auto &b) { return a.m_Name > b.m_Name; };
    default:
        return {};
    }
}

} // namespace

void filterBattleListEntries(std::vector<TBattleListEntry> &Entries, const config::TBattleListWidgetOptions &Options,
                             const TCreatureStorage &CreatureStorage)
{
    Entries.erase(std::remove_if(Entries.begin(), Entries.end(),
                                 [&](const TBattleListEntry &Entry) {
                                     const auto pCreature = CreatureStorage.getCreature(Entry.m_CreatureId);
                                     // An entry whose creature the storage does not find stays in
                                     // the list, as there is nothing to test.
                                     return pCreature && isHidden(*pCreature, Options);
                                 }),
                  Entries.end());
}

void sortBattleListEntries(std::vector<TBattleListEntry> &Entries, const std::vector<int> &SortOrder)
{
    // Stable sorts from the last key to the first: each earlier key keeps the order of the later
    // ones among its equal values.
    for (auto key = SortOrder.rbegin(); key != SortOrder.rend(); ++key) {
        // An unknown key yields an empty function, which tests false and is skipped. With keys 2
        // and 6 the name sort runs first and the distance sort second, so Bat at 3, Ant at 3 and
        // Cat at 1 end as Cat, Ant, Bat.
        if (const TEntryLess less = lessOfSortKey(*key)) {
            std::stable_sort(Entries.begin(), Entries.end(), less);
        }
    }
}

std::vector<TBattleListEntry> buildBattleList(TBattleListRenderProvider &Provider,
                                              const TCreatureStorage &CreatureStorage,
                                              const config::TBattleListWidgetOptions &Options)
{
    std::vector<TBattleListEntry> entries = Provider.collectBattleListEntries();
    filterBattleListEntries(entries, Options, CreatureStorage);
    sortBattleListEntries(entries, Options.m_BattleListSortOrder);
    return entries;
}

} // namespace velmo::creatures
