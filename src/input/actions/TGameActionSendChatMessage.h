#pragma once
#include <QString>
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Sends a text; the code says how (spoken, broadcast, to a channel, to a player, to an NPC).
class TGameActionSendChatMessage : public TGameActionSimple
{
public:
    TGameActionSendChatMessage(int type, const QString &text) : TGameActionSimple(type), m_Text(text) {}
    QString getText() const { return m_Text; }

private:
    QString m_Text;
};

} // namespace velmo::input
