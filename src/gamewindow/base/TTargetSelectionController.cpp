/*
 * Runs the target selection mode: it switches the crosshair on, puts an event filter on the
 * application, and undoes both when the selection ends. A start action leads to
 * startTargetSelection; from there the filter watches the input and reports the end through a
 * queued signal to onTargetSelectionFinished. Between that report and the queued call the filter
 * is already disarmed while m_Active is still true, and both starting and ending rely on this
 * state to do nothing.
 */
#include "gamewindow/base/TTargetSelectionController.h"
#include <QCoreApplication>
#include <QDebug>
#include <QQmlContext>
#include <QQuickItem>
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDialogControllerBase.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/base/TTargetSelectionEventFilter.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
#include "velmoshared/RootContextPropertyNames.h"
namespace velmo::gamewindow {

TTargetSelectionController::TTargetSelectionController(QQuickItem *RootItem, QObject *Parent)
    : QObject(Parent), m_pEventFilter(new TTargetSelectionEventFilter(RootItem, this)), m_pRootItem(RootItem)
{
    qRegisterMetaType<TTargetSelectionController *>();
    // Queued: the selection ends after the releasing event has been handled, so the area's
    // targetSelected always comes before the end.
    connect(m_pEventFilter, &TTargetSelectionEventFilter::targetSelectionFinished, this,
            &TTargetSelectionController::onTargetSelectionFinished, Qt::QueuedConnection);
}

TTargetSelectionController::~TTargetSelectionController()
{
    // The filter is on the application only while a selection is active, and at shutdown the
    // application object may already be gone.
    if (m_Active && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    }
}

void TTargetSelectionController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != input::GameActionTypeStartTargetSelection) {
        return;
    }
    try {
        if (TDialogControllerBase::isAnyDialogOpen()) {
            // With a dialog open no selection starts, but the finished action is still published,
            // so the asker gets its answer.
            onTargetSelectionFinished();
        } else {
            startTargetSelection();
        }
    } catch (const std::exception &error) {
        qWarning() << "Target selection cannot start:" << error.what();
    }
}

void TTargetSelectionController::startTargetSelection()
{
    if (m_Active) {
        return;
    }
    m_Active = true;
    if (const auto cursor = instances::MouseCursor) {
        cursor->setTargetSelectionActive(true);
    }
    // The previous selection left the filter disarmed, and in that state it lets every event pass.
    m_pEventFilter->arm();
    QCoreApplication::instance()->installEventFilter(m_pEventFilter);
}

void TTargetSelectionController::endTargetSelection()
{
    // Active but disarmed means the filter has already queued the end; going on here would publish
    // the finished action twice.
    if (!m_Active || !m_pEventFilter->isArmed()) {
        return;
    }
    // Disarmed first, so that no later event makes the filter report an end of its own.
    m_pEventFilter->disarm();
    onTargetSelectionFinished();
}

void TTargetSelectionController::onTargetSelectionFinished()
{
    try {
        m_Active = false;
        if (const auto cursor = instances::MouseCursor) {
            cursor->setTargetSelectionActive(false);
        }
        QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
        // Published last: a receiver that starts the next selection at once finds m_Active false
        // and the old filter removed, so its start is not ignored.
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeTargetSelectionFinished));
    } catch (const std::exception &error) {
        qWarning() << "Target selection end:" << error.what();
    }
}

TTargetSelectionController *TTargetSelectionController::targetSelectionControllerFromContext(QQmlContext *context)
{
    if (!context) {
        return nullptr;
    }
    // A missing property or an object of another class gives null here.
    return qobject_cast<TTargetSelectionController *>(
        context->contextProperty(shared::rootcontext::TargetSelectionController).value<QObject *>());
}

} // namespace velmo::gamewindow
