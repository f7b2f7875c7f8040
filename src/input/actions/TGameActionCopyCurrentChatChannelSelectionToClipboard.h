#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Copies the selected text of the chat channel whose tab is shown.
class TGameActionCopyCurrentChatChannelSelectionToClipboard : public TGameActionSimple
{
public:
    TGameActionCopyCurrentChatChannelSelectionToClipboard() : TGameActionSimple(GameActionTypeCopyCurrentChatChannelSelectionToClipboard) {}
};

} // namespace velmo::input
