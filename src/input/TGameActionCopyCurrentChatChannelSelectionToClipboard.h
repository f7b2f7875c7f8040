#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Copies the selected text of the chat channel whose tab is shown.
class TGameActionCopyCurrentChatChannelSelectionToClipboard : public TGameActionSimple
{
public:
    TGameActionCopyCurrentChatChannelSelectionToClipboard() : TGameActionSimple(GameActionTypeCopyCurrentChatChannelSelectionToClipboard) {}
};

} // namespace velmo::input
