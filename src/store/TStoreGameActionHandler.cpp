/*
 * Turns a game action that asks for the store into a call of openStore on the protocol message
 * handler; the general slot filters by type and downcasts, the typed one makes the call.
 */
#include "TStoreGameActionHandler.h"
#include "input/actions/EGameActionType.h"
#include "store/TStoreProtocolMessageHandler.h"

namespace velmo::store {

TStoreGameActionHandler::TStoreGameActionHandler(
    std::shared_ptr<TStoreProtocolMessageHandler> pStoreProtocolMessageHandler)
    : m_pStoreProtocolMessageHandler(std::move(pStoreProtocolMessageHandler))
{
}

TStoreGameActionHandler::~TStoreGameActionHandler() = default;

void TStoreGameActionHandler::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == input::GameActionTypeOpenStoreWithServiceType) {
        handleOpenStoreWithServiceTypeGameAction(
            std::dynamic_pointer_cast<input::TGameActionOpenStoreWithServiceType>(pGameAction));
    }
}

void TStoreGameActionHandler::handleOpenStoreWithServiceTypeGameAction(
    std::shared_ptr<input::TGameActionOpenStoreWithServiceType> pGameAction)
{
    // Null also when an action reports the store's type but is of another class, as the cast then
    // fails.
    if (pGameAction) {
        m_pStoreProtocolMessageHandler->openStore(static_cast<EServiceType>(pGameAction->getServiceType()));
    }
}

} // namespace velmo::store
