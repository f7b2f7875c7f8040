/*
 * Checks how long a creature's step lasts, from its speed, the ground's cost and the direction.
 * The calculator first turns the speed into an effective speed by a logarithmic formula, then
 * divides the ground cost by it and rounds up to whole beats. Formula and beat must both be set
 * before durations are meaningful, so the tests set them on a fresh calculator. Most cases use a
 * formula that maps 220 to 220, which keeps the expected numbers easy to follow.
 */
#include <memory>
#include <gtest/gtest.h>
#include "worldmap/IWorldMapCreature.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureMovementSpeedCalculator.h"

namespace velmo::creatures {
namespace {

class TCreatureMovementSpeedCalculatorTest : public ::testing::Test
{
protected:
    TCreatureMovementSpeedCalculatorTest() { m_pCreature->setSpeed(220); }
    qint64 stepOnto(quint16 Waypoints) const
    {
        // Bound to the interface so the duration is asked for the way the world map asks, without
        // the concrete creature type.
        const worldmap::IWorldMapCreature &onMap = *m_pCreature;
        return m_Calculator.getStepDuration(onMap, {1, 0, 0}, Waypoints).count();
    }

    std::shared_ptr<TCreature> m_pCreature = std::make_shared<TCreature>();
    TCreatureMovementSpeedCalculator m_Calculator;
};

TEST_F(TCreatureMovementSpeedCalculatorTest, stepsShouldBeRoundedUpToTheBeat)
{
    // A formula that leaves the speed as it is (A = 0, C = speed - 0.4).
    m_Calculator.setFormula(0.0, 1.0, 219.6);
    m_Calculator.setBeatDuration(50);
    // With A = 0 the logarithm drops out: 219.6 + 0.5 = 220.1, truncated to 220.
    EXPECT_EQ(m_Calculator.getEffectiveSpeed(220), 220);
    EXPECT_EQ(stepOnto(150), 700) << "floor(150000 / 220) = 681, up to 14 beats";
    // 110000 / 220 = 500 is already a multiple of 50. Rounding that always added a beat would give
    // 550.
    EXPECT_EQ(stepOnto(110), 500) << "exactly 10 beats stay 10";
}

TEST_F(TCreatureMovementSpeedCalculatorTest, effectiveSpeedShouldFollowTheLogarithmicFormula)
{
    m_Calculator.setFormula(2.0, 0.0, 1.0);
    EXPECT_EQ(m_Calculator.getEffectiveSpeed(100), 10) << "trunc(2 ln 100 + 1.5) = trunc(10.71)";
    EXPECT_EQ(m_Calculator.getEffectiveSpeed(0), 0) << "the logarithm of 0 has no value";
    m_Calculator.setFormula(1.0e9, 1.0, 0.0);
    EXPECT_EQ(m_Calculator.getEffectiveSpeed(100), 65535) << "kept within 16 bits";
}

TEST_F(TCreatureMovementSpeedCalculatorTest, stepsBeforeTheLoginShouldTakeNoTime)
{
    // Neither formula nor beat is set yet, so the effective speed is 0 and the duration must be 0
    // instead of a division by it.
    EXPECT_EQ(m_Calculator.getEffectiveSpeed(220), 0);
    EXPECT_EQ(stepOnto(150), 0);
    m_Calculator.setFormula(0.0, 1.0, 219.6);
    // Now the speed is valid but the beat is 0, the other divisor that has to be caught.
    m_Calculator.setBeatDuration(0);
    EXPECT_EQ(stepOnto(150), 0);
}

// The factor applies to the ground before rounding: 3 * 150 = 450, 450000 / 220 = 2045, up to 41
// beats = 2050. Tripling the rounded 700 would give 2100.
TEST_F(TCreatureMovementSpeedCalculatorTest, diagonalStepsOnTheMapShouldCostThreeTimesTheGround)
{
    m_Calculator.setFormula(0.0, 1.0, 219.6);
    m_Calculator.setBeatDuration(50);
    const worldmap::IWorldMapCreature &onMap = *m_pCreature;
    struct TCase { worldmap::TWorldMapExtent m_Step; qint64 m_Duration; };
    for (const TCase &c : {TCase{{1, 0, 0}, 700}, TCase{{1, 1, 0}, 2050}, TCase{{-1, -1, 0}, 2050},
                           TCase{{0, -1, 0}, 700}}) {
        // The map's creatures, the player's own walk and a world played for the client alike.
        EXPECT_EQ(m_Calculator.getStepDuration(onMap, c.m_Step, 150).count(), c.m_Duration) << c.m_Step.getX() << c.m_Step.getY();
        EXPECT_EQ(m_Calculator.getStepDurationWithDiagonalFactor(*m_pCreature, c.m_Step, 150).count(), c.m_Duration);
        EXPECT_EQ(m_Calculator.getStepDurationAtSpeed(220, c.m_Step, 150).count(), c.m_Duration);
    }
    // A step covers at most one field along an axis; a longer one is refused rather than timed.
    EXPECT_THROW(m_Calculator.getStepDuration(onMap, {2, 0, 0}, 150), std::invalid_argument);
    EXPECT_DOUBLE_EQ(m_Calculator.getFormulaC(), 219.6);
    EXPECT_EQ(m_Calculator.getBeatDuration(), 50);
}

/// A creature of the world map that is not a TCreature: the map's own test creatures are such.
class TOtherMapCreature : public worldmap::IWorldMapCreature
{
public:
    bool isOwnPlayer() const override { return false; }
    quint8 getCreatureType() const override { return 1; }
    bool isUnpassable() const override { return true; }
    void setOnMap() override {}
    void clearOnMap() override {}
    worldmap::TWorldMapCoordinate getPosition() const override { return {}; }
    void setPosition(const worldmap::TWorldMapCoordinate &) override {}
    quint8 getDirection() const override { return 0; }
    void setDirection(quint8) override {}
    void resetMovement() override {}
    void startMovementStep(shared::TMilliseconds, shared::TMilliseconds, const worldmap::TWorldMapCoordinate &, qint32,
                           qint32, qint32) override
    {
    }
    // The same speed as the fixture's creature, so 700 and 2050 are expected here as well.
    quint16 getSpeed() const override { return 220; }
};

TEST_F(TCreatureMovementSpeedCalculatorTest, anyCreatureOfTheMapShouldBeTimedByItsOwnSpeed)
{
    m_Calculator.setFormula(0.0, 1.0, 219.6);
    m_Calculator.setBeatDuration(50);
    // No TCreature is involved, so a calculator that cast the interface down to one would fail
    // here.
    const TOtherMapCreature other;
    EXPECT_EQ(m_Calculator.getStepDuration(other, {1, 0, 0}, 150).count(), 700);
    EXPECT_EQ(m_Calculator.getStepDuration(other, {1, 1, 0}, 150).count(), 2050);
}

} // namespace
} // namespace velmo::creatures
