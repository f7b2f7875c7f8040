#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// Held keys on a line 300 ms late each way, then, once it is local, held keys again.
class TKeysAfterASlowLineTest : public TWalkingOnTheWorldsClock
{
protected:
    TKeysAfterASlowLineTest() : TWalkingOnTheWorldsClock(TWorldsClock{"delayed300_late5_jitter40", 300, 5, false, 40}) {}

    /// Holds the key for four seconds: answers how many steps the world took meanwhile.
    std::size_t holdForFourSeconds(int Direction)
    {
        const std::size_t movesBefore = m_ServerMoves.size();
        const qint64 pressed = now();
        intend(std::make_shared<TMovementIntentDirection>(Direction));
        runUntil(pressed + 4000);
        intend(std::make_shared<TMovementIntentStop>());
        const TWorldMapCoordinate end = standingField();
        EXPECT_EQ(shownAt(), end);
        return static_cast<std::size_t>(std::count_if(m_ServerMoves.begin() + static_cast<std::ptrdiff_t>(movesBefore),
                                                      m_ServerMoves.end(),
                                                      [&](qint64 Move) { return Move < pressed + 4000; }));
    }
};

TEST_F(TKeysAfterASlowLineTest, theWorldShouldWalkAtItsPaceOnceTheLineIsFast)
{
    runUntil(1000);
    holdForFourSeconds(2);
    setDelayEachWay(0);
    runUntil(now() + 1000);
    // Steps 300 ms apart, the first at once: 14 in four seconds.
    EXPECT_GE(holdForFourSeconds(6), 14u) << "the world's steps in four seconds";
    m_DrawnWay = testsupport::TDrawnWay(1, 1);
    expectToWalkAtThePaceTo({m_ServerPosition.getX() + 16, 100, 7}, 16);
}

} // namespace
} // namespace velmo::input
