#pragma once
#include <set>
#include <tuple>
namespace velmo::config {

/// The skills widget.
struct TSkillsWidgetOptions
{
    int m_ContentHeight = 0;               ///< pixels
    std::set<int> m_InvisibleProgressBars; ///< skill ids whose bar is hidden

    auto tie() const { return std::tie(m_ContentHeight, m_InvisibleProgressBars); }
    bool operator==(const TSkillsWidgetOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TSkillsWidgetOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
