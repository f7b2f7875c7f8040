#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChatChannelModeration.h"
namespace velmo::input {

/// Invites a player to a chat channel.
class TGameActionInvitePlayerToChatChannel : public TGameActionChatChannelModeration
{
public:
    using TGameActionChatChannelModeration::TGameActionChatChannelModeration;
    int getType() const override { return GameActionTypeInvitePlayerToChatChannel; }
};

} // namespace velmo::input
