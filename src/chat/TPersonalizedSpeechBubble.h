#pragma once
#include <deque>
#include <QColor>
#include <QString>
#include "worldmap/TWorldMapCoordinate.h"
#include "chat/ChatmessageModes.h"
#include "chat/TFleetingText.h"
namespace velmo::chat {

/// The bubble of one speaker on the map: the lines said from one field at one volume and in one
/// colour, each expiring on its own, under a header naming the speaker and the volume.
class TPersonalizedSpeechBubble
{
public:
    TPersonalizedSpeechBubble(const QString &Speaker, ESpeechVolume Volume, const QColor &Color,
                              const worldmap::TWorldMapCoordinate &Coordinate);

    /// The header, a line break unless the header is empty, then the lines joined by "\n".
    QString text() const;
    worldmap::TWorldMapCoordinate coordinate() const { return m_Coordinate; }

    /// Whether a new line of this speaker, volume, colour and place belongs to this bubble.
    bool matches(const QString &Speaker, ESpeechVolume Volume, const QColor &Color,
                 const worldmap::TWorldMapCoordinate &Coordinate) const;
    /// Shown at once from Now; a yelled line is upper-cased.
    void addLine(const QString &Text, qint64 Now, qint64 Duration);
    /// Re-evaluates the lines and drops expired ones from the front only: a later line that has
    /// expired stays while an older one is still shown.
    void updateLines(qint64 Now);
    /// The oldest line still shown, or null. A line ended by clearOldestLine is not shown any
    /// more, though it stays until the next update.
    const TFleetingText *oldestShownLine() const;
    /// Ends the oldest line still shown; it is dropped at the next update.
    void clearOldestLine();

    bool hasLines() const { return !m_Lines.empty(); }
    const std::deque<TFleetingText> &lines() const { return m_Lines; }
    QString getSpeaker() const { return m_Speaker; }
    ESpeechVolume getVolume() const { return m_Volume; }
    QColor getColor() const { return m_Color; }
    QString getHeader() const { return m_Header; }
    /// The latest end time of any line added so far.
    qint64 getLatestEnd() const { return m_LatestEnd; }

private:
    QString m_Speaker;
    ESpeechVolume m_Volume;
    QColor m_Color;
    worldmap::TWorldMapCoordinate m_Coordinate;
    QString m_Header;
    std::deque<TFleetingText> m_Lines;
    qint64 m_LatestEnd = 0;
};

} // namespace velmo::chat
