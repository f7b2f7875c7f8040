#pragma once
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// A text to put on the clipboard. 120 is a text that may need the player's consent before it
/// is copied; the subclasses fix the other codes of the family.
class TGameActionCopyTextToClipboard : public IGameAction
{
public:
    TGameActionCopyTextToClipboard(int type, const QString &text) : m_Type(type), m_Text(text) {}
    explicit TGameActionCopyTextToClipboard(const QString &text)
        : TGameActionCopyTextToClipboard(GameActionTypeCopyTextToClipboard, text)
    {
    }
    int getType() const override { return m_Type; }
    QString getText() const { return m_Text; }

private:
    int m_Type;
    QString m_Text;
};

} // namespace velmo::input
