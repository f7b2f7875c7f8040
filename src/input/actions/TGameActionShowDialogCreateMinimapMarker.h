#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionForMinimapMarkerUsingCoordinate.h"
namespace velmo::input {

/// Opens the marker dialog to pin a new marker on the field.
class TGameActionShowDialogCreateMinimapMarker : public TGameActionForMinimapMarkerUsingCoordinate
{
public:
    explicit TGameActionShowDialogCreateMinimapMarker(const shared::TCoordinate &coordinate)
        : TGameActionForMinimapMarkerUsingCoordinate(GameActionTypeShowDialogCreateMinimapMarker, coordinate)
    {
    }
};

} // namespace velmo::input
