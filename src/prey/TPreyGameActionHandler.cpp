/*
 * Routes game actions to the prey request methods of TPreyProtocolMessageHandler.
 * handleGameAction() picks the route by the action's type and casts the action to the class that
 * route needs; the three handlers after it turn the slot number into a prey id and pass the
 * request on. Nothing is kept between actions, and the message handler is used without a null
 * check, so a valid one must be given at construction.
 */
#include "TPreyGameActionHandler.h"
#include <algorithm>
#include <limits>
#include "input/actions/EGameActionType.h"
#include "prey/TPreyProtocolMessageHandler.h"

namespace velmo::prey {
namespace {

/// A slot number outside the prey ids stays outside them instead of wrapping onto a slot.
TPreyId preyIdOf(const input::TGameActionPreySystem &Action)
{
    const qint32 slot = Action.getPreySlot();
    // Slot 2 stays 2, while -1 and a number above the largest id both become that largest id.
    return slot < 0 ? std::numeric_limits<TPreyId>::max()
                    : static_cast<TPreyId>(std::min<qint32>(slot, std::numeric_limits<TPreyId>::max()));
}

} // namespace

TPreyGameActionHandler::TPreyGameActionHandler(std::shared_ptr<TPreyProtocolMessageHandler> pPreyProtocolMessageHandler)
    : m_pPreyProtocolMessageHandler(std::move(pPreyProtocolMessageHandler))
{
}

TPreyGameActionHandler::~TPreyGameActionHandler() = default;

void TPreyGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    // The casts are checked at run time: an action whose type does not fit its class reaches the
    // handler as null and is dropped there.
    switch (pGameAction->getType()) {
    case input::GameActionTypePreyListReroll:
        handleRequestListRerollGameAction(std::dynamic_pointer_cast<input::TGameActionPreySystem>(pGameAction));
        break;
    case input::GameActionTypeSelectPreyMonsterFromList:
        handleSelectMonsterFromListGameAction(
            std::dynamic_pointer_cast<input::TGameActionSelectPreyMonsterFromList>(pGameAction));
        break;
    case input::GameActionTypePreyBonusReroll:
        handleRequestBonusRerollGameAction(std::dynamic_pointer_cast<input::TGameActionPreySystem>(pGameAction));
        break;
    default:
        break;
    }
}

void TPreyGameActionHandler::handleRequestListRerollGameAction(std::shared_ptr<input::TGameActionPreySystem> pGameAction)
{
    // These handlers are public slots too, so the null test covers direct calls as well as failed
    // casts.
    if (pGameAction) {
        m_pPreyProtocolMessageHandler->requestListReroll(preyIdOf(*pGameAction));
    }
}

void TPreyGameActionHandler::handleSelectMonsterFromListGameAction(
    std::shared_ptr<input::TGameActionSelectPreyMonsterFromList> pGameAction)
{
    if (pGameAction) {
        m_pPreyProtocolMessageHandler->selectMonsterFromList(preyIdOf(*pGameAction), pGameAction->getMonsterIndex());
    }
}

void TPreyGameActionHandler::handleRequestBonusRerollGameAction(std::shared_ptr<input::TGameActionPreySystem> pGameAction)
{
    if (pGameAction) {
        m_pPreyProtocolMessageHandler->requestBonusReroll(preyIdOf(*pGameAction));
    }
}

} // namespace velmo::prey
