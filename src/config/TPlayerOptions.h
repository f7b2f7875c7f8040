#pragma once
#include <tuple>
namespace velmo::config {

/// Combat settings of the player.
struct TPlayerOptions
{
    int m_CombatMode = 2; ///< 1 offensive, 2 balanced, 3 defensive
    bool m_ChaseModeEnabled = true;
    bool m_MinimizeInventory = false;

    auto tie() const { return std::tie(m_CombatMode, m_ChaseModeEnabled, m_MinimizeInventory); }
    bool operator==(const TPlayerOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TPlayerOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
