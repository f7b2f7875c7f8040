/*
 * Marks a channel as the NPC conversation through its type and looks up the translated name on
 * each call.
 */
#pragma once
#include "chat/TChatChannelIdentifierBase.h"
namespace velmo::chat {

/// The conversation with NPCs.
class TNpcChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getName() const override { return qtTrId("chat_channel_name_npcs"); }
    int getType() const override { return ChatChannelIdentifierNpcChat; }
};

} // namespace velmo::chat
