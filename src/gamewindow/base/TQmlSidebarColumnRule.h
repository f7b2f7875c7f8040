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

    /// Column: { height, leastWidgetHeight, mayClose }. Each widget, top to bottom: { kind ("list",
    /// "container" or "trade"), minHeight, playerHeight, maxHeight, maxHeightIsLazy, height,
    /// minimised, arrivedNow, fixed }. Returns { heights: [...], closed: [...] } in the same order;
    /// on a fault it logs and returns the heights the widgets have, closing none.
    Q_INVOKABLE QVariantMap decide(const QVariantMap &Column, const QVariantList &Widgets) const;
};

} // namespace velmo::gamewindow
