/*
 * Carries one move action from the start of a drag to its drop. Starting a drag stores the action
 * and puts the event filter on the application; the filter's signals then record the modifiers and
 * end the drag. The action outlives that end, because the posted drop arrives later and its
 * receiver fetches the action with takeDraggedObject().
 */
#include "gamewindow/base/TDragAndDropController.h"
#include <utility>
#include <QCoreApplication>
#include <QQmlContext>
#include <QQuickItem>
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDragAndDropControllerEventFilter.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "input/actions/TGameActionMoveObject.h"
#include "velmoshared/RootContextPropertyNames.h"
namespace velmo::gamewindow {

TDragAndDropController::TDragAndDropController(QQuickItem *rootItem, QObject *parent)
    : QObject(parent), m_pEventFilter(new TDragAndDropControllerEventFilter(rootItem, this)), m_pRootItem(rootItem)
{
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropEventFilterFinished, this,
            &TDragAndDropController::onDragAndDropEventFilterFinished);
    connect(m_pEventFilter, &TDragAndDropControllerEventFilter::dragAndDropConfirmed, this,
            &TDragAndDropController::onDragAndDropConfirmed);
}

TDragAndDropController::~TDragAndDropController()
{
    if (m_Dragging && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    }
}

void TDragAndDropController::startDragAndDrop(std::shared_ptr<input::TGameActionMoveObject> moveAction)
{
    m_pMoveAction = std::move(moveAction);
    m_Dragging = true;
    // Installing the same filter again only moves it, so a start during a running drag still needs
    // just one removal.
    QCoreApplication::instance()->installEventFilter(m_pEventFilter);
    if (const auto cursor = instances::MouseCursor) {
        cursor->setTargetSelectionActive(true);
    }
}

std::shared_ptr<input::TGameActionMoveObject> TDragAndDropController::takeDraggedObject()
{
    // Empties the member in the same step: a second call gets null until another drag starts.
    return std::exchange(m_pMoveAction, nullptr);
}

void TDragAndDropController::onDragAndDropConfirmed(Qt::KeyboardModifiers KeyboardModifiers)
{
    // Runs before the drop is posted, so the drop's receiver already reads these modifiers; a
    // cancelled drag leaves the previous ones.
    m_KeyboardModifiers = KeyboardModifiers;
}

void TDragAndDropController::onDragAndDropEventFilterFinished()
{
    // The action stays: the drop is delivered after this, and its area's controller takes it.
    m_Dragging = false;
    QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    if (const auto cursor = instances::MouseCursor) {
        cursor->setTargetSelectionActive(false);
    }
}

TDragAndDropController *TDragAndDropController::dragAndDropControllerFromContext(QQmlContext *context)
{
    if (!context) {
        return nullptr;
    }
    // An unset property gives an invalid QVariant, which converts to a null pointer, and the cast
    // passes null on.
    return qobject_cast<TDragAndDropController *>(
        context->contextProperty(shared::rootcontext::DragAndDropController).value<QObject *>());
}

} // namespace velmo::gamewindow
