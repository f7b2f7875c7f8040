#pragma once
#include "chat/TChatChannelIdentifierBase.h"
namespace velmo::chat {

/// The server's messages to the player; always open.
class TServerLogChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getName() const override { return qtTrId("chat_channel_name_server_log"); }
    int getType() const override { return ChatChannelIdentifierServerLog; }
};

} // namespace velmo::chat
