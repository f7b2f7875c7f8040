#pragma once
#include "input/actions/TGameActionCopyTextToClipboard.h"
namespace velmo::input {

/// Copies one entry of a chat channel.
class TGameActionCopyChatEntryToClipboard : public TGameActionCopyTextToClipboard
{
public:
    explicit TGameActionCopyChatEntryToClipboard(const QString &text)
        : TGameActionCopyTextToClipboard(GameActionTypeCopyChatEntryToClipboard, text)
    {
    }
};

} // namespace velmo::input
