#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionChatChannelModeration.h"
namespace velmo::input {

/// Excludes a player from a chat channel.
class TGameActionExcludePlayerFromChatChannel : public TGameActionChatChannelModeration
{
public:
    using TGameActionChatChannelModeration::TGameActionChatChannelModeration;
    int getType() const override { return GameActionTypeExcludePlayerFromChatChannel; }
};

} // namespace velmo::input
