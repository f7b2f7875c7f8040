#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Opens the dialog that excludes a player from the own private channel.
class TGameActionOpenExcludeFromChatChannelDialog : public TGameActionSimple
{
public:
    TGameActionOpenExcludeFromChatChannelDialog() : TGameActionSimple(GameActionTypeOpenExcludeFromChatChannelDialog) {}
};

} // namespace velmo::input
