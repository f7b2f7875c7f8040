#pragma once
#include <memory>
#include "chat/TChatChannelIdentifierBase.h"
namespace velmo::config {
class TClientOptions;
}
namespace velmo::gamewindow {

/// The channels reopened at the next login: the server's public channels in the player's order
/// and whether the loot channel is open. They change only by what the player does in a live
/// session (a channel opened, closed or moved), never by how a session ends: a session cut
/// short before the world answered the channels it asked for, or one that never asked, leaves
/// them as they were, and so does a channel the world does not open.
class TKeptChatChannels
{
public:
    explicit TKeptChatChannels(std::shared_ptr<config::TClientOptions> pClientOptions);

    /// A channel that opened, asked for by the player or by the restore (then already kept).
    void channelOpened(const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier);
    /// A channel the player closed.
    void channelClosed(const std::shared_ptr<chat::TChatChannelIdentifierBase> &pIdentifier);
    /// After the player moved a tab: the kept channels among the tabs take the tabs' order, the
    /// others (not answered yet, or not opened by the world) keep their places.
    void tabsMoved(const chat::TChatChannelIdentifierList &Tabs);

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
};

} // namespace velmo::gamewindow
