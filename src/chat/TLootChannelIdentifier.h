/*
 * Marks a channel as the loot channel through its type and looks up the translated name on each
 * call.
 */
#pragma once
#include "chat/TChatChannelIdentifierBase.h"
namespace velmo::chat {

/// The loot notices.
class TLootChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    QString getName() const override { return qtTrId("chat_channel_name_loot"); }
    int getType() const override { return ChatChannelIdentifierLoot; }
};

} // namespace velmo::chat
