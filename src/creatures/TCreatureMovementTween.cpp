/*
 * Works out where a walking creature is drawn between the field it leaves and the one it enters.
 * startMovement stores the step and gives it a new timing, update moves that timing on, and the
 * getters derive field offset, displacement and elevation from its progress when asked. They
 * reflect the last time given to the timing, not the current one. m_DistanceFactor stretches or
 * shortens the distance left, so that a step can take over from an unfinished one.
 */
#include "TCreatureMovementTween.h"
#include <algorithm>
#include <cmath>
#include "animation/TDurationTween.h"
#include "creatures/MovementDirections.h"

namespace velmo::creatures {
namespace {
worldmap::TWorldMapSubfieldExtent scaled(const worldmap::TWorldMapExtent &fields, double factor)
{
    return worldmap::TWorldMapSubfieldExtent(fields.getX() * factor, fields.getY() * factor, fields.getZ() * factor);
}
worldmap::TWorldMapExtent negated(const worldmap::TWorldMapExtent &extent)
{
    return worldmap::TWorldMapExtent(-extent.getX(), -extent.getY(), -extent.getZ());
}
} // namespace

// An empty span stands in until the first step, so the getters can use m_pTiming without a null
// test.
TCreatureMovementTween::TCreatureMovementTween() : m_pTiming(std::make_shared<animation::TDurationTween>(0, 0)) {}

double TCreatureMovementTween::getProgress() const
{
    return m_pTiming->getProgress();
}

// Puts a span one unit long at the time now shown and sets progress to one of its ends: the start
// in mode 0, the end in mode 1. For a span 1000 to 1400 at progress 0.5, the new one is 1199 to
// 1200.
void TCreatureMovementTween::stopMovement()
{
    const qint64 start = m_pTiming->getStartTime();
    const qint64 t = start
        + static_cast<qint64>(std::floor(getProgress() * static_cast<double>(m_pTiming->getEndTime() - start)));
    m_pTiming = std::make_shared<animation::TDurationTween>(t - 1, t);
    m_pTiming->update(m_Mode != 0 ? t : t - 1);
}

bool TCreatureMovementTween::update(qint64 time)
{
    return m_pTiming->update(time);
}

// Added to the destination in mode 1, or to the origin otherwise, the result gives the origin in
// the first half and the destination in the second.
worldmap::TWorldMapExtent TCreatureMovementTween::getFieldOffset() const
{
    const bool secondHalf = isInSecondHalf();
    if (m_Mode == 1 && !secondHalf)
        return m_BackStep;
    if (m_Mode != 1 && secondHalf)
        return m_Step;
    return {};
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getDisplacement() const
{
    return isInSecondHalf() ? getOffsetFromDestination() : getOffsetFromOrigin();
}

quint8 TCreatureMovementTween::getCurrentElevation() const
{
    return static_cast<quint8>(isInSecondHalf() ? m_DestinationElevation : m_OriginElevation);
}

void TCreatureMovementTween::startMovement(qint64 start, qint64 end, const worldmap::TWorldMapCoordinate &origin,
                                           qint32 direction, qint32 originElevation, qint32 destinationElevation,
                                           qint32 mode)
{
    const double previousFactor = m_DistanceFactor;
    m_DistanceFactor = 1.0;
    // Has to run before the assignments below, while the members still describe the old step.
    if (!hasArrived() && m_Mode == 1 && getDestination() == origin) {
        m_PreviousBackStep = m_BackStep;
        // Measures the remainder at the moment the new step begins, not at the last update.
        m_pTiming->update(start);
        // Of a step that turned back, only the part of the field it goes back over is left.
        const double remaining = (1.0 - getProgress()) * std::min(previousFactor, 1.0);
        if (stepOfMovementDirection(direction) == m_BackStep) {
            // Turned back midway: the creature goes back from where it is drawn over the part of
            // the field it had come. Carried over as on a turn, the remainder would first take it
            // on towards the field it turned back from.
            m_PreviousBackStep = {};
            // Turning back at progress 0.25 of a plain step leaves 0.75 ahead, so 0.25 of the
            // field is walked back.
            m_DistanceFactor = 1.0 - remaining;
        } else {
            // A plain step cut off at progress 0.7 gives 1.3; the cap keeps the factor from
            // exceeding 1.5.
            m_DistanceFactor = 1.0 + std::min(remaining, 0.5);
        }
    }
    m_Origin = origin;
    m_OriginElevation = originElevation;
    m_DestinationElevation = destinationElevation;
    m_Direction = direction;
    m_Step = stepOfMovementDirection(direction);
    m_BackStep = negated(m_Step);
    m_pTiming = std::make_shared<animation::TDurationTween>(start, end);
    m_Mode = mode;
}

void TCreatureMovementTween::startMovement(const TCreatureMovement &movement, qint32 mode)
{
    startMovement(movement.m_StartTime, movement.m_EndTime, movement.m_Origin, movement.m_Direction,
                  movement.m_OriginElevation, movement.m_DestinationElevation, mode);
}

qint64 TCreatureMovementTween::getStartTime() const
{
    return m_pTiming->getStartTime();
}

qint64 TCreatureMovementTween::getEndTime() const
{
    return m_pTiming->getEndTime();
}

qint64 TCreatureMovementTween::changeEndTime(qint64 now, qint64 end)
{
    const qint64 start = m_pTiming->getStartTime();
    const qint64 oldEnd = m_pTiming->getEndTime();
    // From the old end on, 1.0 - progress, the divisor below, would no longer be positive.
    if (now >= oldEnd || now >= end || end == oldEnd) {
        return start;
    }
    // The timing runs on from the progress shown now, so the creature neither jumps nor turns back:
    // it began as long before now as that progress takes at the new pace.
    const double progress = now <= start ? 0.0 : static_cast<double>(now - start) / static_cast<double>(oldEnd - start);
    // With a span 0 to 1000, now 400 and end 700, progress is 0.4 and the new start 400 - 0.4 *
    // 300 / 0.6 = 200; 400 is again 0.4 of the way from 200 to 700.
    const qint64 newStart =
        now - static_cast<qint64>(std::llround(progress * static_cast<double>(end - now) / (1.0 - progress)));
    m_pTiming = std::make_shared<animation::TDurationTween>(newStart, end);
    m_pTiming->update(now);
    return newStart;
}

bool TCreatureMovementTween::hasArrived() const
{
    return isFinished() && m_Mode == 1;
}

bool TCreatureMovementTween::isFinished() const
{
    return m_pTiming->isFinished();
}

bool TCreatureMovementTween::isInSecondHalf() const
{
    return getProgress() / m_DistanceFactor >= 0.5;
}

worldmap::TWorldMapCoordinate TCreatureMovementTween::getDestination() const
{
    return m_Origin + m_Step;
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffsetFromDestination() const
{
    // A factor of 1.3 at progress 0 leaves 1.3 fields: the whole new step plus 0.3 along the
    // previous one, which is used up first.
    const double remaining = (1.0 - getProgress()) * m_DistanceFactor;
    const double carried = remaining > 1.0 ? remaining - 1.0 : 0.0;
    if (carried > 0.0)
        return scaled(m_BackStep, 1.0) + scaled(m_PreviousBackStep, carried);
    return scaled(m_BackStep, remaining);
}

worldmap::TWorldMapSubfieldExtent TCreatureMovementTween::getOffsetFromOrigin() const
{
    // The destination's corner lies one step of 32 sub-fields from the origin's.
    return worldmap::TWorldMapSubfieldExtent(m_Step.getX() * 32, m_Step.getY() * 32, 0) + getOffsetFromDestination();
}

// Repeats the sum for carried in getOffsetFromDestination; the two have to stay alike.
double TCreatureMovementTween::getRemainderBeyondOneField() const
{
    const double remaining = (1.0 - getProgress()) * m_DistanceFactor;
    return remaining > 1.0 ? remaining - 1.0 : 0.0;
}

} // namespace velmo::creatures
