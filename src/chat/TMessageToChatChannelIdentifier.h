#pragma once
#include "chat/TChatChannelIdentifierBase.h"
namespace velmo::chat {

/// A private conversation, named after the partner.
class TMessageToChatChannelIdentifier : public TChatChannelIdentifierBase
{
public:
    explicit TMessageToChatChannelIdentifier(const QString &name) : TChatChannelIdentifierBase(name) {}
    int getType() const override { return ChatChannelIdentifierMessageTo; }
};

} // namespace velmo::chat
