/*
 * Holds one visibility flag, off by default; equality goes through tie(), so a further field
 * counts only once it is listed there.
 */
#pragma once
#include <tuple>
namespace velmo::config {

/// State of the sidebar panels.
struct TPanelOptions
{
    bool m_ControllButtonsVisible = false;

    auto tie() const { return std::tie(m_ControllButtonsVisible); }
    bool operator==(const TPanelOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TPanelOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
