/*
 * Shows queued NPC lines under a stored header; as enqueue is empty here, callers must name the
 * base's version.
 */
#include "chat/TNpcSpeechBubble.h"

namespace velmo::chat {

void TNpcSpeechBubble::enqueue(const QString &, qint64, const QColor &) {}

QString TNpcSpeechBubble::text() const
{
    return QStringLiteral("%1<br>\n%2").arg(m_Header, current().getText());
}

void TNpcSpeechBubble::restart(const QString &Name, const QString &Header, const QColor &Color,
                               const worldmap::TWorldMapCoordinate &Coordinate)
{
    m_Name = Name;
    m_Header = Header;
    m_Color = Color;
    m_Coordinate = Coordinate;
    // Waiting lines must go too, or they would appear under the new NPC's header.
    dropPending();
    clearCurrent();
}

} // namespace velmo::chat
