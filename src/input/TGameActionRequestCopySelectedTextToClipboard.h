#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Copies the selected text to the clipboard.
class TGameActionRequestCopySelectedTextToClipboard : public TGameActionSimple
{
public:
    TGameActionRequestCopySelectedTextToClipboard()
        : TGameActionSimple(GameActionTypeRequestCopySelectedTextToClipboard)
    {
    }
};

} // namespace velmo::input
