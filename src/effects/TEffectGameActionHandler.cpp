/*
 * Answers two kinds of game action: one puts a two-part tutorial marker on a map field, the other
 * takes all markers away. The location in the action is reduced to a field, the factory makes both
 * parts for it, and the storage holds them as persistent effects until the removal action arrives.
 * No marker is remembered here, so a single one cannot be taken back.
 */
#include "TEffectGameActionHandler.h"
#include <optional>
#include "input/actions/EGameActionType.h"
#include "input/actions/IGameActionContext.h"
#include "input/actions/TGameActionAddGUITutorialMarker.h"
#include "input/actions/TLocationWorldMapCoordinateContext.h"
#include "input/actions/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "effects/IEffectInstanceFactory.h"
#include "effects/TEffectStorage.h"

namespace velmo::effects {
namespace {

using namespace input;

/// The map field a marker's location names, if it names one.
std::optional<worldmap::TWorldMapCoordinate> fieldOf(const std::shared_ptr<IGameActionContext> &pLocation)
{
    std::optional<shared::TCoordinate> coordinate;
    // The cast gives an empty pointer for another type and for an empty location, so both end as
    // no field. Of an object's location only the coordinate counts, not its stack position.
    if (const auto pField = std::dynamic_pointer_cast<TLocationWorldMapCoordinateContext>(pLocation))
        coordinate = pField->getCoordinate();
    else if (const auto pObject = std::dynamic_pointer_cast<TLocationWorldMapCoordinateWithStackPositionContext>(pLocation))
        coordinate = pObject->getCoordinate();
    if (!coordinate)
        return std::nullopt;
    return worldmap::TWorldMapCoordinate(coordinate->getX(), coordinate->getY(), coordinate->getZ());
}

} // namespace

TEffectGameActionHandler::TEffectGameActionHandler(std::shared_ptr<TEffectStorage> pEffectStorage,
                                                   std::shared_ptr<IEffectInstanceFactory> pFactory)
    : m_pEffectStorage(std::move(pEffectStorage)), m_pFactory(std::move(pFactory))
{
}

void TEffectGameActionHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case GameActionTypeAddGUITutorialMarker: {
        const auto pMarker = std::dynamic_pointer_cast<TGameActionAddGUITutorialMarker>(pGameAction);
        // The code picked this case, but the class is checked as well: an action that does not
        // match its code is ignored like one without a field.
        const auto field = pMarker ? fieldOf(pMarker->getLocationContext()) : std::nullopt;
        if (!field || !m_pFactory)
            return;
        // Effects are drawn in the order they were added: 57 goes beneath 56.
        m_pEffectStorage->addPersistentGraphicalEffect(m_pFactory->createTutorialMarker(TutorialMarkerEffect57, *field));
        // The parts are added independently; an empty result for one does not hold back the other.
        m_pEffectStorage->addPersistentGraphicalEffect(m_pFactory->createTutorialMarker(TutorialMarkerEffect56, *field));
        return;
    }
    case GameActionTypeRemoveAllTutorialMarkers:
        // Needs no factory, since the storage itself knows which effects are persistent.
        m_pEffectStorage->removePersistentGraphicalEffects();
        return;
    default:
        return;
    }
}

} // namespace velmo::effects
