#pragma once
#include <QString>
#include <QtGlobal>
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Base of inviting a player to, or excluding one from, a chat channel.
class TGameActionChatChannelModeration : public IGameAction
{
public:
    TGameActionChatChannelModeration(quint16 channelId, const QString &playerName)
        : m_ChannelId(channelId), m_PlayerName(playerName)
    {
    }
    quint16 getChannelId() const { return m_ChannelId; }
    QString getPlayerName() const { return m_PlayerName; }

private:
    quint16 m_ChannelId;
    QString m_PlayerName;
};

} // namespace velmo::input
