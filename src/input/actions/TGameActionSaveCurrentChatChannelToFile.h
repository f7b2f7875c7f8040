#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Saves the chat channel whose tab is shown to a file.
class TGameActionSaveCurrentChatChannelToFile : public TGameActionSimple
{
public:
    TGameActionSaveCurrentChatChannelToFile() : TGameActionSimple(GameActionTypeSaveCurrentChatChannelToFile) {}
};

} // namespace velmo::input
