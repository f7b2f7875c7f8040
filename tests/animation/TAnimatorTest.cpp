/*
 * Checks how an animator turns times into phases, for tables with fixed and with random durations.
 * The table holds the phases, loop kind and start phase; a TAnimator is made from it with a start
 * time, is fed rising absolute times through update and is then asked for its phase. Random
 * durations come from a process-wide generator that outlives a single test, so the tests that
 * depend on it set or clear it themselves.
 */
#include <chrono>
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "shared/TRandomNumberGenerator.h"
#include "velmoshared/ProcessWideInstances.h"
#include "animation/TAnimator.h"

using namespace velmo::animation;

namespace {

// Each phase gets the same duration, so a cycle lasts phases x duration: 2 phases of 100 ms make
// 200 ms. Only the Counted rows pass loops.
TAnimationStaticData fixedTable(int phases, qint64 duration, EAnimationLoopKind kind, quint32 loops = 0)
{
    TAnimationStaticData table;
    for (int i = 0; i < phases; ++i) {
        table.addPhase(duration);
    }
    table.setLoopKind(kind);
    table.setLoopCount(loops);
    return table;
}

struct TPhaseTimeline
{
    const char *m_Label;
    TAnimationStaticData m_Table;
    bool m_RepeatForever;
    std::vector<std::pair<qint64, quint32>> m_Expected; ///< Time, phase shown.
    bool m_FinishedAtEnd;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the type's own
// namespace; without it a failing row is printed as raw bytes.
void PrintTo(const TPhaseTimeline &c, std::ostream *os) { *os << c.m_Label; }

class TAnimatorTimelineTest : public ::testing::TestWithParam<TPhaseTimeline> {};

} // namespace

TEST_P(TAnimatorTimelineTest, updateShouldShowThePhaseOfEachTime)
{
    const TPhaseTimeline &c = GetParam();
    // One animator runs through all times of the row, so each expectation also depends on the
    // updates before it, and a step may leap over several cycles, as from 250 to 1000.
    TAnimator animator(c.m_Table, 0);
    animator.setRepeatForever(c.m_RepeatForever);
    for (const auto &[time, phase] : c.m_Expected) {
        animator.update(time);
        EXPECT_EQ(animator.getCurrentPhase(), phase) << "at " << time;
    }
    EXPECT_EQ(animator.isFinished(), c.m_FinishedAtEnd);
}

// With 2 phases of 100 ms, time 250 is 50 ms into the second cycle: phase 0. Three ping-pong
// phases show 0, 1, 2, 1 and start over at 400, so the end phases are not doubled. Two counted
// loops are over at 400 and hold phase 1, unless repeating forever starts another cycle there.
INSTANTIATE_TEST_SUITE_P(Tables, TAnimatorTimelineTest, ::testing::Values(
    TPhaseTimeline{"infinite catches up by whole cycles", fixedTable(2, 100, EAnimationLoopKind::Infinite), false,
        {{0, 0}, {99, 0}, {100, 1}, {250, 0}, {1000, 0}}, false},
    TPhaseTimeline{"ping-pong turns at both ends", fixedTable(3, 100, EAnimationLoopKind::PingPong), false,
        {{0, 0}, {100, 1}, {200, 2}, {300, 1}, {400, 0}, {500, 1}, {600, 2}}, false},
    TPhaseTimeline{"counted ends on its last phase", fixedTable(2, 100, EAnimationLoopKind::Counted, 2), false,
        {{0, 0}, {100, 1}, {200, 0}, {300, 1}, {400, 1}, {10000, 1}}, true},
    TPhaseTimeline{"counted repeating forever never ends", fixedTable(2, 100, EAnimationLoopKind::Counted, 2), true,
        {{300, 1}, {400, 0}, {500, 1}, {600, 0}}, false},
    TPhaseTimeline{"single ping-pong phase stays", fixedTable(1, 100, EAnimationLoopKind::PingPong), false,
        {{0, 0}, {100, 0}, {250, 0}}, false},
    TPhaseTimeline{"no duration never changes", fixedTable(3, 0, EAnimationLoopKind::Infinite), false,
        {{0, 0}, {5000, 0}}, false}));

TEST(TAnimatorTest, synchronisedAnimatorsShouldShowTheSamePhaseWhateverTheirStart)
{
    TAnimationStaticData table = fixedTable(4, 100, EAnimationLoopKind::Infinite);
    table.setSynchronised(true);
    TAnimator early(table, 0);
    TAnimator late(table, 1234);
    // At 1300 a count from 0 is 100 ms into a 400 ms cycle, phase 1, while a count from 1234 would
    // be at 66 ms, phase 0; synchronising must remove that difference.
    for (qint64 time : {1300, 1399, 1450, 2000, 2675}) {
        early.update(time);
        late.update(time);
        EXPECT_EQ(early.getCurrentPhase(), late.getCurrentPhase()) << time;
    }
}

TEST(TAnimatorTest, startPhaseShouldBeTheTablesOrZeroWhenItIsPastTheTable)
{
    TAnimationStaticData table = fixedTable(3, 100, EAnimationLoopKind::Infinite);
    table.setStartPhase(2);
    EXPECT_EQ(TAnimator(table, 0).getCurrentPhase(), 2u);
    table.setStartPhase(7);
    TAnimator past(table, 0);
    EXPECT_EQ(past.getCurrentPhase(), 0u);
    past.update(250); // would step past the table for ever without the reset
    EXPECT_EQ(past.getCurrentPhase(), 2u);
}

TEST(TAnimatorTest, randomDurationsAndStartsShouldStayWithinTheirRanges)
{
    velmo::shared::instances::AnimatorRandomNumberGenerator = std::make_shared<velmo::shared::TRandomNumberGenerator>();
    TAnimationStaticData table;
    table.addPhase(TAnimationPhase(100, 200));
    table.addPhase(TAnimationPhase(100, 200));
    table.addPhase(TAnimationPhase(100, 200));
    table.setRandomStart(true);
    EXPECT_FALSE(table.areAllPhasesFixed());
    EXPECT_EQ(table.getTotalMinimum(), 300);
    EXPECT_EQ(table.getTotalMaximum(), 600);
    for (int i = 0; i < 50; ++i) {
        const qint64 duration = table.getPhaseDuration(1, velmo::shared::instances::AnimatorRandomNumberGenerator.get());
        EXPECT_GE(duration, 100);
        EXPECT_LE(duration, 200);
        TAnimator animator(table, 0);
        EXPECT_LT(animator.getCurrentPhase(), 3u);
    }
    velmo::shared::instances::AnimatorRandomNumberGenerator.reset();
}

// No random generator: every phase lasts its minimum, while a cycle's maximum is 2,000,000,000 ms,
// so catching up by the maximum alone would step 10^9 times, and a 0 ms phase would never end.
struct TLongPauseCase
{
    const char *m_Label;
    qint64 m_PhaseMinimum;
};
void PrintTo(const TLongPauseCase &c, std::ostream *os) { *os << c.m_Label; }

class TAnimatorLongPauseTest : public ::testing::TestWithParam<TLongPauseCase> {};

TEST_P(TAnimatorLongPauseTest, aLongPauseShouldCostAboutOneCycle)
{
    TAnimationStaticData table;
    table.addPhase(TAnimationPhase(GetParam().m_PhaseMinimum, 1000000000));
    table.addPhase(TAnimationPhase(GetParam().m_PhaseMinimum, 1000000000));
    table.setLoopKind(EAnimationLoopKind::Infinite);
    velmo::shared::instances::AnimatorRandomNumberGenerator.reset();
    TAnimator animator(table, 0);
    const auto start = std::chrono::steady_clock::now();
    // This jump is only half of the longest possible cycle, so skipping whole cycles of maximum
    // length would take nothing off it.
    animator.update(1000000000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
    EXPECT_LT(animator.getCurrentPhase(), 2u);
    animator.update(1000000001);
    EXPECT_LT(animator.getCurrentPhase(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Minimums, TAnimatorLongPauseTest, ::testing::Values(
    TLongPauseCase{"phases far longer than their minimum", 1},
    TLongPauseCase{"phases of zero milliseconds", 0}));
