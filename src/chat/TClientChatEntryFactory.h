#pragma once
#include <memory>
#include "chat/TChatEntry.h"
namespace velmo::shared {
class IClockService;
}
namespace velmo::chat {

/// The client's own notices in chat channels, stamped with the session clock's date and time.
class TClientChatEntryFactory
{
public:
    explicit TClientChatEntryFactory(std::shared_ptr<shared::IClockService> pClock);
    virtual ~TClientChatEntryFactory();

    virtual TChatEntry channelClosedEntry() const;
    virtual TChatEntry helpChannelIntroductionEntry() const;
    virtual TChatEntry advertisingChannelIntroductionEntry() const;

private:
    TChatEntry notice(const QColor &Color, const QString &Text) const;

    std::shared_ptr<shared::IClockService> m_pClock;
};

} // namespace velmo::chat
