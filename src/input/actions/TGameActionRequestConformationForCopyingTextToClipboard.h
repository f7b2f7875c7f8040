#pragma once
#include "input/actions/TGameActionCopyTextToClipboard.h"
namespace velmo::input {

/// Asks the player whether a text that holds a link may be copied.
class TGameActionRequestConformationForCopyingTextToClipboard : public TGameActionCopyTextToClipboard
{
public:
    explicit TGameActionRequestConformationForCopyingTextToClipboard(const QString &text)
        : TGameActionCopyTextToClipboard(GameActionTypeRequestConformationForCopyingTextToClipboard, text)
    {
    }
};

} // namespace velmo::input
