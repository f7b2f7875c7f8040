/*
 * These tests drive a TEffectStorage with hand-made effects and numbers whose state a test can set
 * and read directly. The helpers build shared objects, so a test keeps its own pointer to what it
 * handed over and can finish it or look at it later. The cases cover the shared limit on effects,
 * the merging of numbers on a field, the separate handling of persistent effects, the frame
 * update, and lookups by floor, field and volume. valuesOn() reads a field's numbers back through
 * the storage's iterators, so the order it returns is the storage's own.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QColor>
#include "effects/IEffectInstance.h"
#include "effects/INumericalEffect.h"
#include "effects/TEffectStorage.h"

namespace velmo::effects {
namespace {
using worldmap::TWorldMapCoordinate;
using worldmap::TWorldMapCuboid;

/// A graphical effect at a sub-field position; finished when a test says so or once stopped.
class TFakeEffect : public IEffectInstance
{
public:
    explicit TFakeEffect(worldmap::TSubfieldPosition Position) : m_Position(Position) {}
    void updateAnimation(shared::TMilliseconds FrameTime) override { m_LastFrameTime = FrameTime; }
    worldmap::TSubfieldPosition getSubfieldPosition() const override { return m_Position; }
    // Stopping also counts as finishing, while m_Stopped on its own lets a test tell that stop()
    // was called.
    bool isFinished() const override { return m_Finished || m_Stopped; }
    void stop() override { m_Stopped = true; }

    worldmap::TSubfieldPosition m_Position;
    bool m_Finished = false;
    bool m_Stopped = false;
    // Starts at -1, which differs from any frame time the tests pass in, so a missed update shows.
    shared::TMilliseconds m_LastFrameTime{-1};
};

/// A number that merges as the client's numbers do: same colour and field, the other one
/// starting less than 100 ms after it.
class TFakeNumber : public INumericalEffect
{
public:
    TFakeNumber(TWorldMapCoordinate Coordinate, quint32 Value, QColor Color, qint64 StartTime)
        : m_Coordinate(Coordinate), m_Value(Value), m_Color(Color), m_StartTime(StartTime)
    {
    }
    TWorldMapCoordinate coordinate() const override { return m_Coordinate; }
    void update(shared::TMilliseconds FrameTime) override { m_LastFrameTime = FrameTime; }
    bool isFinished() const override { return m_Finished; }
    bool tryMerge(const INumericalEffect &Other) override
    {
        // The cast to a reference throws std::bad_cast for another kind of number, so a storage
        // under test must hold TFakeNumber objects alone.
        const auto &other = dynamic_cast<const TFakeNumber &>(Other);
        // The window is open towards the past: for a number started at 1000, one started at 1099
        // still merges and one at 1100 does not, while any earlier start passes.
        if (other.m_Color != m_Color || other.m_Coordinate != m_Coordinate || other.m_StartTime >= m_StartTime + 100)
            return false;
        // Only the value grows. The start time stays, so a chain of merges does not push the
        // window further along.
        m_Value += other.m_Value;
        return true;
    }

    TWorldMapCoordinate m_Coordinate;
    quint32 m_Value;
    QColor m_Color;
    qint64 m_StartTime;
    bool m_Finished = false;
    shared::TMilliseconds m_LastFrameTime{-1};
};

const TWorldMapCoordinate Field{100, 100, 7};

std::shared_ptr<TFakeEffect> effectOn(const TWorldMapCoordinate &Coordinate)
{
    // A field is 32 sub-field units wide and the added 16 puts the effect at its centre: field 100
    // becomes 100 * 32 + 16 = 3216, which divided by 32 gives field 100 again.
    return std::make_shared<TFakeEffect>(
        worldmap::TSubfieldPosition{Coordinate.getX() * 32 + 16, Coordinate.getY() * 32 + 16, Coordinate.getZ()});
}

std::shared_ptr<TFakeNumber> number(quint32 Value, QColor Color = Qt::red, qint64 StartTime = 0,
                                    const TWorldMapCoordinate &Coordinate = Field)
{
    return std::make_shared<TFakeNumber>(Coordinate, Value, Color, StartTime);
}

// Gives an empty list for a field without numbers. The static_cast is unchecked and relies on the
// tests storing nothing but TFakeNumber.
std::vector<quint32> valuesOn(const TEffectStorage &Storage, const TWorldMapCoordinate &Coordinate)
{
    std::vector<quint32> values;
    for (auto it = Storage.getNumericalEffectsBegin(Coordinate); it != Storage.getNumericalEffectsEnd(Coordinate); ++it)
        values.push_back(static_cast<const TFakeNumber &>(**it).m_Value);
    return values;
}

TEST(TEffectStorageTest, effectsBeyondTheMaximumShouldBeDroppedButMergingGoesOn)
{
    // The limit of 3 is shared by both kinds: two graphical effects and one number fill it.
    TEffectStorage storage(3);
    const auto first = effectOn(Field);
    storage.addGraphicalEffect(first);
    storage.addGraphicalEffect(effectOn(Field));
    storage.addNumericalEffect(number(10, Qt::red, 0));

    // The storage is full from here on. The third effect is dropped, and so is the white 7, which
    // cannot join the red 10. The red 5 starts at 50, inside the window, and needs no place of its
    // own: 10 + 5 = 15.
    storage.addGraphicalEffect(effectOn(Field));
    storage.addNumericalEffect(number(7, Qt::white, 0));
    storage.addNumericalEffect(number(5, Qt::red, 50));

    EXPECT_EQ(storage.currentNumberOfGraphicalEffects(), 2);
    EXPECT_EQ(storage.currentNumberOfNumericalEffects(), 1);
    EXPECT_EQ(storage.currentNumberOfEffects(), 3);
    EXPECT_EQ(valuesOn(storage, Field), std::vector<quint32>{15});
    EXPECT_EQ(storage.getGraphicalEffect(0), first);
}

struct TMergeCase
{
    const char *m_Label;
    QColor m_SecondColor;
    qint64 m_SecondStart;
    std::vector<quint32> m_Expected; ///< Values on the field, newest first.
};

// GoogleTest finds this by argument-dependent lookup and prints the label for a failing case
// instead of the raw bytes of the struct, so it has to stay in the same namespace as the type.
void PrintTo(const TMergeCase &Case, std::ostream *Stream)
{
    *Stream << Case.m_Label;
}

class TEffectStorageMergeTest : public ::testing::TestWithParam<TMergeCase>
{
};

TEST_P(TEffectStorageMergeTest, secondNumberOnAFieldShouldMergeOnlyWithinTheWindowInTheSameColour)
{
    TEffectStorage storage(200);
    storage.addNumericalEffect(number(10, Qt::red, 1000));
    storage.addNumericalEffect(number(4, GetParam().m_SecondColor, GetParam().m_SecondStart));

    EXPECT_EQ(valuesOn(storage, Field), GetParam().m_Expected);
    // The count has to follow the merge too: a merged pair counts as one number, a refused one as
    // two.
    EXPECT_EQ(storage.currentNumberOfNumericalEffects(), static_cast<int>(GetParam().m_Expected.size()));
}

// The first number starts at 1000, so its window ends before 1100. 1050 falls inside and gives 10
// + 4 = 14; 1150 falls outside, and the new 4 stands in front of the 10. The white number is
// inside the window and is kept apart by its colour alone.
INSTANTIATE_TEST_SUITE_P(Numbers, TEffectStorageMergeTest,
                         ::testing::Values(TMergeCase{"50 ms later", Qt::red, 1050, {14}},
                                           TMergeCase{"150 ms later", Qt::red, 1150, {4, 10}},
                                           TMergeCase{"other colour", Qt::white, 1050, {4, 10}}));

TEST(TEffectStorageTest, newNumberShouldBeOfferedToTheNewestFirst)
{
    TEffectStorage storage(200);
    storage.addNumericalEffect(number(1, Qt::red, 0));
    storage.addNumericalEffect(number(2, Qt::white, 10));
    // The red 3 cannot join the white 2 but does join the red 1, giving 4. The red 100 takes the
    // same way and gives 104. The 2 stays in front because merging does not move a number.
    storage.addNumericalEffect(number(3, Qt::red, 20));
    storage.addNumericalEffect(number(100, Qt::red, 30));

    EXPECT_EQ(valuesOn(storage, Field), (std::vector<quint32>{2, 104}))
        << "the newer red absorbed it, the older one was not asked";
}

TEST(TEffectStorageTest, setStoredVolumeShouldDropGraphicalEffectsWhereTheyAreNow)
{
    TEffectStorage storage(200);
    const auto inside = effectOn(Field);
    const auto missileOutside = effectOn({90, 100, 7});
    const auto marker = effectOn({91, 100, 7});
    storage.addGraphicalEffect(inside);
    storage.addGraphicalEffect(missileOutside);
    // A persistent effect is held twice, among the graphical effects and in a list of its own.
    // Changing the volume takes it out of the first only, which is why the removal at the end of
    // the test can still reach and stop it.
    storage.addPersistentGraphicalEffect(marker);
    storage.addNumericalEffect(number(5, Qt::red, 0, {90, 100, 7}));

    // The corner is at x = 95, so the effects at x = 90 and x = 91 lie outside, and the one at 100
    // inside.
    storage.setStoredVolume(TWorldMapCuboid({95, 95, 7}, {18, 14, 1}));

    EXPECT_EQ(storage.getGraphicalEffects(), TGraphicalEffects{inside});
    EXPECT_TRUE(storage.hasNumericalEffects({90, 100, 7})) << "numbers stay";
    storage.removePersistentGraphicalEffects();
    EXPECT_TRUE(marker->m_Stopped) << "still in the persistent list";
}

TEST(TEffectStorageTest, removingPersistentEffectsShouldStopThemAndDropThemAtOnce)
{
    TEffectStorage storage(200);
    const auto explosion = effectOn(Field);
    const auto marker = effectOn(Field);
    const auto secondMarker = effectOn(Field);
    storage.addGraphicalEffect(explosion);
    storage.addPersistentGraphicalEffect(marker);
    // Two persistent effects lie next to each other, so a removal loop that skipped the neighbour
    // of an erased element would leave this one behind.
    storage.addPersistentGraphicalEffect(secondMarker);

    storage.removePersistentGraphicalEffects();

    EXPECT_TRUE(marker->m_Stopped);
    EXPECT_TRUE(secondMarker->m_Stopped);
    EXPECT_FALSE(explosion->m_Stopped);
    EXPECT_EQ(storage.getGraphicalEffects(), TGraphicalEffects{explosion});
}

TEST(TEffectStorageTest, frameUpdateShouldAdvanceEverythingAndDropWhatFinished)
{
    TEffectStorage storage(200);
    const auto running = effectOn(Field);
    const auto ending = effectOn(Field);
    const auto later = effectOn(Field);
    // The effect that ends stands between two that go on, so the result also shows that the
    // survivors keep their order.
    for (const auto &effect : {running, ending, later})
        storage.addGraphicalEffect(effect);
    // This number is alone on its field, so once it finishes the field itself must no longer be
    // reported.
    const auto lastNumber = number(3, Qt::red, 0, {101, 100, 7});
    const auto oldNumber = number(1, Qt::red, 0);
    // Starts 500 ms after the other number on the field, well past the merge window, so the two
    // stay separate and can finish separately.
    const auto newNumber = number(2, Qt::red, 500);
    storage.addNumericalEffect(lastNumber);
    storage.addNumericalEffect(oldNumber);
    storage.addNumericalEffect(newNumber);
    // The flags are set after everything is stored and before the update, so the update is what
    // has to notice them.
    ending->m_Finished = true;
    oldNumber->m_Finished = true;
    lastNumber->m_Finished = true;

    storage.updateForNextFrame(shared::TMilliseconds(1200));

    EXPECT_EQ(running->m_LastFrameTime.count(), 1200);
    EXPECT_EQ(newNumber->m_LastFrameTime.count(), 1200);
    EXPECT_EQ(storage.getGraphicalEffects(), (TGraphicalEffects{running, later}));
    EXPECT_EQ(valuesOn(storage, Field), std::vector<quint32>{2});
    EXPECT_EQ(storage.currentNumberOfNumericalEffects(), 1);
    EXPECT_FALSE(storage.hasNumericalEffects({101, 100, 7})) << "its last number finished";
}

TEST(TEffectStorageTest, numbersShouldBeFoundByFloorAndByField)
{
    TEffectStorage storage(200);
    // Added in neither floor nor field order, so the expected list shows the storage's own order.
    storage.addNumericalEffect(number(1, Qt::red, 0, {5, 5, 8}));
    storage.addNumericalEffect(number(1, Qt::red, 0, {9, 1, 7}));
    storage.addNumericalEffect(number(1, Qt::red, 0, {3, 9, 7}));
    storage.addNumericalEffect(number(1, Qt::red, 0, {4, 4, 6}));

    // Both floor limits are included: 7 to 7 finds floor 7, and 6 to 8 finds all four. Within the
    // floor, x decides before y, as (3, 9) comes ahead of (9, 1).
    EXPECT_EQ(storage.getCoordinatesWithNumericalEffects(7, 7),
              (std::vector<TWorldMapCoordinate>{{3, 9, 7}, {9, 1, 7}}));
    EXPECT_EQ(storage.getCoordinatesWithNumericalEffects(6, 8).size(), 4u);
    // A field without numbers gives equal iterators, so a caller can loop without asking first.
    EXPECT_TRUE(storage.getNumericalEffectsBegin(Field) == storage.getNumericalEffectsEnd(Field));
}

TEST(TEffectStorageTest, graphicalEffectsInVolumeShouldKeepTheirOrder)
{
    TEffectStorage storage(200);
    const auto first = effectOn({96, 96, 7});
    const auto outside = effectOn({50, 50, 7});
    const auto second = effectOn({94, 94, 8}); // one floor down, the same screen column as (95, 95, 7)
    for (const auto &effect : {first, outside, second})
        storage.addGraphicalEffect(effect);

    // The volume spans floors 7 and 8 and moves by one field per floor, so x = 94 on floor 8
    // counts as inside although the corner is at 95.
    EXPECT_EQ(storage.getGraphicalEffectsInVolume(TWorldMapCuboid({95, 95, 7}, {5, 5, 2})),
              (TGraphicalEffects{first, second}));
}

} // namespace
} // namespace velmo::effects
