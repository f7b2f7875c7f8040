#pragma once
#include <QString>
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSendChatMessage.h"
namespace velmo::input {

/// Says a text to the non-player characters nearby.
class TGameActionSendChatMessageToNpc : public TGameActionSendChatMessage
{
public:
    /// `senderName` and `senderLevel` are the player's own, for the line shown in the NPC channel.
    TGameActionSendChatMessageToNpc(const QString &text, const QString &senderName, quint16 senderLevel)
        : TGameActionSendChatMessage(GameActionTypeSendChatMessageToNpc, text), m_SenderName(senderName),
          m_SenderLevel(senderLevel)
    {
    }
    QString getSenderName() const { return m_SenderName; }
    quint16 getSenderLevel() const { return m_SenderLevel; }

private:
    QString m_SenderName;
    quint16 m_SenderLevel;
};

} // namespace velmo::input
