#pragma once
#include <QHash>
#include <QMetaObject>
#include <QObject>
#include <QPointF>
#include <QSet>
#include <QVector>
class QMouseEvent;
class QQuickItem;
class QQuickWindow;
namespace velmo::gamewindow {

/// Ends a burst of clicks where one of its clicks closed a menu, a dialog or a drop-down's list,
/// turned a dialog's page or clicked a control that moves what lies under the pointer (a widget's
/// close or minimise, a channel's close): every later press of the burst, each within the
/// double-click interval and distance of the one before, lands on whatever lies there now (the map,
/// the battle list, the widget that moved up, the next channel) and is swallowed, with its double
/// click and its release. So is every later press of a burst on a view that went on its own while
/// the burst was under way (the connecting box as the character arrives, a wait box as its time
/// runs out, a box or list the server or the session's end took away), from its first press on: a
/// button held down on the view as it goes included, and whatever comes in its place (the character
/// list after the login's wait box, "Connection Lost" after a dialog, the store's answer after its
/// Processing box) takes nothing of the burst; it takes the next burst. The burst is on the view
/// that holds the item its last press reached (a shield, or a list's window), and on a view that
/// came on top during it to take it. Any other press passes: one too late or too far from the one
/// before, one of a burst whose clicks closed nothing and whose view stays, and one on a dialog
/// that has come on top during the burst and is still in sight (a box queued behind the closed one
/// and never drawn among them, a box the click brought up), which the player sees and means. A
/// dialog that the box the click closed had hidden, and that the player saw before that box came,
/// is no such dialog: it was there before, and the press meant the box. Nor is a view that the
/// click of such a control brings up under the pointer (a menu). Installed on the application while
/// it lives; it watches only what reaches the windows and their items.
class TClosingClickGuard : public QObject
{
    Q_OBJECT
public:
    /// The property by which a control of the views says that its click moves what lies under
    /// the pointer; the nearest item that declares it, from the one that takes the click up,
    /// speaks for it.
    static constexpr const char *MovesWhatIsUnderThePointer = "clickMovesWhatIsUnderThePointer";

    explicit TClosingClickGuard(QObject *parent = nullptr);
    ~TClosingClickGuard() override;

    /// A view closes when the shield goes out of sight (hidden, or hidden with its dialog); a
    /// shield that comes into sight brings a view on top.
    void watchMouseShield(QQuickItem *shield);
    /// The dialog reports with its signal pageTurned() that its page changed in place.
    void watchDialog(QQuickItem *dialog);

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    void customEvent(QEvent *event) override;

public Q_SLOTS:
    /// What the click being delivered was on is gone from under the mouse.
    void onViewClosed();

private Q_SLOTS:
    /// The control that takes the click moves what lies under the pointer, and has clicked.
    void onControlClicked();
    /// The window that sent it is about to draw a frame: the player sees what is in sight now.
    void onFrameAboutToBeDrawn();

private:
    void onViewShown(QQuickItem &view);
    void onViewHidden(QQuickItem &view);
    void forgetView(const QObject *view);
    /// The view came on top during this burst: the burst's next presses go to it while it is in
    /// sight.
    void cameOnTop(const QObject &view);
    bool isBurstViewInSight() const;
    bool isNextPressOfBurst(const QMouseEvent &press) const;
    /// What closes while a press or release is being delivered was closed by it.
    void beginClickDelivery();
    /// Hears the click of the control that takes this release, when it declares that its click
    /// moves what lies under the pointer.
    void watchControlTakingTheRelease(QQuickWindow &window);
    /// Notes the view that holds the item the press is being handed to.
    void noteClickedView(const QQuickItem &taker);
    /// The view is gone from sight, by whatever cause: hidden, deleted in sight, a list's window
    /// closed.
    void onViewGone(const QObject &view);

    /// What the burst's next press is measured from: its last press, or, once the view that had
    /// it went on its own, the release of a click held down as it went or after.
    ulong m_BurstTimestamp = 0;
    Qt::MouseButton m_LastPressButton = Qt::NoButton;
    QPointF m_LastPressPosition;
    /// A click of this burst closed what it was on.
    bool m_ViewClosed = false;
    /// The view that had this burst (its clicks were on it, or it lay on top to take them) went
    /// without its click: the rest of the burst lands on nothing.
    bool m_ViewWentOnItsOwn = false;
    /// Views that came on top during this burst, each with whether it is still in sight.
    QHash<const QObject *, bool> m_BurstViews;
    /// A press or release is being delivered, with what it does at once.
    bool m_DeliveringClick = false;
    QMetaObject::Connection m_ControlClicked;
    /// Buttons whose press was swallowed and whose release is still to come.
    Qt::MouseButtons m_SwallowedButtons;
    /// Views a frame has drawn since they last came on top (one back from under a box keeps it).
    QSet<const QObject *> m_SeenViews;
    /// Views in sight that no frame has drawn yet, with the window that will draw them.
    QHash<const QObject *, const QQuickWindow *> m_ViewsAwaitingAFrame;
    /// A view out of sight, and the view that came on top as it went (the dialog stack shows
    /// only its newest dialog).
    QHash<const QObject *, const QObject *> m_CoveringViews;
    /// Views gone out of sight in this turn of the event loop since a view last came into sight.
    QVector<const QObject *> m_ViewsJustHidden;
    /// The shields watched, each with whether it is in sight.
    QHash<const QObject *, bool> m_WatchedViews;
    /// The view the last click of this burst was on (a shield or a drop-down's list), if any.
    const QObject *m_ClickedView = nullptr;
};

} // namespace velmo::gamewindow
