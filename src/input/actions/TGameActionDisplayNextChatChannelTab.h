#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Shows the next chat channel tab.
class TGameActionDisplayNextChatChannelTab : public TGameActionSimple
{
public:
    TGameActionDisplayNextChatChannelTab() : TGameActionSimple(GameActionTypeDisplayNextChatChannelTab) {}
};

} // namespace velmo::input
