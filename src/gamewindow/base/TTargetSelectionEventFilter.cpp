/*
 * Decides for each application event whether it is swallowed or passed on while a target is being
 * chosen. Returning true swallows the event, false lets it continue to its receiver. Presses are
 * only swallowed; the selection ends on a release, which goes through finish and disarms the
 * filter before the signal is emitted.
 */
#include "gamewindow/base/TTargetSelectionEventFilter.h"
#include <QDebug>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QQuickItem>
#include "qmlcomponents/ItemLookup.h"
#include "qmlcomponents/TTargetSelectionQuickItem.h"
namespace velmo::gamewindow {

TTargetSelectionEventFilter::TTargetSelectionEventFilter(QQuickItem *rootItem, QObject *parent)
    : QObject(parent), m_pRootItem(rootItem)
{
}

bool TTargetSelectionEventFilter::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    // Between the end and the removal of the filter (one queued call) everything passes, so
    // a second release can neither end the selection twice nor get lost.
    if (!m_Armed) {
        return false;
    }
    try {
        switch (event->type()) {
        case QEvent::KeyPress:
            return static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape;
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() != Qt::Key_Escape) {
                return false;
            }
            // A held Escape key can send repeated releases; they are swallowed, but only the real
            // one ends the selection. Ending earlier would let the remaining Escape events through
            // to the rest of the program.
            if (!key->isAutoRepeat()) {
                finish();
            }
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::MouseButtonRelease: {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton) {
                // The target is told before finish reports the end. Other buttons skip this step
                // and so cancel.
                selectTargetAt(mouse->windowPos());
            }
            finish();
            return true;
        }
        default:
            return false;
        }
    } catch (const std::exception &error) {
        qWarning() << "Target selection: event dropped:" << error.what();
        // An error also ends the selection, otherwise the filter would stay armed and keep
        // swallowing clicks.
        finish();
        return true;
    }
}

void TTargetSelectionEventFilter::selectTargetAt(const QPointF &scenePosition)
{
    qmlcomponents::TTargetSelectionQuickItem *target =
        qmlcomponents::findTargetSelectionItemAt(scenePosition, m_pRootItem);
    if (!target) {
        return;
    }
    // The area expects its own coordinates, cut to whole pixels: a click at scene x 112.8 over an
    // unscaled area starting at x 100 gives 12.
    const QPointF local = target->mapFromScene(scenePosition);
    Q_EMIT target->targetSelected(static_cast<int>(local.x()), static_cast<int>(local.y()));
}

void TTargetSelectionEventFilter::finish()
{
    m_Armed = false;
    Q_EMIT targetSelectionFinished();
}

} // namespace velmo::gamewindow
