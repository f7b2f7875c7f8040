#pragma once
#include <memory>
#include <QJsonObject>
#include "tutorial/TSessiondumpHintPublishGameAction.h"
namespace velmo::chat {
class TChatChannelIdentifierBase;
}
namespace velmo::tutorial {
struct TSessiondumpHintChatChannels;

/// Opens or selects a chat channel.
class TSessiondumpHintSwitchChannel : public TSessiondumpHintPublishGameAction
{
public:
    /// The channel id that stands for the server log; any other id means the local chat.
    static constexpr qint64 ServerLogChannelId = 131070;

    explicit TSessiondumpHintSwitchChannel(std::shared_ptr<chat::TChatChannelIdentifierBase> pChannel);
    /// From "channelid".
    static std::shared_ptr<TSessiondumpHintSwitchChannel>
    createFromJsonObject(const QJsonObject &hint, const TSessiondumpHintChatChannels &channels);
};

} // namespace velmo::tutorial
