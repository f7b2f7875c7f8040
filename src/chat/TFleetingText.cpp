/*
 * Fills a fleeting text with its content, colour and time span; the constructor simply calls show.
 */
#include "chat/TFleetingText.h"

namespace velmo::chat {

TFleetingText::TFleetingText(const QString &Text, qint64 Start, qint64 Duration, const QColor &Color)
{
    show(Text, Start, Duration, Color);
}

void TFleetingText::show(const QString &Text, qint64 Start, qint64 Duration, const QColor &Color)
{
    m_Text = Text;
    m_Start = Start;
    // The end is exclusive: start 1000 and duration 3000 give 4000, and updateActive(4000) turns
    // the text inactive.
    m_End = Start + Duration;
    m_Color = Color;
    m_Active = true;
}

} // namespace velmo::chat
