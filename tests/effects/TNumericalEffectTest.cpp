/*
 * These tests check the real TNumericalEffect, both alone and inside a TEffectStorage. The
 * parameterised cases add two numbers to a storage and read back what is left on one field, which
 * shows when the second is absorbed. The other tests follow a single number over its display time
 * and check what a merge leaves unchanged.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QColor>
#include "effects/TEffectStorage.h"
#include "effects/TNumericalEffect.h"

namespace velmo::effects {
namespace {

const worldmap::TWorldMapCoordinate Field{100, 100, 7};

std::shared_ptr<TNumericalEffect> number(quint32 Value, qint64 StartTime, QColor Color = Qt::red,
                                         const worldmap::TWorldMapCoordinate &Coordinate = Field)
{
    return std::make_shared<TNumericalEffect>(Coordinate, Value, Color, StartTime);
}

std::vector<quint32> valuesOn(const TEffectStorage &Storage)
{
    std::vector<quint32> values;
    // The unchecked cast holds because the tests here store nothing but TNumericalEffect.
    for (auto it = Storage.getNumericalEffectsBegin(Field); it != Storage.getNumericalEffectsEnd(Field); ++it)
        values.push_back(static_cast<const TNumericalEffect &>(**it).getValue());
    return values;
}

struct TMergeCase
{
    const char *m_Label;
    qint64 m_SecondStart;
    QColor m_SecondColor;
    worldmap::TWorldMapCoordinate m_SecondField;
    std::vector<quint32> m_Values; ///< On Field, newest first.
};
void PrintTo(const TMergeCase &Case, std::ostream *os) { *os << Case.m_Label; }

class TNumericalEffectMergeTest : public ::testing::TestWithParam<TMergeCase>
{
};

TEST_P(TNumericalEffectMergeTest, aNumberShouldJoinTheFieldsNumberOnlyWhenSameColourFieldAndAlmostSameTime)
{
    const TMergeCase &c = GetParam();
    TEffectStorage storage(10);
    storage.addNumericalEffect(number(12, 1000));
    storage.addNumericalEffect(number(30, c.m_SecondStart, c.m_SecondColor, c.m_SecondField));
    EXPECT_EQ(valuesOn(storage), c.m_Values);
}

// The limit is strict: from a start of 1000, 1099 merges to 12 + 30 = 42 and 1100 does not. With
// another field the 30 is stored there, so Field shows the 12 alone.
INSTANTIATE_TEST_SUITE_P(Numbers, TNumericalEffectMergeTest,
                         ::testing::Values(TMergeCase{"99 ms later", 1099, Qt::red, Field, {42}},
                                           TMergeCase{"100 ms later", 1100, Qt::red, Field, {30, 12}},
                                           TMergeCase{"at the same time", 1000, Qt::red, Field, {42}},
                                           TMergeCase{"another colour", 1000, Qt::white, Field, {30, 12}},
                                           TMergeCase{"another field", 1000, Qt::red, {101, 100, 7}, {12}}));

TEST(TNumericalEffectTest, aNumberShouldRiseOverItsDisplayTimeAndThenFinish)
{
    TNumericalEffect effect(Field, 5, Qt::red, 1000);
    // The display time is 1000 ms, so at 1500 the progress is (1500 - 1000) / 1000 = 0.5. At
    // exactly 2000 the number already counts as finished.
    effect.update(shared::TMilliseconds(1500));
    EXPECT_DOUBLE_EQ(effect.getProgress(), 0.5);
    EXPECT_FALSE(effect.isFinished());
    effect.update(shared::TMilliseconds(2000));
    EXPECT_TRUE(effect.isFinished());

    TEffectStorage storage(10);
    // The storage gets a copy that has already finished; the frame update is what takes it out.
    storage.addNumericalEffect(std::make_shared<TNumericalEffect>(effect));
    storage.updateForNextFrame(shared::TMilliseconds(2000));
    EXPECT_EQ(storage.currentNumberOfNumericalEffects(), 0) << "a finished number leaves the storage";
}

TEST(TNumericalEffectTest, aMergedNumberShouldKeepTheStartOfTheFirst)
{
    TNumericalEffect first(Field, 5, Qt::red, 1000);
    const TNumericalEffect second(Field, 7, Qt::red, 1050);
    ASSERT_TRUE(first.mergeWith(second));
    EXPECT_EQ(first.getValue(), 12u);
    // Since the start stays at 1000 and does not move to 1050, merging does not prolong the
    // display.
    EXPECT_EQ(first.getStartTime(), 1000);
}

} // namespace
} // namespace velmo::effects
