/*
 * Flies a picture in a straight line between two fields. The constructor fixes the flight time,
 * the tween and the direction picture; after that updateAnimation moves both the animation and the
 * tween on. Position and end come from the tween alone, so it must be updated for the missile to
 * advance.
 */
#include "TMissileEffectInstance.h"
#include <cmath>
#include "animation/TWorldMapLinearMovementTween.h"

namespace velmo::appearances {
namespace {
// The code is row * 3 + column: column 2, row 1 gives 5.
struct TDirection
{
    int m_Code;
    quint32 m_Column;
    quint32 m_Row;
};

// Takes degrees from -180 to 180, in sectors of 45. Neighbours share their bounds and the first
// match wins, so 112.5 gives code 0, not 1.
TDirection directionOfAngle(double angle)
{
    if (angle >= 112.5 && angle <= 157.5)
        return {0, 0, 0};
    if (angle >= 67.5 && angle <= 112.5)
        return {1, 1, 0};
    if (angle >= 22.5 && angle <= 67.5)
        return {2, 2, 0};
    // This sector lies across the jump from 180 to -180, so it needs two ranges.
    if ((angle >= 157.5 && angle <= 180.0) || (angle >= -180.0 && angle <= -157.5))
        return {3, 0, 1};
    if (angle >= -22.5 && angle <= 22.5)
        return {5, 2, 1};
    if (angle >= -157.5 && angle <= -112.5)
        return {6, 0, 2};
    if (angle >= -112.5 && angle <= -67.5)
        return {7, 1, 2};
    if (angle >= -67.5 && angle <= -22.5)
        return {8, 2, 2};
    return {1, 1, 0};
}
} // namespace

TMissileEffectInstance::TMissileEffectInstance(const TAppearanceType *pType, const worldmap::TWorldMapCoordinate &from,
                                               quint8 fromElevation, const worldmap::TWorldMapCoordinate &to,
                                               quint8 toElevation, qint64 startTime, qint64 flyDelayMs)
    : TEffectInstance(pType, from, startTime)
{
    const auto fromSub = subfieldPositionOf(from, fromElevation);
    const auto toSub = subfieldPositionOf(to, toElevation);
    const double dx = static_cast<double>(to.getX()) - from.getX();
    const double dy = static_cast<double>(to.getY()) - from.getY();
    // The root is truncated before multiplying: 3 by 4 fields are 5 apart, the root 2.23 becomes
    // 2, and the flight takes 2 * flyDelayMs. Within one field it takes 0.
    const qint64 flightTime = static_cast<qint64>(std::trunc(std::sqrt(std::sqrt(dx * dx + dy * dy)))) * flyDelayMs;
    m_pFlight = std::make_shared<animation::TWorldMapLinearMovementTween>(startTime, startTime + flightTime, fromSub,
                                                                          toSub);
    // y is negated so that a falling y counts as up: equal steps to higher x and lower y give 45
    // degrees, code 2.
    const double angle = std::atan2(-static_cast<double>(toSub.getY() - fromSub.getY()),
                                    static_cast<double>(toSub.getX() - fromSub.getX()))
        * 57.29577951308232;
    const TDirection direction = directionOfAngle(angle);
    m_DirectionCode = direction.m_Code;
    updateSpriteInfos({direction.m_Column, direction.m_Row, 0});
}

void TMissileEffectInstance::updateAnimation(qint64 time)
{
    TEffectInstance::updateAnimation(time);
    m_pFlight->update(time);
}

worldmap::TWorldMapSubfieldCoordinate TMissileEffectInstance::getSubfieldCoordinate() const
{
    return m_pFlight->getCurrentPosition();
}

bool TMissileEffectInstance::isFinished() const
{
    return m_pFlight->isFinished();
}

} // namespace velmo::appearances
