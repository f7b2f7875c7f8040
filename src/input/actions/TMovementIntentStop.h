/*
 * Carries no data, so the inherited isEqual makes any two stops equal.
 */
#pragma once
#include "input/actions/TPlayerMovementIntent.h"
namespace velmo::input {

/// Stop walking.
class TMovementIntentStop : public TPlayerMovementIntent
{
public:
    int getType() const override { return PlayerMovementIntentStop; }
};

} // namespace velmo::input
