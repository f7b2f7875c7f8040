#pragma once
#include <tuple>
#include <vector>
namespace velmo::config {

/// Which panels are open, in display order.
struct TSidebarPanelsManagerOptions
{
    std::vector<int> m_PanelsOrder;

    auto tie() const { return std::tie(m_PanelsOrder); }
    bool operator==(const TSidebarPanelsManagerOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TSidebarPanelsManagerOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
