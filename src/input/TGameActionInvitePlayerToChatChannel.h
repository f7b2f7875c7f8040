#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionChatChannelModeration.h"
namespace velmo::input {

/// Invites a player to a chat channel.
class TGameActionInvitePlayerToChatChannel : public TGameActionChatChannelModeration
{
public:
    using TGameActionChatChannelModeration::TGameActionChatChannelModeration;
    int getType() const override { return GameActionTypeInvitePlayerToChatChannel; }
};

} // namespace velmo::input
