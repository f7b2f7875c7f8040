#pragma once
#include <memory>
#include <QtGlobal>
#include "shared/TCoordinate.h"
#include "input/actions/TPlayerMovementIntent.h"
namespace velmo::input {
class TGameActionPlayerMovementIntent;

/// Walk to a field of the map. The coordinate is a map coordinate (x, y, floor), kept as the
/// base coordinate type because the map's own types belong to a module built after this one.
class TMovementIntentTargetCoordinate : public TPlayerMovementIntent
{
public:
    /// A click on a map field sets `flag` to 1: the walk may end beside a goal that is blocked.
    TMovementIntentTargetCoordinate(const shared::TCoordinate &target, quint8 flag) : m_Target(target), m_Flag(flag) {}
    int getType() const override { return PlayerMovementIntentTargetCoordinate; }
    bool isEqual(const TPlayerMovementIntent &other) const override;
    shared::TCoordinate getTarget() const { return m_Target; }
    quint8 getFlag() const { return m_Flag; }

private:
    shared::TCoordinate m_Target;
    quint8 m_Flag;
};

/// The action a click on a map field publishes: walk there.
std::shared_ptr<TGameActionPlayerMovementIntent>
createTargetCoordinateMovementGameAction(const shared::TCoordinate &target, quint8 flag);

} // namespace velmo::input
