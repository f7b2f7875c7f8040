#pragma once
#include <tuple>
#include <QStringList>
namespace velmo::config {

/// Names on the chat white and black lists.
struct TWhiteBlacklistOptions
{
    QStringList m_BlacklistedNames;
    QStringList m_WhitelistedNames;

    auto tie() const { return std::tie(m_BlacklistedNames, m_WhitelistedNames); }
    bool operator==(const TWhiteBlacklistOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TWhiteBlacklistOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
