#pragma once
#include <tuple>
#include <vector>
#include "config/OptionValueNames.h"
namespace velmo::config {

/// Which widgets are open, per sidebar, in display order.
struct TSidebarWidgetsManagerOptions
{
    std::vector<std::vector<EWidgetType>> m_OpenWidgetsOrderPerSidebar;

    auto tie() const { return std::tie(m_OpenWidgetsOrderPerSidebar); }
    bool operator==(const TSidebarWidgetsManagerOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TSidebarWidgetsManagerOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
