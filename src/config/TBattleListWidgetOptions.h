/*
 * Carries the battle list's height, sort keys and filters as one plain value, compared through a
 * single tuple so that TClientOptions can tell whether anything changed.
 */
#pragma once
#include <tuple>
#include <vector>
namespace velmo::config {

/// The battle list widget.
struct TBattleListWidgetOptions
{
    int m_ContentHeight = 0;                   ///< pixels
    // The braces give one element, key 0 (byAgeAscending), not an empty list.
    std::vector<int> m_BattleListSortOrder{0}; ///< sort keys in priority order
    bool m_ShowFilters = true;
    bool m_ShowPlayers = true;
    bool m_ShowNPCs = true;
    bool m_ShowMonsters = true;
    bool m_ShowNonSkulledPlayers = true;
    bool m_ShowPartyMembers = true;

    // A member left out here would be ignored by both comparisons.
    auto tie() const
    {
        return std::tie(m_ContentHeight, m_BattleListSortOrder, m_ShowFilters, m_ShowPlayers, m_ShowNPCs,
                        m_ShowMonsters, m_ShowNonSkulledPlayers, m_ShowPartyMembers);
    }
    bool operator==(const TBattleListWidgetOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TBattleListWidgetOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
