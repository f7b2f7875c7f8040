#pragma once
#include <QRectF>
#include <QtGlobal>
#include "shared/TCoordinate.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameAction.h"
namespace velmo::input {

/// Shows the lens help for a clicked object. The map window fills in the highlight rectangle
/// once, before the help is shown.
class TGameActionShowLenshelp : public IGameAction
{
public:
    /// The coordinate is the clicked map field (x, y, floor).
    TGameActionShowLenshelp(quint32 lenshelpId, const shared::TCoordinate &coordinate)
        : m_LenshelpId(lenshelpId), m_Coordinate(coordinate)
    {
    }
    int getType() const override { return GameActionTypeShowLenshelp; }
    quint32 getLenshelpId() const { return m_LenshelpId; }
    shared::TCoordinate getCoordinate() const { return m_Coordinate; }
    /// In scene coordinates; empty until the map window sets it.
    QRectF getHighlightRect() const { return m_HighlightRect; }
    void setHighlightRect(const QRectF &rect) { m_HighlightRect = rect; }

private:
    quint32 m_LenshelpId;
    shared::TCoordinate m_Coordinate;
    QRectF m_HighlightRect;
};

} // namespace velmo::input
