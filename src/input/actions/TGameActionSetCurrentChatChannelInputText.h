#pragma once
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Puts a text into the input line of the current chat channel; with the flag set the chat
/// sends it at once.
class TGameActionSetCurrentChatChannelInputText : public IGameAction
{
public:
    TGameActionSetCurrentChatChannelInputText(const QString &text, bool send) : m_Text(text), m_Send(send) {}
    int getType() const override { return GameActionTypeSetCurrentChatChannelInputText; }
    QString getText() const { return m_Text; }
    bool getFlag() const { return m_Send; }

private:
    QString m_Text;
    bool m_Send;
};

} // namespace velmo::input
