#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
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
