#include <algorithm>
#include <cmath>
#include <vector>
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "input/TPlayerMovementIntentHandler.h"
#include "worldmap/TWorldMapStorage.h"

// How long the walk's steps take at the server, by the player's speed and the ground.
namespace velmo::input {

std::vector<shared::TMilliseconds> TPlayerMovementIntentHandler::plannedStepTimes(
    const worldmap::TWorldMapCoordinate &From, const std::vector<int> &Steps) const
{
    // Each step's time, once, for the fields it leads between. A stretch reaches beyond the part
    // of the map the client holds, whose grounds are not known yet: there the ground of the last
    // field known on the way stands in. The waypoints the map answers for a field it does not
    // hold would make such a step two thirds longer, and the server, taking it at its true pace,
    // seem to step sooner than it can, as where the line's delay fell.
    std::vector<shared::TMilliseconds> times;
    times.reserve(Steps.size());
    quint16 ground = m_pWorldMapStorage->getGroundWaypoints(From);
    worldmap::TWorldMapCoordinate field = From;
    for (const int code : Steps) {
        const TStep step = TWalkPlan::stepOfPathCode(code);
        const worldmap::TWorldMapCoordinate next(field.getX() + step.m_Dx, field.getY() + step.m_Dy, field.getZ());
        if (m_pWorldMapStorage->hasField(next)) {
            ground = m_pWorldMapStorage->getGroundWaypoints(next);
        }
        times.push_back(stepDurationOnGround(field, next, ground));
        field = next;
    }
    return times;
}

shared::TMilliseconds TPlayerMovementIntentHandler::stepDuration(const worldmap::TWorldMapCoordinate &From,
                                                                 const worldmap::TWorldMapCoordinate &To) const
{
    return stepDurationOnGround(From, To, m_pWorldMapStorage->getGroundWaypoints(To));
}

shared::TMilliseconds TPlayerMovementIntentHandler::stepDurationOnGround(const worldmap::TWorldMapCoordinate &From,
                                                                         const worldmap::TWorldMapCoordinate &To,
                                                                         quint16 GroundWaypoints) const
{
    const auto pPlayer = player();
    if (!pPlayer) {
        return shared::TMilliseconds(0);
    }
    const qint64 duration = m_pSpeedCalculator->getStepDuration(*pPlayer, To - From, GroundWaypoints).count();
    const auto shortened = static_cast<qint64>(
        std::llround(static_cast<double>(duration) * m_Configuration.m_MinPercentageOfCurrentMovementBeforeSendNext));
    const qint64 finishedEarly =
        duration - m_Configuration.m_MaxMillisecondsToFinishCurrentMovementBeforeSendNext.count();
    return shared::TMilliseconds(std::max(shortened, finishedEarly));
}

} // namespace velmo::input
