#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Removes every tutorial marker from the map at once.
class TGameActionRemoveAllTutorialMarkers : public TGameActionSimple
{
public:
    TGameActionRemoveAllTutorialMarkers() : TGameActionSimple(GameActionTypeRemoveAllTutorialMarkers) {}
};

} // namespace velmo::input
