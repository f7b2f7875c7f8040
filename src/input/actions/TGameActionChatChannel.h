#pragma once
#include <memory>
#include "input/actions/IGameAction.h"
namespace velmo::chat {
class TChatChannelIdentifierBase;
}
namespace velmo::input {

/// An action on one chat channel; the code says which (35 open, 37 close, 39 clear, 40 and 41
/// server-log subscription).
class TGameActionChatChannel : public IGameAction
{
public:
    TGameActionChatChannel(int type, std::shared_ptr<chat::TChatChannelIdentifierBase> channelIdentifier)
        : m_Type(type), m_pChannelIdentifier(std::move(channelIdentifier))
    {
    }
    int getType() const override { return m_Type; }
    std::shared_ptr<chat::TChatChannelIdentifierBase> getChannelIdentifier() const { return m_pChannelIdentifier; }

private:
    int m_Type;
    std::shared_ptr<chat::TChatChannelIdentifierBase> m_pChannelIdentifier;
};

} // namespace velmo::input
