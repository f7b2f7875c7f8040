#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Asks the server for the list of chat channels.
class TGameActionGetChatChannelList : public IGameAction
{
public:
    int getType() const override { return GameActionTypeGetChatChannelList; }
};

} // namespace velmo::input
