#pragma once
#include "chat/TChatChannelIdentifierBase.h"
namespace velmo::chat {

/// The player's own private channel before it is opened: the server lists it under id 65535, and opening it asks the server to create it.
class TOwnPrivateChannelToOpenIdentifier : public TChatChannelIdentifierBase
{
public:
    explicit TOwnPrivateChannelToOpenIdentifier(const QString &name) : TChatChannelIdentifierBase(name) {}
    int getType() const override { return ChatChannelIdentifierOwnPrivateChannelToOpen; }
};

} // namespace velmo::chat
