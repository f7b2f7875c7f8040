/*
 * Holds a single height, 0 by default, compared through tie(), which has to list any field added
 * later.
 */
#pragma once
#include <tuple>
namespace velmo::config {

/// The prey widget.
struct TPreyWidgetOptions
{
    int m_ContentHeight = 0; ///< pixels

    auto tie() const { return std::tie(m_ContentHeight); }
    bool operator==(const TPreyWidgetOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TPreyWidgetOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
