#pragma once
#include <QtGlobal>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSendChatMessage.h"
namespace velmo::input {

/// Sends a text to a chat channel known by its id.
class TGameActionSendChatMessageWithChannelID : public TGameActionSendChatMessage
{
public:
    TGameActionSendChatMessageWithChannelID(const QString &text, quint16 channelId, quint8 flag)
        : TGameActionSendChatMessage(GameActionTypeSendChatMessageWithChannelID, text), m_ChannelId(channelId),
          m_Flag(flag)
    {
    }
    quint16 getChannelId() const { return m_ChannelId; }
    /// Set: the text goes out in the channel's highlighted mode instead of the plain one.
    quint8 getFlag() const { return m_Flag; }

private:
    quint16 m_ChannelId;
    quint8 m_Flag;
};

} // namespace velmo::input
