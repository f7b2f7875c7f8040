#pragma once
#include <QColor>
#include <QString>
#include "worldmap/TWorldMapCoordinate.h"
#include "chat/TFleetingTextQueue.h"
namespace velmo::chat {

/// The bubble of the NPC the player talks to: its lines, one at a time, under a header naming
/// the NPC. Lines reach it only through the text storage, which queues them on the base.
class TNpcSpeechBubble : public TFleetingTextQueue
{
public:
    /// Does nothing: a line must come from the NPC the bubble was started for.
    void enqueue(const QString &Text, qint64 Duration, const QColor &Color) override;
    /// The header and the current line as rich text.
    virtual QString text() const;

    /// Starts the bubble over for another NPC: no current line, nothing pending.
    void restart(const QString &Name, const QString &Header, const QColor &Color,
                 const worldmap::TWorldMapCoordinate &Coordinate);

    QString getName() const { return m_Name; }
    QColor getColor() const { return m_Color; }
    worldmap::TWorldMapCoordinate getCoordinate() const { return m_Coordinate; }

private:
    QString m_Name;
    QString m_Header;
    QColor m_Color = Qt::transparent;
    worldmap::TWorldMapCoordinate m_Coordinate;
};

} // namespace velmo::chat
