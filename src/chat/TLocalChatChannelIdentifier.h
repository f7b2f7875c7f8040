#pragma once
#include "chat/TChatChannelIdentifierBase.h"
namespace velmo::chat {

/// What creatures around the player say; always open.
class TLocalChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getName() const override { return qtTrId("chat_channel_name_local_chat"); }
    int getType() const override { return ChatChannelIdentifierLocalChat; }
};

} // namespace velmo::chat
