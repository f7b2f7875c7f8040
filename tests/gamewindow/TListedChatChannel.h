#pragma once
#include "chat/TChatChannelIdentifierBase.h"
namespace velmo::testsupport {

/// A channel the server offers, as the chat side names it.
class TListedChatChannel : public chat::TChatChannelIdentifierBase
{
public:
    using TChatChannelIdentifierBase::TChatChannelIdentifierBase;
    int getType() const override { return chat::ChatChannelIdentifierChannelID; }
};

} // namespace velmo::testsupport
