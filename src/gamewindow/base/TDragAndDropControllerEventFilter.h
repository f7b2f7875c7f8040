#pragma once
#include <memory>
#include <QObject>
#include <QPointer>
class QMimeData;
class QMouseEvent;
class QQuickItem;
namespace velmo::gamewindow {

/// Plays a game-object drag without the platform's drag machinery: installed on the
/// application while a drag runs, it follows the mouse and posts drag-enter, drag-move,
/// drag-leave and drop events to the QML drop area under the pointer. It never consumes an
/// event. Release, Escape, any button press or an application-state change end the drag.
class TDragAndDropControllerEventFilter : public QObject
{
    Q_OBJECT
public:
    TDragAndDropControllerEventFilter(QQuickItem *rootItem, QObject *parent = nullptr);
    ~TDragAndDropControllerEventFilter() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    /// The drop area that received the last enter or move, or null.
    QQuickItem *currentDropTarget() const { return m_pCurrentDropTarget; }
    const QMimeData *mimeData() const { return m_pMimeData.get(); }

Q_SIGNALS:
    void dragAndDropEventFilterFinished();
    void dragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers);

private Q_SLOTS:
    void onLastFoundDropAreaDestroyed();

private:
    void followMouse(const QMouseEvent &mouse);
    void setCurrentDropTarget(QQuickItem *target);
    void leaveCurrentDropTarget();
    void finish();

    QPointer<QQuickItem> m_pRootItem;
    std::unique_ptr<QMimeData> m_pMimeData;
    QQuickItem *m_pCurrentDropTarget = nullptr;
    QMetaObject::Connection m_DropTargetDestroyedConnection;
};

} // namespace velmo::gamewindow
