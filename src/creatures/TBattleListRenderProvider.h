#pragma once
#include <memory>
#include <unordered_set>
#include <vector>
#include "creatures/TBattleListEntry.h"
namespace velmo::worldmap { class TWorldMapViewport; }
namespace velmo::creatures {
class TCreatureStorage;

/// The creatures the battle list may show: every living creature on the map inside the visible
/// area but the player, with their age in the list. A creature that leaves the area and comes
/// back is as new as one never seen.
class TBattleListRenderProvider
{
public:
    /// Without a storage or a viewport the list stays empty.
    TBattleListRenderProvider(std::shared_ptr<TCreatureStorage> pCreatureStorage,
                              std::shared_ptr<worldmap::TWorldMapViewport> pViewport);
    virtual ~TBattleListRenderProvider();

    /// By ascending creature id; empty before the player's creature exists.
    virtual std::vector<TBattleListEntry> collectBattleListEntries();

private:
    std::shared_ptr<TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<worldmap::TWorldMapViewport> m_pViewport;
    /// The creatures of the previous collection.
    std::unordered_set<quint32> m_ListedCreatureIds;
};

} // namespace velmo::creatures
