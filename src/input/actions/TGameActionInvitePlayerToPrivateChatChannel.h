#pragma once
#include "input/actions/TGameActionInvitePlayerToChatChannel.h"
namespace velmo::input {

/// Invites a player to the own private channel.
class TGameActionInvitePlayerToPrivateChatChannel : public TGameActionInvitePlayerToChatChannel
{
public:
    using TGameActionInvitePlayerToChatChannel::TGameActionInvitePlayerToChatChannel;
    int getType() const override { return GameActionTypeInvitePlayerToPrivateChatChannel; }
};

} // namespace velmo::input
