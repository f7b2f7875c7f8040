/*
 * Sorts out the game actions that concern walking and passes them to the shared intent handler,
 * which holds the walk itself. A new movement intent is announced to the other listeners and then
 * replaces the current one; attack, follow, a trade naming a creature and stop clear the walk
 * instead. Other action types pass without effect. No walking state is kept here: to judge a stop,
 * the intent handler is asked for the intent in force.
 */
#include "TPlayerMovementGameActionHandler.h"
#include <exception>
#include <QLoggingCategory>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCreature.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionPlayerTradeItem.h"
#include "input/actions/TGameActionSimple.h"
#include "input/TPlayerMovementIntentHandler.h"

namespace velmo::input {
namespace {

Q_LOGGING_CATEGORY(lcMovementActions, "velmo.input.movementactions")

} // namespace

TPlayerMovementGameActionHandler::TPlayerMovementGameActionHandler(
    std::shared_ptr<TPlayerMovementIntentHandler> pIntentHandler)
    : m_pIntentHandler(std::move(pIntentHandler))
{
}

TPlayerMovementGameActionHandler::~TPlayerMovementGameActionHandler() = default;

void TPlayerMovementGameActionHandler::clearAutoWalk()
{
    m_pIntentHandler->clearAutoWalk();
}

void TPlayerMovementGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // Reached from the router inside a signal emission: a failure drops this one action.
    try {
        switch (pGameAction->getType()) {
        case GameActionTypeAttack:
        case GameActionTypeFollow:
            clearAutoWalk();
            break;
        case GameActionTypePlayerMovementIntent: {
            const auto pAction = std::dynamic_pointer_cast<TGameActionPlayerMovementIntent>(pGameAction);
            const auto pNew = pAction ? pAction->getMovementIntent() : nullptr;
            if (!pNew) {
                return;
            }
            // Read before setIntent replaces it, since a stop is judged by what it ends: Rotate
            // then Stop merely ends a turn and announces nothing, while Direction then Stop
            // publishes both actions, as a new walk does.
            const auto pCurrent = m_pIntentHandler->currentIntent();
            const bool turning = pNew->getType() == PlayerMovementIntentRotate;
            const bool stopAfterTurn = pNew->getType() == PlayerMovementIntentStop && pCurrent
                && pCurrent->getType() == PlayerMovementIntentRotate;
            if (!turning && !stopAfterTurn) {
                // Both go out ahead of setIntent, which may send the first steps before it
                // returns.
                Q_EMIT publishGameAction(std::make_shared<TGameActionSimple>(GameActionTypePlayerStartedMoving));
                Q_EMIT publishGameAction(std::make_shared<TGameActionCreature>(GameActionTypeStopFollowing, 0));
            }
            m_pIntentHandler->setIntent(pNew);
            break;
        }
        case GameActionTypePlayerTradeItem: {
            const auto pTrade = std::dynamic_pointer_cast<TGameActionPlayerTradeItem>(pGameAction);
            if (pTrade && pTrade->getCreatureId() != 0) {
                clearAutoWalk();
            }
            break;
        }
        case GameActionTypeStopPlayer:
            clearAutoWalk();
            // Clearing the walk lets steps already on their way run out, so the cancel is a signal
            // of its own.
            Q_EMIT sendCancel();
            break;
        default:
            break;
        }
    } catch (const std::exception &failure) {
        // What was published or cleared before the exception stays so; nothing is rolled back.
        qCWarning(lcMovementActions) << "Movement action" << pGameAction->getType() << "dropped:" << failure.what();
    }
}

} // namespace velmo::input
