#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Saves the chat channel whose tab is shown to a file.
class TGameActionSaveCurrentChatChannelToFile : public TGameActionSimple
{
public:
    TGameActionSaveCurrentChatChannelToFile() : TGameActionSimple(GameActionTypeSaveCurrentChatChannelToFile) {}
};

} // namespace velmo::input
