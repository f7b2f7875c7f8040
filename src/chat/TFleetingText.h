#pragma once
#include <QColor>
#include <QString>
namespace velmo::chat {

/// A text shown over the map from a start time until an end time (session-clock milliseconds).
/// Whether it is still shown is only re-evaluated by updateActive.
class TFleetingText
{
public:
    TFleetingText() = default;
    TFleetingText(const QString &Text, qint64 Start, qint64 Duration, const QColor &Color);

    void show(const QString &Text, qint64 Start, qint64 Duration, const QColor &Color);
    void updateActive(qint64 Now) { m_Active = Now < m_End; }
    /// Back to the empty, inactive text.
    void clear() { *this = TFleetingText(); }

    QString getText() const { return m_Text; }
    qint64 getStart() const { return m_Start; }
    qint64 getEnd() const { return m_End; }
    bool isActive() const { return m_Active; }
    QColor getColor() const { return m_Color; }

private:
    QString m_Text;
    qint64 m_End = 0;
    qint64 m_Start = 0;
    bool m_Active = false;
    QColor m_Color = Qt::white;
};

} // namespace velmo::chat
