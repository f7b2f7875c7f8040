/*
 * Turns a player name into a private-conversation action by wrapping it in a
 * TMessageToChatChannelIdentifier, which the base class receives with the action type.
 */
#include "TGameActionOpenMessageToChatChannel.h"
#include "chat/TMessageToChatChannelIdentifier.h"

namespace velmo::chat {

TGameActionOpenMessageToChatChannel::TGameActionOpenMessageToChatChannel(const QString &name)
    : input::TGameActionChatChannel(input::GameActionTypeOpenMessageToChatChannel,
                                    std::make_shared<TMessageToChatChannelIdentifier>(name))
{
}

} // namespace velmo::chat
