#pragma once
#include <QtGlobal>
#include "chat/TChatChannelIdentifierBase.h"
namespace velmo::chat {

/// A channel the server knows by id: public, guild and player-owned channels, with the name
/// the server gave it.
class TChannelIDChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    TChannelIDChatChannelIdentifier(quint16 channelId, const QString &name)
        : TChatChannelIdentifierBase(name), m_ChannelId(channelId)
    {
    }
    int getType() const override { return ChatChannelIdentifierChannelID; }
    quint16 getChannelId() const { return m_ChannelId; }
    /// Ids 10 to 9999 are channels that players own.
    bool isPrivateChannel() const { return m_ChannelId >= 10 && m_ChannelId <= 9999; }

private:
    quint16 m_ChannelId;
};

} // namespace velmo::chat
