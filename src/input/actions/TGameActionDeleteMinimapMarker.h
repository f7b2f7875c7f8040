/*
 * Fixes the delete code on the shared coordinate action, so the field alone identifies the marker
 * and no marker id is carried along.
 */
#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionForMinimapMarkerUsingCoordinate.h"
namespace velmo::input {

/// Removes the minimap marker of the field.
class TGameActionDeleteMinimapMarker : public TGameActionForMinimapMarkerUsingCoordinate
{
public:
    explicit TGameActionDeleteMinimapMarker(const shared::TCoordinate &coordinate)
        : TGameActionForMinimapMarkerUsingCoordinate(GameActionTypeDeleteMinimapMarker, coordinate)
    {
    }
};

} // namespace velmo::input
