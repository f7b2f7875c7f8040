/*
 * Collects the lines that belong to one speaker, volume, colour and field, and joins them under a
 * header fixed at construction. An owner asks matches before addLine, calls updateLines to expire
 * lines, and can end a single line early through oldestShownLine and clearOldestLine.
 */
#include "chat/TPersonalizedSpeechBubble.h"
#include <algorithm>
#include <QStringList>

namespace velmo::chat {
namespace {

QString headerFor(const QString &Speaker, ESpeechVolume Volume)
{
    switch (Volume) {
    case ESpeechVolume::Whisper:
        return qtTrId("speech_bubble_volume_whisper").arg(Speaker);
    case ESpeechVolume::Say:
        return qtTrId("speech_bubble_volume_say").arg(Speaker);
    case ESpeechVolume::Yell:
        return qtTrId("speech_bubble_volume_yell").arg(Speaker);
    case ESpeechVolume::Cast:
        return qtTrId("speech_bubble_volume_cast").arg(Speaker);
    // Ends in the empty string, which text() takes as the sign to omit the header and its line
    // break.
    case ESpeechVolume::WithoutHeader:
        break;
    }
    return QString();
}

} // namespace

TPersonalizedSpeechBubble::TPersonalizedSpeechBubble(const QString &Speaker, ESpeechVolume Volume, const QColor &Color,
                                                     const worldmap::TWorldMapCoordinate &Coordinate)
    : m_Speaker(Speaker), m_Volume(Volume), m_Color(Color), m_Coordinate(Coordinate),
      m_Header(headerFor(Speaker, Volume))
{
}

QString TPersonalizedSpeechBubble::text() const
{
    QStringList lines;
    // Takes each stored line, even one that has expired behind an older line still shown.
    for (const TFleetingText &line : m_Lines) {
        lines.append(line.getText());
    }
    const QString body = lines.join(QLatin1Char('\n'));
    return m_Header.isEmpty() ? body : m_Header + QLatin1Char('\n') + body;
}

bool TPersonalizedSpeechBubble::matches(const QString &Speaker, ESpeechVolume Volume, const QColor &Color,
                                        const worldmap::TWorldMapCoordinate &Coordinate) const
{
    return m_Speaker == Speaker && m_Volume == Volume && m_Color == Color && m_Coordinate == Coordinate;
}

void TPersonalizedSpeechBubble::addLine(const QString &Text, qint64 Now, qint64 Duration)
{
    m_Lines.emplace_back(m_Volume == ESpeechVolume::Yell ? Text.toUpper() : Text, Now, Duration, m_Color);
    // A later line can end sooner: after ends of 8000 and 6000 the value stays 8000. Clearing a
    // line does not lower it.
    m_LatestEnd = std::max(m_LatestEnd, Now + Duration);
}

void TPersonalizedSpeechBubble::updateLines(qint64 Now)
{
    for (TFleetingText &line : m_Lines) {
        line.updateActive(Now);
    }
    // Stops at the first active line, so with ends of 8000 and 6000 an update at 7000 keeps both
    // lines.
    while (!m_Lines.empty() && !m_Lines.front().isActive()) {
        m_Lines.pop_front();
    }
}

namespace {

// A template, so that the const lookup and the clearing one share a single search.
template <typename TLines> auto findOldestShown(TLines &Lines)
{
    return std::find_if(Lines.begin(), Lines.end(), [](const TFleetingText &line) { return line.isActive(); });
}

} // namespace

const TFleetingText *TPersonalizedSpeechBubble::oldestShownLine() const
{
    // The front may have been cleared since the last update, so the search has to skip inactive
    // lines.
    const auto found = findOldestShown(m_Lines);
    return found == m_Lines.end() ? nullptr : &*found;
}

void TPersonalizedSpeechBubble::clearOldestLine()
{
    const auto found = findOldestShown(m_Lines);
    if (found != m_Lines.end()) {
        found->clear();
    }
}

} // namespace velmo::chat
