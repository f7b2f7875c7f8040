#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Switches whether the current chat channel also shows the server log.
class TGameActionToggleServerLogSubscriptionInCurrentChatChannel : public TGameActionSimple
{
public:
    TGameActionToggleServerLogSubscriptionInCurrentChatChannel()
        : TGameActionSimple(GameActionTypeToggleServerLogSubscriptionInCurrentChatChannel)
    {
    }
};

} // namespace velmo::input
