#pragma once
#include <memory>
namespace velmo::chat {
class TChatChannelIdentifierBase;
}
namespace velmo::tutorial {

/// The channels a hint may switch the chat to; the chat module makes them. A hint whose channel
/// is missing here publishes its switch without a channel, which the chat leaves alone.
struct TSessiondumpHintChatChannels
{
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_pLocalChat;
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_pServerLog;
};

} // namespace velmo::tutorial
