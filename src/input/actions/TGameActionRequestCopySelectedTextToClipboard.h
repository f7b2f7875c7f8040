#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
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
