#pragma once
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
namespace velmo::gamewindow {

/// The sidebar column's rule (TSidebarColumnRule) as the column's view calls it.
class TQmlSidebarColumnRule : public QObject
{
    Q_OBJECT
public:
    explicit TQmlSidebarColumnRule(QObject *parent = nullptr);

    /// Column: { height, leastWidgetHeight }. Each widget, top to bottom: { kind ("list",
    /// "container" or "trade"), minHeight, playerHeight, maxHeight, maxHeightIsLazy, wholeHeight,
    /// height, minimised, arrivedNow, heldHeight }. Returns { heights: [...], closed: [...],
    /// playerHeights: [...], heldHeights: [...] } in the same order; on a fault it logs and
    /// returns the heights the widgets have, closing none.
    Q_INVOKABLE QVariantMap decide(const QVariantMap &Column, const QVariantList &Widgets) const;
    /// The player's resize of the widget at index Resized to Height; the same column, widgets
    /// and answer as decide.
    Q_INVOKABLE QVariantMap resize(const QVariantMap &Column, const QVariantList &Widgets, int Resized,
                                   int Height) const;
    /// The player's minimise of the widget at index Minimised, which the widgets still show at
    /// its height; the same column, widgets and answer as decide.
    Q_INVOKABLE QVariantMap minimise(const QVariantMap &Column, const QVariantList &Widgets, int Minimised) const;
};

} // namespace velmo::gamewindow
