/*
 * Sends an object's use on another object or on a creature to the server, with a pause for picking
 * a target where none is given. Actions enter through handleGameAction, which picks the handler by
 * type. A use-with that lacks a target is parked in m_pPendingUseWithAction and a target selection
 * is requested. The selected target completes the parked action or turns it into a use on a
 * creature, and the result is published as an action, not sent: a message goes out only once that
 * action is passed to handleGameAction.
 */
#include "TUseWithGameActionHandler.h"
#include <exception>
#include <QLoggingCategory>
#include "input/actions/EGameActionType.h"
#include "input/actions/GameActionCast.h"
#include "input/actions/IGameActionContext.h"
#include "input/actions/TGameActionStartTargetSelection.h"
#include "input/actions/TGameActionTargetSelected.h"
#include "input/actions/TGameActionUseOnCreature.h"
#include "input/actions/TGameActionUseWith.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"

namespace velmo::input {
namespace {

Q_LOGGING_CATEGORY(lcUseWith, "velmo.input.usewith")

/// The places a server accepts as the target of a use-with.
bool isSendableTargetLocation(const IGameActionContext &Location)
{
    const int kind = Location.getType();
    return kind == GameActionContextInventory || kind == GameActionContextContainerWithSlot ||
           kind == GameActionContextWorldMapCoordinateWithStackPosition;
}

} // namespace

TUseWithGameActionHandler::TUseWithGameActionHandler(std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper)
    : m_pContextHelper(std::move(pContextHelper))
{
}

TUseWithGameActionHandler::~TUseWithGameActionHandler() = default;

void TUseWithGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    // Checked first because getType() is called through the pointer, and a null dereference is no
    // C++ exception that the catch below could handle.
    if (!pGameAction) {
        return;
    }
    try {
        switch (pGameAction->getType()) {
        case GameActionTypeUseWith:
            return handleUseWith(gameActionAs<TGameActionUseWith>(pGameAction));
        case GameActionTypeUseOnCreature:
            return handleUseOnCreature(gameActionAs<TGameActionUseOnCreature>(pGameAction));
        case GameActionTypeTargetSelected:
            return handleTargetSelected(gameActionAs<TGameActionTargetSelected>(pGameAction));
        case GameActionTypeTargetSelectionFinished:
            // Ended without a choice: a later selection for something else must not send it.
            if (m_pPendingUseWithAction) {
                qCInfo(lcUseWith) << "Target selection ended without a target; the use-with is dropped";
            }
            // After a selection that did yield a target this is already empty, since
            // handleTargetSelected took the action out, so nothing is logged then.
            m_pPendingUseWithAction.reset();
            return;
        default:
            return;
        }
    } catch (const std::exception &failure) {
        qCWarning(lcUseWith) << "Game action" << pGameAction->getType() << "not carried out:" << failure.what();
    }
}

void TUseWithGameActionHandler::handleUseWith(const std::shared_ptr<TGameActionUseWith> &pAction)
{
    const auto pTargetLocation = pAction->getTargetLocationContext();
    const auto pTargetObject = pAction->getTargetObjectContext();
    // Both contexts are needed: with just one of them set, the action counts as having no target
    // and goes to the selection below.
    if (pTargetLocation && pTargetObject) {
        // An unsuitable place ends the use without a message or a log entry, and a use-with
        // already parked stays parked.
        if (!isSendableTargetLocation(*pTargetLocation)) {
            return;
        }
        protobuf::protocol::GameclientMessageUseTwoObjects message;
        m_pContextHelper->fillObjectPosition(pAction->getLocationContext().get(), message.mutable_position());
        m_pContextHelper->fillObjectPosition(pTargetLocation.get(), message.mutable_target_position());
        m_pContextHelper->fillObjectIdentifier(pAction->getObjectContext().get(), message.mutable_identifier());
        m_pContextHelper->fillObjectIdentifier(pTargetObject.get(), message.mutable_target_identifier());
        Q_EMIT sendUseTwoObjects(message);
        return;
    }
    // Stored before the publish, because a directly connected receiver runs inside the emit and
    // may already report the selection's outcome. An earlier use-with still parked is replaced.
    m_pPendingUseWithAction = pAction;
    Q_EMIT publishGameAction(std::make_shared<TGameActionStartTargetSelection>());
}

void TUseWithGameActionHandler::handleUseOnCreature(const std::shared_ptr<TGameActionUseOnCreature> &pAction)
{
    protobuf::protocol::GameclientMessageUseOnCreature message;
    m_pContextHelper->fillObjectPosition(pAction->getLocationContext().get(), message.mutable_position());
    m_pContextHelper->fillObjectIdentifier(pAction->getObjectContext().get(), message.mutable_identifier());
    // The creature is named by its id, so no target position is filled in or checked.
    message.set_creature_id(pAction->getCreatureId());
    Q_EMIT sendUseOnCreature(message);
}

void TUseWithGameActionHandler::handleTargetSelected(const std::shared_ptr<TGameActionTargetSelected> &pSelection)
{
    // Emptied before anything is published, so that a nested call finds no old action and one
    // selection completes at most one use-with.
    const auto pPending = std::move(m_pPendingUseWithAction);
    m_pPendingUseWithAction.reset();
    if (!pPending) {
        return;
    }
    const auto pTarget = pSelection->getObjectContext();
    // A selection without an object gives a null pointer here, which the cast passes on as null,
    // so it takes the use-with path below.
    if (const auto *pCreature = dynamic_cast<const TObjectCreatureGameActionContext *>(pTarget.get())) {
        Q_EMIT publishGameAction(std::make_shared<TGameActionUseOnCreature>(
            pPending->getLocationContext(), pPending->getObjectContext(), pCreature->getCreatureId()));
        return;
    }
    pPending->setTargetLocationContext(pSelection->getLocationContext());
    pPending->setTargetObjectContext(pTarget);
    Q_EMIT publishGameAction(pPending);
}

} // namespace velmo::input
