#pragma once
#include <memory>
#include <QColor>
#include <QString>
#include "velmoshared/ClientColors.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Shows a text in the status line of the map window.
class TGameActionSetStatusLine : public IGameAction
{
public:
    TGameActionSetStatusLine(const QString &text, const QColor &color) : m_Text(text), m_Color(color) {}
    int getType() const override { return GameActionTypeSetStatusLine; }
    QString getText() const { return m_Text; }
    QColor getColor() const { return m_Color; }

private:
    QString m_Text;
    QColor m_Color;
};

/// A status-line text in the default text colour.
inline std::shared_ptr<TGameActionSetStatusLine> createSetStatusLineGameAction(const QString &text)
{
    return std::make_shared<TGameActionSetStatusLine>(text, shared::colors::DefaultText);
}

} // namespace velmo::input
