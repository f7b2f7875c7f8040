/*
 * Carries the chat settings as one comparable value.
 */
#pragma once
#include <tuple>
#include <vector>
#include <QtGlobal>
namespace velmo::config {

/// Open chat channels and chat mode.
struct TChatOptions
{
    std::vector<quint16> m_OpenChannels;
    bool m_ChatModeOn = true;
    bool m_LootChannelOpen = false;

    // Channels compare in order, so 3, 5 and 5, 3 count as different options.
    auto tie() const { return std::tie(m_OpenChannels, m_ChatModeOn, m_LootChannelOpen); }
    bool operator==(const TChatOptions &other) const { return tie() == other.tie(); }
    bool operator!=(const TChatOptions &other) const { return !(*this == other); }
};

} // namespace velmo::config
