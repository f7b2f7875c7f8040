/*
 * Holds display settings as plain values that can be compared as a whole.
 */
#pragma once
#include <tuple>
#include <vector>
namespace velmo::config {

/// The VIP widget.
struct TVipWidgetOptions
{
    int m_ContentHeight = 0;         ///< pixels
    std::vector<int> m_VipSortOrder; ///< sort keys in priority order
    bool m_HideOfflineVips = false;
    bool m_ShowGrouped = false;

    // Both comparisons use this tuple, so a new member must be added here to count. Order matters
    // in the vector: {1, 2} differs from {2, 1}.
    auto tie() const { return std::tie(m_ContentHeight, m_VipSortOrder, m_HideOfflineVips, m_ShowGrouped); }
    bool operator==(const TVipWidgetOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TVipWidgetOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
