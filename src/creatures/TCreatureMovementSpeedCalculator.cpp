/*
 * Works out how many milliseconds a creature's step takes. The two creature overloads only supply
 * the speed; getStepDurationAtSpeed turns it into an effective speed by the formula, divides the
 * ground cost by that and rounds up to whole beats. The formula must be set first, as its initial
 * zeros yield an effective speed of 0 and so a duration of 0.
 */
#include "TCreatureMovementSpeedCalculator.h"
#include <algorithm>
#include <cmath>
#include <limits>
#include <QDebug>
#include "creatures/TCreature.h"
#include "input/pathsearch/PathSearch.h"

namespace velmo::creatures {

quint16 TCreatureMovementSpeedCalculator::getEffectiveSpeed(quint16 Speed) const
{
    // Adding 0.5 before truncating rounds to the nearest whole number: 219.6 becomes 220.
    const double value = std::trunc(m_FormulaA * std::log(Speed + m_FormulaB) + m_FormulaC + 0.5);
    // A logarithm of zero or less gives no number; a wild formula must not overflow the conversion.
    if (!std::isfinite(value) || value <= 0.0)
        return 0;
    // Capped before the conversion, so 70000 gives 65535 instead of a value outside the range of
    // quint16.
    return static_cast<quint16>(std::min<double>(value, std::numeric_limits<quint16>::max()));
}

void TCreatureMovementSpeedCalculator::setFormula(double A, double B, double C)
{
    m_FormulaA = A;
    m_FormulaB = B;
    m_FormulaC = C;
}

void TCreatureMovementSpeedCalculator::setBeatDuration(quint16 BeatDuration)
{
    m_BeatDuration = BeatDuration;
}

shared::TMilliseconds TCreatureMovementSpeedCalculator::getStepDurationAtSpeed(quint16 Speed,
                                                                              const worldmap::TWorldMapExtent &Step,
                                                                              quint16 GroundWaypoints) const
{
    // Comes before the check for a missing formula, so a step that is not a unit step throws even
    // then.
    const int direction = input::stepDirectionBetweenCoordinates(Step);
    // Odd direction codes are the diagonals: ground of 150 counts as 450 for them.
    const double ground = GroundWaypoints * (direction % 2 == 1 ? 3.0 : 1.0);
    const double effectiveSpeed = getEffectiveSpeed(Speed);
    // Before the login's formula and beat arrive a duration cannot be computed; the step then
    // ends at once rather than dividing by zero.
    if (effectiveSpeed == 0.0 || m_BeatDuration == 0) {
        qWarning() << "No step duration for speed" << Speed << "and beat" << m_BeatDuration
                   << "; the step is not animated.";
        return shared::TMilliseconds(0);
    }
    const double beat = m_BeatDuration;
    // Cost 150 at effective speed 220 with a beat of 50 gives 681 ms, then 13.62 beats, rounded up
    // to 14 and so 700 ms. The inner floor keeps a fraction of a millisecond from costing a whole
    // beat: 600.4 stays at 600 rather than 650.
    const double duration = std::ceil(std::floor(ground * 1000.0 / effectiveSpeed) / beat) * beat;
    return shared::TMilliseconds(static_cast<qint64>(duration));
}

shared::TMilliseconds TCreatureMovementSpeedCalculator::getStepDurationWithDiagonalFactor(
    const TCreature &Creature, const worldmap::TWorldMapExtent &Step, quint16 GroundWaypoints) const
{
    return getStepDurationAtSpeed(Creature.getSpeed(), Step, GroundWaypoints);
}

shared::TMilliseconds TCreatureMovementSpeedCalculator::getStepDuration(const worldmap::IWorldMapCreature &Creature,
                                                                        const worldmap::TWorldMapExtent &Step,
                                                                        quint16 GroundWaypoints) const
{
    return getStepDurationAtSpeed(Creature.getSpeed(), Step, GroundWaypoints);
}

} // namespace velmo::creatures
