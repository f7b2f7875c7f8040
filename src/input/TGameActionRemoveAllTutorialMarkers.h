#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Removes every tutorial marker from the map at once.
class TGameActionRemoveAllTutorialMarkers : public TGameActionSimple
{
public:
    TGameActionRemoveAllTutorialMarkers() : TGameActionSimple(GameActionTypeRemoveAllTutorialMarkers) {}
};

} // namespace velmo::input
