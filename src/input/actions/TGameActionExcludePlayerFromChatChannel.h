#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChatChannelModeration.h"
namespace velmo::input {

/// Excludes a player from a chat channel.
class TGameActionExcludePlayerFromChatChannel : public TGameActionChatChannelModeration
{
public:
    using TGameActionChatChannelModeration::TGameActionChatChannelModeration;
    int getType() const override { return GameActionTypeExcludePlayerFromChatChannel; }
};

} // namespace velmo::input
