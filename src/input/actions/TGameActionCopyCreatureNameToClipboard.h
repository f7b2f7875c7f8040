/*
 * Fixes the type code for a creature's name; the base keeps the text and reports both, so nothing
 * is overridden here.
 */
#pragma once
#include "input/actions/TGameActionCopyTextToClipboard.h"
namespace velmo::input {

/// Copies a creature's name.
class TGameActionCopyCreatureNameToClipboard : public TGameActionCopyTextToClipboard
{
public:
    explicit TGameActionCopyCreatureNameToClipboard(const QString &text)
        : TGameActionCopyTextToClipboard(GameActionTypeCopyCreatureNameToClipboard, text)
    {
    }
};

} // namespace velmo::input
