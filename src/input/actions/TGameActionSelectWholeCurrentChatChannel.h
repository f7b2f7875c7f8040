#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Selects the whole text of the chat channel whose tab is shown.
class TGameActionSelectWholeCurrentChatChannel : public TGameActionSimple
{
public:
    TGameActionSelectWholeCurrentChatChannel() : TGameActionSimple(GameActionTypeSelectWholeCurrentChatChannel) {}
};

} // namespace velmo::input
