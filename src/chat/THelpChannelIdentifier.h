#pragma once
#include <QtGlobal>
#include "chat/TChannelIDChatChannelIdentifier.h"
namespace velmo::chat {

/// The help channel, id 7, under its translated name.
class THelpChannelIdentifier : public TChannelIDChatChannelIdentifier
{
public:
    static constexpr quint16 HelpChannelId = 7;
    THelpChannelIdentifier() : TChannelIDChatChannelIdentifier(HelpChannelId, QString()) {}
    QString getName() const override { return qtTrId("chat_channel_name_help"); }
};

} // namespace velmo::chat
