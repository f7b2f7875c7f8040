#include <algorithm>
#include <cmath>
#include <vector>
#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "input/TPlayerMovementIntentHandler.h"
#include "worldmap/TWorldMapStorage.h"

// How long the walk's steps take at the server, by the player's speed and the ground.
namespace velmo::input {

std::vector<shared::TMilliseconds> TPlayerMovementIntentHandler::stepTimes(const std::vector<TSentStep> &Steps) const
{
    // Each step's time at the player's speed and on the ground as they are now: neither is kept
    // with a step, as either may change before the server takes it. A stretch reaches beyond the
    // part of the map the client holds, whose grounds are not known yet: there the ground of the
    // last field known on the way stands in. The waypoints the map answers for a field it does
    // not hold would make such a step two thirds longer, and the server, taking it at its true
    // pace, seem to step sooner than it can, as where the line's delay fell.
    std::vector<shared::TMilliseconds> times;
    times.reserve(Steps.size());
    quint16 ground = Steps.empty() ? NoGroundSpeed : m_pWorldMapStorage->getGroundWaypoints(Steps.front().m_From);
    for (const TSentStep &step : Steps) {
        if (m_pWorldMapStorage->hasField(step.m_To)) {
            ground = m_pWorldMapStorage->getGroundWaypoints(step.m_To);
        }
        times.push_back(stepDurationOnGround(step.m_From, step.m_To, ground));
    }
    return times;
}

std::vector<TStepOnItsWay> TPlayerMovementIntentHandler::timedStepsOnTheirWay() const
{
    const std::vector<TSentStep> steps = m_DrawnStep.sentStepsOnTheirWay(m_Plan);
    const std::vector<shared::TMilliseconds> times = stepTimes(steps);
    std::vector<TStepOnItsWay> timed;
    timed.reserve(steps.size());
    for (std::size_t step = 0; step < steps.size(); ++step) {
        timed.push_back({steps[step].m_SentAt, times[step]});
    }
    return timed;
}

shared::TMilliseconds TPlayerMovementIntentHandler::stepDuration(const worldmap::TWorldMapCoordinate &From,
                                                                 const worldmap::TWorldMapCoordinate &To) const
{
    return stepTimes({TSentStep{shared::TMilliseconds(0), 0, From, To}}).front();
}

shared::TMilliseconds TPlayerMovementIntentHandler::stepDurationOnGround(const worldmap::TWorldMapCoordinate &From,
                                                                         const worldmap::TWorldMapCoordinate &To,
                                                                         quint16 GroundWaypoints) const
{
    const auto pPlayer = player();
    if (!pPlayer) {
        return shared::TMilliseconds(0);
    }
    // A diagonal at three times a straight step, as the world takes it and the map draws it: the
    // walk sends, draws and expects its steps by the time the character is drawn taking them.
    const qint64 duration =
        m_pSpeedCalculator->getStepDurationWithDiagonalFactor(*pPlayer, To - From, GroundWaypoints).count();
    const auto shortened = static_cast<qint64>(
        std::llround(static_cast<double>(duration) * m_Configuration.m_MinPercentageOfCurrentMovementBeforeSendNext));
    const qint64 finishedEarly =
        duration - m_Configuration.m_MaxMillisecondsToFinishCurrentMovementBeforeSendNext.count();
    return shared::TMilliseconds(std::max(shortened, finishedEarly));
}

} // namespace velmo::input
