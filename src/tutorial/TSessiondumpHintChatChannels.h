#pragma once
#include <memory>
namespace velmo::chat {
class TChatChannelIdentifierBase;
}
namespace velmo::tutorial {

/// The channels a hint may switch the chat to; the chat module makes them. A hint whose channel
/// is missing here publishes its switch with an empty channel identifier.
struct TSessiondumpHintChatChannels
{
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_pLocalChat;
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_pServerLog;
};

} // namespace velmo::tutorial
