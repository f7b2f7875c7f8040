/*
 * Wraps the given name in a newly made channel identifier and passes that, with the type code, to
 * the chat channel base.
 */
#include "TGameActionOpenMessageToChatChannel.h"
#include "chat/TMessageToChatChannelIdentifier.h"

namespace velmo::input {

TGameActionOpenMessageToChatChannel::TGameActionOpenMessageToChatChannel(const QString &name)
    : TGameActionChatChannel(GameActionTypeOpenMessageToChatChannel,
                             std::make_shared<chat::TMessageToChatChannelIdentifier>(name))
{
}

} // namespace velmo::input
