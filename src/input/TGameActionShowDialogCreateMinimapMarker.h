#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionForMinimapMarkerUsingCoordinate.h"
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
