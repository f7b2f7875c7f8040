#pragma once
#include <QColor>
#include <QList>
namespace velmo::creatures {

/// The frame colours of one creature and which of them are visible under the process-wide
/// mark switches. A colour with alpha 0 is not shown.
struct TCreatureMarks
{
    QColor m_FrameColor{0, 0, 0, 0};     ///< Target or highlight frame, painted by the creature storage.
    QColor m_MarkColor{0, 0, 0, 0};      ///< PvP mark sent by the server.
    QColor m_TimedMarkColor{0, 0, 0, 0}; ///< Shown until m_TimedMarkEnd.
    qint64 m_TimedMarkEnd = 0;           ///< Session-clock milliseconds.
    bool m_TimedMarkVisible = false;

    bool isMarkFrameVisible() const;
    bool isPvpFrameVisible() const;
    bool isTimedMarkShown() const;
    /// Outer frame first.
    QList<QColor> collectFrameColors(bool skipHighlight) const;
    QList<QColor> getFrameColors() const { return collectFrameColors(false); }
    QList<QColor> getFrameColorsExceptHighlight() const;
};

} // namespace velmo::creatures
