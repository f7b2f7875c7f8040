/*
 * Turns a channel id from the hints document into an action that opens one of two channels. The
 * channel objects come ready made from the caller; this code only chooses between them.
 */
#include "TSessiondumpHintSwitchChannel.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChatChannel.h"
#include "tutorial/SessiondumpHintJson.h"
#include "tutorial/TSessiondumpHintChatChannels.h"

namespace velmo::tutorial {

TSessiondumpHintSwitchChannel::TSessiondumpHintSwitchChannel(std::shared_ptr<chat::TChatChannelIdentifierBase> pChannel)
    : TSessiondumpHintPublishGameAction(
          HintKindSwitchChannel,
          std::make_shared<input::TGameActionChatChannel>(input::GameActionTypeOpenChatChannel, std::move(pChannel)))
{
}

std::shared_ptr<TSessiondumpHintSwitchChannel>
TSessiondumpHintSwitchChannel::createFromJsonObject(const QJsonObject &hint,
                                                    const TSessiondumpHintChatChannels &channels)
{
    const qint64 channelId = requireWholeNumber(hint, QStringLiteral("channelid"), InvalidHintObjectText);
    // An id of 131070 picks the server log, while 0, 3 or 131071 all give the local chat, so an
    // unfamiliar id is not an error.
    return std::make_shared<TSessiondumpHintSwitchChannel>(channelId == ServerLogChannelId ? channels.m_pServerLog
                                                                                           : channels.m_pLocalChat);
}

} // namespace velmo::tutorial
