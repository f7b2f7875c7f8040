#pragma once
#include <QObject>
#include <QPointer>
class QQuickItem;
namespace velmo::gamewindow {

/// Installed on the application while a target is chosen: swallows every mouse press and
/// release and the Escape key, so that the choosing click reaches nothing else. A left release
/// over a target-selection area hands the point to that area; any release or Escape ends the
/// selection, once per arming.
class TTargetSelectionEventFilter : public QObject
{
    Q_OBJECT
public:
    TTargetSelectionEventFilter(QQuickItem *rootItem, QObject *parent = nullptr);

    /// A new selection starts: the next ending event reports targetSelectionFinished() again.
    void arm() { m_Armed = true; }
    /// The selection is ended from outside: no later event ends it a second time.
    void disarm() { m_Armed = false; }
    bool isArmed() const { return m_Armed; }
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void targetSelectionFinished();

private:
    void finish();
    void selectTargetAt(const QPointF &scenePosition);

    QPointer<QQuickItem> m_pRootItem;
    /// Cleared once the selection has ended, until the controller has removed the filter.
    bool m_Armed = false;
};

} // namespace velmo::gamewindow
