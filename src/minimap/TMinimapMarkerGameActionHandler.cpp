/*
 * Picks the marker deletions out of the game actions that reach its slot and passes the field of
 * each to the marker storage, which also arranges the save.
 */
#include "TMinimapMarkerGameActionHandler.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionDeleteMinimapMarker.h"
#include "minimap/TMinimapMarkerStorage.h"

namespace velmo::minimap {

TMinimapMarkerGameActionHandler::TMinimapMarkerGameActionHandler(std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage)
    : m_pMarkerStorage(std::move(pMarkerStorage))
{
}

void TMinimapMarkerGameActionHandler::handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != input::GameActionTypeDeleteMinimapMarker) {
        return;
    }
    // The type value alone does not prove the class, so the cast is checked and an action of
    // another class is dropped.
    const auto action = std::dynamic_pointer_cast<input::TGameActionDeleteMinimapMarker>(pGameAction);
    if (action) {
        const shared::TCoordinate field = action->getCoordinate();
        m_pMarkerStorage->removeMarker({field.getX(), field.getY(), field.getZ()});
    }
}

} // namespace velmo::minimap
