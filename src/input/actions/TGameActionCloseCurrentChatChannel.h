#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Closes the chat channel whose tab is shown.
class TGameActionCloseCurrentChatChannel : public TGameActionSimple
{
public:
    TGameActionCloseCurrentChatChannel() : TGameActionSimple(GameActionTypeCloseCurrentChatChannel) {}
};

} // namespace velmo::input
