#pragma once
#include "input/actions/TGameActionCopyTextToClipboard.h"
namespace velmo::input {

/// A text to copy without asking: the player already agreed, or the client made it.
class TGameActionCopyTrustedTextToClipboard : public TGameActionCopyTextToClipboard
{
public:
    explicit TGameActionCopyTrustedTextToClipboard(const QString &text)
        : TGameActionCopyTextToClipboard(GameActionTypeCopyTrustedTextToClipboard, text)
    {
    }
};

} // namespace velmo::input
