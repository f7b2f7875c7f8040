/*
 * Translates the application's mouse events into the Qt drag events a drop area expects. Each move
 * looks up the area under the pointer and posts an enter or a move to it, and a leave to the area
 * left behind. A left release over an area announces the modifiers and posts the drop. Every way
 * of ending goes through finish(), whose signal lets the controller take the filter off the
 * application.
 */
#include "gamewindow/base/TDragAndDropControllerEventFilter.h"
#include <QCoreApplication>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QQuickItem>
#include "qmlcomponents/ItemLookup.h"
#include "velmoshared/DisplayTexts.h"
namespace velmo::gamewindow {

TDragAndDropControllerEventFilter::TDragAndDropControllerEventFilter(QQuickItem *rootItem, QObject *parent)
    : QObject(parent), m_pRootItem(rootItem), m_pMimeData(std::make_unique<QMimeData>())
{
    // The format alone says what is dragged; the object itself stays with the controller.
    m_pMimeData->setData(shared::texts::MoveObjectMimeType, QByteArray());
}

TDragAndDropControllerEventFilter::~TDragAndDropControllerEventFilter()
{
    // Posted drag events still in the queue point to the mime data; they go with their receiver
    // or are delivered before the filter is deleted later, never after.
    QObject::disconnect(m_DropTargetDestroyedConnection);
}

bool TDragAndDropControllerEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    try {
        const bool mouseEvent = event->type() == QEvent::MouseMove || event->type() == QEvent::MouseButtonPress ||
                                event->type() == QEvent::MouseButtonRelease ||
                                event->type() == QEvent::MouseButtonDblClick;
        // A mouse event reaches the filter once for the window and again for each item the
        // window hands it to; the window's is the one to follow, the others would repeat it.
        if (mouseEvent && !watched->isWindowType()) {
            return false;
        }
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
                finish();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::ApplicationStateChange:
            // Cancels the drag: finish() posts a leave to the current area, and no drop follows.
            finish();
            break;
        case QEvent::MouseMove:
            followMouse(*static_cast<QMouseEvent *>(event));
            break;
        case QEvent::MouseButtonRelease: {
            const auto &mouse = *static_cast<QMouseEvent *>(event);
            if (mouse.button() == Qt::LeftButton) {
                // Brings the target up to the release position first, so the area has its enter or
                // move in the queue ahead of the drop; events of equal priority are delivered in
                // posting order.
                followMouse(mouse);
                if (QQuickItem *target = m_pCurrentDropTarget) {
                    // The drop position is in the target's own coordinates, cut to whole pixels:
                    // for an unscaled target at (100, 40), a release at (112.7, 45.2) gives (12,
                    // 5).
                    const QPointF local = target->mapFromScene(mouse.windowPos());
                    const QPoint point(static_cast<int>(local.x()), static_cast<int>(local.y()));
                    Q_EMIT dragAndDropConfirmed(mouse.modifiers());
                    QCoreApplication::postEvent(target, new QDropEvent(point, Qt::MoveAction, m_pMimeData.get(),
                                                                       Qt::LeftButton, mouse.modifiers()));
                    // Forgets the target without a leave; otherwise finish() below would post one
                    // after the drop.
                    setCurrentDropTarget(nullptr);
                }
            }
            // Also reached by the release of another button, or with no area under the pointer;
            // the drag then ends without a drop.
            finish();
            break;
        }
        default:
            break;
        }
    } catch (const std::exception &error) {
        qWarning() << "Drag and drop: event not followed:" << error.what();
    }
    return false;
}

void TDragAndDropControllerEventFilter::followMouse(const QMouseEvent &mouse)
{
    QQuickItem *found =
        qmlcomponents::findDropAreaAt(mouse.windowPos(), m_pRootItem, {shared::texts::MoveObjectMimeType});
    // Moving from area A straight to area B posts a leave to A and then an enter to B; the next
    // move inside B posts only a drag move.
    if (m_pCurrentDropTarget && m_pCurrentDropTarget != found) {
        leaveCurrentDropTarget();
    }
    if (!found) {
        return;
    }
    const QPointF local = found->mapFromScene(mouse.windowPos());
    const QPoint point(static_cast<int>(local.x()), static_cast<int>(local.y()));
    QEvent *dragEvent = nullptr;
    if (found == m_pCurrentDropTarget) {
        dragEvent = new QDragMoveEvent(point, Qt::MoveAction, m_pMimeData.get(), Qt::LeftButton, mouse.modifiers());
    } else {
        dragEvent = new QDragEnterEvent(point, Qt::MoveAction, m_pMimeData.get(), Qt::LeftButton, mouse.modifiers());
    }
    // The event queue takes ownership of the event, but the mime data it points to still belongs
    // to this filter.
    QCoreApplication::postEvent(found, dragEvent);
    // Has to follow the comparison above, which tells an enter from a move by the previous target.
    setCurrentDropTarget(found);
}

void TDragAndDropControllerEventFilter::setCurrentDropTarget(QQuickItem *target)
{
    if (target == m_pCurrentDropTarget) {
        return;
    }
    // The old area's connection goes first, so that its later destruction cannot clear a newer
    // target.
    QObject::disconnect(m_DropTargetDestroyedConnection);
    m_pCurrentDropTarget = target;
    if (target) {
        m_DropTargetDestroyedConnection = connect(target, &QObject::destroyed, this,
                                                  &TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed);
    }
}

void TDragAndDropControllerEventFilter::leaveCurrentDropTarget()
{
    if (m_pCurrentDropTarget) {
        QCoreApplication::postEvent(m_pCurrentDropTarget, new QDragLeaveEvent());
        setCurrentDropTarget(nullptr);
    }
}

void TDragAndDropControllerEventFilter::onLastFoundDropAreaDestroyed()
{
    // The area is being destroyed, so the pointer is only cleared and no leave is posted to it.
    m_pCurrentDropTarget = nullptr;
    QObject::disconnect(m_DropTargetDestroyedConnection);
}

void TDragAndDropControllerEventFilter::finish()
{
    leaveCurrentDropTarget();
    Q_EMIT dragAndDropEventFilterFinished();
}

} // namespace velmo::gamewindow
