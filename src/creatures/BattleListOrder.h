#pragma once
#include <vector>
#include "creatures/TBattleListEntry.h"
namespace velmo::config { struct TBattleListWidgetOptions; }
namespace velmo::creatures {
class TBattleListRenderProvider;
class TCreatureStorage;

/// The creature types the filters tell apart.
enum EBattleListCreatureType : quint8
{
    BattleListCreaturePlayer = 0,
    BattleListCreatureMonster = 1,
    BattleListCreatureNPC = 2,
};

/// Drops the entries that one of the options' five filters hides.
void filterBattleListEntries(std::vector<TBattleListEntry> &Entries, const config::TBattleListWidgetOptions &Options,
                             const TCreatureStorage &CreatureStorage);

/// Orders the entries by the sort keys (0 to 7), the first key deciding and each further key
/// breaking the ties of the ones before it; entries equal under every key keep their order.
/// Keys outside 0 to 7 are skipped.
void sortBattleListEntries(std::vector<TBattleListEntry> &Entries, const std::vector<int> &SortOrder);

/// The list as the battle list shows it: collected, filtered and sorted with the options.
std::vector<TBattleListEntry> buildBattleList(TBattleListRenderProvider &Provider,
                                              const TCreatureStorage &CreatureStorage,
                                              const config::TBattleListWidgetOptions &Options);

} // namespace velmo::creatures
