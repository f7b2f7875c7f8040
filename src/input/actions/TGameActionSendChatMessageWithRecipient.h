#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSendChatMessage.h"
namespace velmo::input {

/// Sends a private text to a named player.
class TGameActionSendChatMessageWithRecipient : public TGameActionSendChatMessage
{
public:
    TGameActionSendChatMessageWithRecipient(const QString &text, const QString &recipientName,
                                            const QString &senderName, quint16 senderLevel, qint32 sendingForm)
        : TGameActionSendChatMessage(GameActionTypeSendChatMessageWithRecipient, text),
          m_RecipientName(recipientName), m_SenderName(senderName), m_SenderLevel(senderLevel),
          m_SendingForm(sendingForm)
    {
    }
    QString getRecipientName() const { return m_RecipientName; }
    /// The player's own name and level, for the line the console shows at once.
    QString getSenderName() const { return m_SenderName; }
    quint16 getSenderLevel() const { return m_SenderLevel; }
    /// Which of the two private-message forms the text is sent in.
    qint32 getSendingForm() const { return m_SendingForm; }

private:
    QString m_RecipientName;
    QString m_SenderName;
    quint16 m_SenderLevel;
    qint32 m_SendingForm;
};

} // namespace velmo::input
