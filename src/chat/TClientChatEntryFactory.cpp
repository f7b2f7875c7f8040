/*
 * Builds the client's own chat notices from a translated text and a fixed colour. The public
 * methods differ only in these two, and all go through notice, which adds the time.
 */
#include "chat/TClientChatEntryFactory.h"
#include "shared/IClockService.h"
#include "velmoshared/ClientColors.h"

namespace velmo::chat {

TClientChatEntryFactory::TClientChatEntryFactory(std::shared_ptr<shared::IClockService> pClock)
    : m_pClock(std::move(pClock))
{
}

TClientChatEntryFactory::~TClientChatEntryFactory() = default;

TChatEntry TClientChatEntryFactory::channelClosedEntry() const
{
    // This one uses the error colour, while the introductions use the default text colour.
    return notice(shared::colors::ErrorText, qtTrId("chat_channel_closed_message"));
}

TChatEntry TClientChatEntryFactory::helpChannelIntroductionEntry() const
{
    return notice(shared::colors::DefaultText, qtTrId("chat_help_channel_introduction"));
}

TChatEntry TClientChatEntryFactory::advertisingChannelIntroductionEntry() const
{
    return notice(shared::colors::DefaultText, qtTrId("chat_advertising_channel_introduction"));
}

TChatEntry TClientChatEntryFactory::notice(const QColor &Color, const QString &Text) const
{
    // The time is taken at each call, so an entry should be created when it is to be shown.
    return TChatEntry(m_pClock->getCurrentDateTime(), Color, Text);
}

} // namespace velmo::chat
