/*
 * Holds one switch, on by default, and compares through tie(), so a field added later must be
 * listed there to count in comparisons.
 */
#pragma once
#include <tuple>
namespace velmo::config {

/// Network route choice.
struct TNetworkOptions
{
    bool m_UseProtectedNetworkRoute = true;

    auto tie() const { return std::tie(m_UseProtectedNetworkRoute); }
    bool operator==(const TNetworkOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TNetworkOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
