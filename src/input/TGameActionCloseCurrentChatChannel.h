#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Closes the chat channel whose tab is shown.
class TGameActionCloseCurrentChatChannel : public TGameActionSimple
{
public:
    TGameActionCloseCurrentChatChannel() : TGameActionSimple(GameActionTypeCloseCurrentChatChannel) {}
};

} // namespace velmo::input
