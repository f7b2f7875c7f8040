/*
 * Turns a trade action into a trade request, with a detour through target selection when the
 * partner is still unknown. An action without a partner is kept in m_pPendingTradeAction while a
 * target selection is requested. A suitable target then leads to a new trade action with the
 * partner filled in, which is published and not sent directly. The request goes out once that
 * action comes back through handleGameAction, so publishGameAction has to be routed there.
 */
#include "TPlayerTradeGameActionHandler.h"
#include <exception>
#include <QLoggingCategory>
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/GameActionCast.h"
#include "input/actions/TGameActionPlayerTradeItem.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionStartTargetSelection.h"
#include "input/actions/TGameActionTargetSelected.h"
#include "input/actions/TObjectCreatureGameActionContext.h"
#include "protocol/TGameActionContextHelper.h"

namespace velmo::trade {
namespace {

Q_LOGGING_CATEGORY(lcPlayerTradeAction, "velmo.trade.action")

} // namespace

TPlayerTradeGameActionHandler::TPlayerTradeGameActionHandler(
    std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
    std::shared_ptr<protocol::TGameActionContextHelper> pContextHelper)
    : m_pCreatureStorage(std::move(pCreatureStorage)), m_pContextHelper(std::move(pContextHelper))
{
}

TPlayerTradeGameActionHandler::~TPlayerTradeGameActionHandler() = default;

void TPlayerTradeGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    try {
        switch (pGameAction->getType()) {
        case input::GameActionTypePlayerTradeItem:
            return handleTradeItem(input::gameActionAs<input::TGameActionPlayerTradeItem>(pGameAction));
        case input::GameActionTypeTargetSelected:
            // Target selections also serve other features; without a waiting trade the result is
            // not for this class.
            if (m_pPendingTradeAction) {
                handleTargetSelected(*input::gameActionAs<input::TGameActionTargetSelected>(pGameAction));
            }
            return;
        case input::GameActionTypeTargetSelectionFinished:
            // Ended without a partner: a later selection for something else must not trade.
            m_pPendingTradeAction.reset();
            return;
        default:
            return;
        }
    } catch (const std::exception &failure) {
        qCWarning(lcPlayerTradeAction) << "Game action" << pGameAction->getType() << "not carried out:" << failure.what();
    }
}

void TPlayerTradeGameActionHandler::handleTradeItem(const std::shared_ptr<input::TGameActionPlayerTradeItem> &pAction)
{
    // Creature id 0 stands for no partner yet. The action is stored before the selection is
    // published, because a direct connection may answer during the emit. A second such action
    // replaces the one waiting.
    if (pAction->getCreatureId() == 0) {
        m_pPendingTradeAction = pAction;
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionStartTargetSelection>());
        return;
    }
    // The message is filled completely before the emit, so an exception on the way sends nothing.
    protobuf::protocol::GameclientMessageTradeObject message;
    m_pContextHelper->fillObjectPosition(pAction->getLocationContext().get(), message.mutable_position());
    m_pContextHelper->fillObjectIdentifier(pAction->getObjectContext().get(), message.mutable_identifier());
    message.set_partner_creature_id(pAction->getCreatureId());
    Q_EMIT sendTradeObject(message);
}

void TPlayerTradeGameActionHandler::handleTargetSelected(const input::TGameActionTargetSelected &Selection)
{
    // The waiting action is taken out before anything is published, so one selection uses it up
    // whatever the outcome, and a nested call finds the handler idle.
    const auto pPending = std::move(m_pPendingTradeAction);
    m_pPendingTradeAction.reset();
    std::shared_ptr<creatures::TCreature> pPartner;
    // The cast gives null for a missing context or one of another kind; the partner then stays
    // empty and the player gets the status line below.
    if (const auto *pTarget = dynamic_cast<const input::TObjectCreatureGameActionContext *>(Selection.getObjectContext().get());
        pTarget && m_pCreatureStorage) {
        pPartner = m_pCreatureStorage->getCreature(pTarget->getCreatureId());
    }
    if (pPartner && pPartner->isPlayer() && !pPartner->isOwnPlayer()) {
        // With a nonzero id this action takes the sending branch of handleTradeItem instead of
        // asking for a target again.
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionPlayerTradeItem>(
            pPending->getLocationContext(), pPending->getObjectContext(), pPartner->getId()));
        return;
    }
    // No new selection starts here; the player has to begin the trade again.
    Q_EMIT publishGameAction(input::createSetStatusLineGameAction(qtTrId("player_trade_select_player_to_trade")));
}

} // namespace velmo::trade
