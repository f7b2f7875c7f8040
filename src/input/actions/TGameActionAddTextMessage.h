#pragma once
#include <QColor>
#include <QString>
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// A text for the player: 132 adds it to the chat as a system message, 133 shows it beneath
/// the middle of the map.
class TGameActionAddTextMessage : public TGameActionSimple
{
public:
    TGameActionAddTextMessage(int type, const QString &text, const QColor &color)
        : TGameActionSimple(type), m_Text(text), m_Color(color)
    {
    }
    QString getText() const { return m_Text; }
    QColor getColor() const { return m_Color; }

private:
    QString m_Text;
    QColor m_Color;
};

} // namespace velmo::input
