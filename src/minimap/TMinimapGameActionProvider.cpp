/*
 * Builds the list of candidate actions for a click on the minimap, one kind for a bare field and
 * one for a marker. Both begin with the same entries from appendWalkActions and then add the
 * marker actions that fit the target. Nothing is carried out or remembered here: each call creates
 * new action objects and hands them to the caller.
 */
#include "TMinimapGameActionProvider.h"
#include "input/actions/TGameActionContextMenu.h"
#include "input/actions/TGameActionDeleteMinimapMarker.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "input/actions/TGameActionShowDialogCreateMinimapMarker.h"
#include "minimap/TGameActionShowDialogEditMinimapMarker.h"
#include "input/actions/TGameActionSmartClick.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"

namespace velmo::minimap {
namespace {

/// Walking there, and the smart click that stands for it; a minimap walk never settles for a
/// field beside a blocked goal, hence the flag 0.
void appendWalkActions(TMinimapGameActionProvider::TGameActionList &Actions, const worldmap::TWorldMapCoordinate &Field)
{
    std::shared_ptr<input::IGameAction> walk = input::createTargetCoordinateMovementGameAction(Field, 0);
    Actions.push_back(walk);
    // The smart click shares the walk object pushed just before, so both entries lead to the same
    // goal.
    Actions.push_back(std::make_shared<input::TGameActionSmartClick>(walk));
    Actions.push_back(std::make_shared<input::TGameActionContextMenu>());
}

} // namespace

TMinimapGameActionProvider::TGameActionList
TMinimapGameActionProvider::actionsForField(const worldmap::TWorldMapCoordinate &Field) const
{
    TGameActionList actions;
    appendWalkActions(actions, Field);
    actions.push_back(std::make_shared<input::TGameActionShowDialogCreateMinimapMarker>(Field));
    return actions;
}

TMinimapGameActionProvider::TGameActionList TMinimapGameActionProvider::actionsForMarker(const TMinimapMarker &Marker) const
{
    TGameActionList actions;
    appendWalkActions(actions, Marker.m_Coordinate);
    actions.push_back(std::make_shared<TGameActionShowDialogEditMinimapMarker>(Marker));
    // The field alone is enough to delete, since the storage holds at most one marker per field;
    // editing needs the whole marker.
    actions.push_back(std::make_shared<input::TGameActionDeleteMinimapMarker>(Marker.m_Coordinate));
    return actions;
}

} // namespace velmo::minimap
