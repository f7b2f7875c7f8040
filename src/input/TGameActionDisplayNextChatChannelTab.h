#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Shows the next chat channel tab.
class TGameActionDisplayNextChatChannelTab : public TGameActionSimple
{
public:
    TGameActionDisplayNextChatChannelTab() : TGameActionSimple(GameActionTypeDisplayNextChatChannelTab) {}
};

} // namespace velmo::input
