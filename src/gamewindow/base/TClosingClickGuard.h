#pragma once
#include <QObject>
#include <QPointF>
class QMouseEvent;
class QQuickItem;
namespace velmo::gamewindow {

/// Ends a double click where its first click closed a menu or a dialog or turned a dialog's
/// page: the second press lands on whatever lies there now (the map, the battle list, the
/// page's new button) and is swallowed, with its double click and its release. Any other
/// press, and a press too late or too far from the first to make a double click, passes.
/// Installed on the application while it lives; it watches only what reaches the windows.
class TClosingClickGuard : public QObject
{
    Q_OBJECT
public:
    explicit TClosingClickGuard(QObject *parent = nullptr);
    ~TClosingClickGuard() override;

    /// A view closes when the shield goes out of sight (hidden, or hidden with its dialog).
    void watchMouseShield(QQuickItem *shield);
    /// The dialog reports with its signal pageTurned() that its page changed in place.
    void watchDialog(QQuickItem *dialog);

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    /// What the last press was on is gone from under the mouse.
    void onViewClosed();

private:
    bool isSecondPressOfDoubleClick(const QMouseEvent &press) const;

    ulong m_LastPressTimestamp = 0;
    Qt::MouseButton m_LastPressButton = Qt::NoButton;
    QPointF m_LastPressPosition;
    /// A view closed since the last press.
    bool m_ViewClosed = false;
    /// Buttons whose press was swallowed and whose release is still to come.
    Qt::MouseButtons m_SwallowedButtons;
};

} // namespace velmo::gamewindow
