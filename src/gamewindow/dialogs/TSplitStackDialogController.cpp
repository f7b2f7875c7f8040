/*
 * Asks how many pieces of a stack to move before the move is published. A show action carries the
 * prepared move, which is held while the view reports slider values that refresh the preview.
 * Confirming writes the chosen count into that same move and publishes it; cancelling drops it.
 * The held move and the stack count belong together: both are set when the dialog opens and
 * cleared in closeDialog.
 */
#include "gamewindow/dialogs/TSplitStackDialogController.h"
#include <algorithm>
#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>
#include "container/TContainerSlotQmlInformation.h"
#include "game/IGameSession.h"
#include "game/TTemporaryAppearanceInstanceHolder.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionShowSplitStackDialog.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"

namespace velmo::gamewindow {
namespace {

// Yields 0 when the move has no context or one that carries no appearance type, as the cast gives
// null in both cases.
quint16 movedAppearanceTypeId(const input::TGameActionMoveObject &Move)
{
    const auto *pObject = dynamic_cast<const input::TObjectApperanceTypeGameActionContext *>(
        Move.getObjectContext().get());
    return pObject ? pObject->getAppearanceTypeId() : 0;
}

} // namespace

TSplitStackDialogController::TSplitStackDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

TSplitStackDialogController::~TSplitStackDialogController() = default;

// A pending move is dropped with the session it was made in, so it cannot be confirmed into the
// next one.
void TSplitStackDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
    closeDialog();
}

// The view's signals are cut first, so nothing it emits while closing reaches the slots. Callers
// that still need the move or the count must take them before this call.
void TSplitStackDialogController::closeDialog()
{
    m_ViewConnections.disconnectAll();
    m_pMoveObjectGameAction.reset();
    m_StackCount = 0;
    TDialogControllerBase::closeDialog();
}

void TSplitStackDialogController::createDialogItem()
{
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/SplitStackDialog.qml")));
    // These signals are declared in QML and have no C++ member to point to, hence the connection
    // by signature text. They are connected only along with a new view, so a reused one does not
    // report twice.
    m_ViewConnections.addConnection(connect(m_pDialogItem, SIGNAL(splitStackValueChanged(int)), this,
                                            SLOT(onSplitStackValueChanged(int))));
    m_ViewConnections.addConnection(
        connect(m_pDialogItem, SIGNAL(splitStackConfirmed(int)), this, SLOT(onSplitStackConfirmed(int))));
    m_ViewConnections.addConnection(
        connect(m_pDialogItem, SIGNAL(splitStackCanceled()), this, SLOT(onSplitStackCanceled())));
}

void TSplitStackDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != input::GameActionTypeShowSplitStackDialog) {
        return;
    }
    if (const auto pShow = std::dynamic_pointer_cast<input::TGameActionShowSplitStackDialog>(pGameAction)) {
        onShowSplitStackDialog(pShow->getMoveObjectGameAction());
    }
}

void TSplitStackDialogController::onShowSplitStackDialog(
    std::shared_ptr<input::TGameActionMoveObject> pMoveObjectGameAction)
{
    if (!m_pGameSession || !pMoveObjectGameAction) {
        return;
    }
    // Refused here because boundedCount would raise the amount to 1 and move a piece nobody asked
    // for.
    if (pMoveObjectGameAction->getCount() == 0) {
        qWarning() << "A move of no pieces has nothing to split";
        return;
    }
    runDialogSlot("Showing the split-stack dialog", [&] {
        // The view first: when it cannot be created, no move is left behind waiting for it.
        createDialogItem();
        // Must be set before updatePreview, which dereferences the held move.
        m_pMoveObjectGameAction = std::move(pMoveObjectGameAction);
        m_StackCount = m_pMoveObjectGameAction->getCount();
        updatePreview(m_StackCount);
        if (m_pDialogItem) {
            // The view's slider follows both values, whichever comes first.
            m_pDialogItem->setProperty("splitStackSliderCurrentValue", static_cast<int>(m_StackCount));
            m_pDialogItem->setProperty("splitStackSliderMaximumValue", static_cast<int>(m_StackCount));
            QMetaObject::invokeMethod(m_pDialogItem, "startAfresh");
        }
        displayDialog();
    });
}

void TSplitStackDialogController::onSplitStackValueChanged(int NewValue)
{
    if (!m_pGameSession || !m_pMoveObjectGameAction) {
        return;
    }
    runDialogSlot("Updating the split-stack preview", [&] { updatePreview(boundedCount(NewValue)); });
}

void TSplitStackDialogController::onSplitStackConfirmed(int Value)
{
    if (!m_pGameSession || !m_pMoveObjectGameAction) {
        return;
    }
    runDialogSlot("Moving the chosen part of the stack", [&] {
        const auto pMove = m_pMoveObjectGameAction;
        // Bounded before closeDialog sets the stack count to 0; afterwards every value would come
        // out as 1. The local pointer keeps the move alive when closeDialog releases the member.
        pMove->setCount(static_cast<quint8>(boundedCount(Value)));
        // Closed before publishing, so that a failing receiver cannot leave the dialog open
        // with a move that was already sent.
        closeDialog();
        Q_EMIT publishGameAction(pMove);
    });
}

void TSplitStackDialogController::onSplitStackCanceled()
{
    closeDialog();
}

// Limits a view's value to 1 up to the whole stack: with 40 pieces, 0 becomes 1 and 55 becomes 40.
// The inner maximum keeps the bounds in order for std::clamp when the count is 0.
int TSplitStackDialogController::boundedCount(int Value) const
{
    return std::clamp(Value, 1, std::max(1, static_cast<int>(m_StackCount)));
}

// Needs a session and a held move, which the callers check. The holder is given the type and
// amount first, since the render info read afterwards is that of its current appearance.
void TSplitStackDialogController::updatePreview(int Amount)
{
    const auto pHolder = m_pGameSession->getTemporaryAppearanceInstanceHolder();
    if (!pHolder) {
        return;
    }
    pHolder->setTemporaryAppearance(movedAppearanceTypeId(*m_pMoveObjectGameAction), static_cast<quint32>(Amount));
    // A new object for every value: the view owns it and lets go of the one before.
    auto *pSlot = new container::TContainerSlotQmlInformation();
    pSlot->setSlotRenderInfo(pHolder->getSlotRenderInfo());
    QQmlEngine::setObjectOwnership(pSlot, QQmlEngine::JavaScriptOwnership);
    if (m_pDialogItem) {
        m_pDialogItem->setProperty("modelData", QVariant::fromValue<QObject *>(pSlot));
    } else {
        // Without a view the object was never handed to the QML engine, so nobody else would free
        // it.
        delete pSlot;
    }
}

} // namespace velmo::gamewindow
