#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// How the player asks to walk east along the row from (100, 100).
enum class EAskedBy
{
    /// A click on the map, on (116, 100).
    MapClick,
    /// A click on the minimap, on (116, 100), which does not walk onto a field found blocked.
    MinimapClick,
    /// The arrow east held until a moment after the world's first refusal.
    HeldKey,
};

/// Creatures that stand on fields of the row for a while: a monster, or another player.
struct TCreaturesOnTheWay
{
    const char *m_Name;
    EAskedBy m_AskedBy;
    /// The columns of the fields of the world's way they come onto.
    std::vector<qint32> m_Xs;
    bool m_Person = false;
    /// Each comes as the world has the player this many fields before it; 0: it stands there
    /// before the walk.
    qint32 m_ComesAtFieldsBefore = 1;
    /// How long each stays; 0: for good.
    qint64 m_StaysMs = 3000;
    /// Where the walk ends on the row.
    qint32 m_EndX = 116;
    /// How long a held key stays down after the world's first refusal.
    qint64 m_HeldAfterRefusalMs = 50;
    /// How often the key is pressed so.
    int m_Presses = 1;
    /// No creature: the world refuses the step onto each of the fields once, for a reason the
    /// client cannot see, and drops the walk it had.
    bool m_WorldRefuses = false;
};

void PrintTo(const TCreaturesOnTheWay &Row, std::ostream *pStream)
{
    *pStream << Row.m_Name;
}

/// A creature steps onto a field of the player's way as the world is about to walk onto it, and
/// the world refuses that step. A walk to a clicked field goes round it, from where the world
/// stands, and ends on the field clicked; only where it stands on the field clicked does the walk
/// end beside it. A held key walks its own steps: the refused one is not walked round, and once
/// the key is let go, nothing more is walked. Where the creature leaves again before the world
/// reads the stretch sent after the refused step, or the world refused it for a reason of its own,
/// the world walks that stretch from where it stands, and the walk still ends on the field clicked.
class TCreatureOnTheWayTest : public TWalkingOnTheWorldsClock,
                              public ::testing::WithParamInterface<std::tuple<TCreaturesOnTheWay, TWorldsClock>>
{
protected:
    TCreatureOnTheWayTest() : TWalkingOnTheWorldsClock(std::get<1>(GetParam())) {}

    const TCreaturesOnTheWay &row() const { return std::get<0>(GetParam()); }
    void comeOntoTheWay(const TWorldMapCoordinate &Field)
    {
        if (row().m_WorldRefuses) {
            m_RefusesTheNextStep = true;
            return;
        }
        standOnTheWay(Field, now(), row().m_StaysMs > 0 ? std::optional<qint64>(now() + row().m_StaysMs) : std::nullopt,
                      row().m_Person);
    }
    /// The field the world is to step onto after the steps it has read and not taken, or the one
    /// east on its row where it has too few.
    TWorldMapCoordinate worldsFieldAhead(qint32 Steps) const
    {
        static constexpr qint32 dx[] = {0, 1, 1, 1, 0, -1, -1, -1};
        static constexpr qint32 dy[] = {-1, -1, 0, 1, 1, 1, 0, -1};
        TWorldMapCoordinate field = m_ServerPosition;
        qint32 taken = 0;
        for (const auto &message : m_ServerSteps) {
            if (message.first <= now() && message.second >= 0 && taken < Steps) {
                field = {field.getX() + dx[message.second], field.getY() + dy[message.second], 7};
                ++taken;
            }
        }
        return taken == Steps ? field : TWorldMapCoordinate(m_ServerPosition.getX() + Steps, m_ServerPosition.getY(), 7);
    }
};

TEST_P(TCreatureOnTheWayTest, theWalkShouldGoRoundItToTheFieldClickedOrAKeyStand)
{
    runUntil(1000);
    std::vector<TWorldMapCoordinate> worldFields{m_ServerPosition};
    std::vector<qint32> toCome = row().m_ComesAtFieldsBefore > 0 ? row().m_Xs : std::vector<qint32>{};
    m_OnServerStep = [&] {
        worldFields.push_back(m_ServerPosition);
        // Once, onto the field of the world's way in the column named.
        const auto comes = std::find(toCome.begin(), toCome.end(), m_ServerPosition.getX() + row().m_ComesAtFieldsBefore);
        if (comes != toCome.end()) {
            toCome.erase(comes);
            comeOntoTheWay(worldsFieldAhead(row().m_ComesAtFieldsBefore));
        }
    };
    if (row().m_ComesAtFieldsBefore == 0) {
        for (const qint32 x : row().m_Xs) {
            comeOntoTheWay({x, 100, 7});
        }
        runUntil(now() + 2 * std::get<1>(GetParam()).m_DelayEachWay + 100);
    }
    const std::size_t sentBefore = m_Sent.size();
    if (row().m_AskedBy == EAskedBy::HeldKey) {
        for (int press = 0; press < row().m_Presses; ++press) {
            const int refusedBefore = m_SnapBacksDelivered;
            intend(std::make_shared<TMovementIntentDirection>(2));
            ASSERT_TRUE(runUntilThat([&] { return m_SnapBacksDelivered > refusedBefore; })) << "no refusal";
            runUntil(now() + row().m_HeldAfterRefusalMs);
            EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops while the key is held";
            intend(std::make_shared<TMovementIntentStop>());
        }
    } else {
        intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(116, 100, 7),
                                                                 row().m_AskedBy == EAskedBy::MapClick ? 1 : 0));
    }
    const TWorldMapCoordinate end(row().m_EndX, 100, 7);
    EXPECT_TRUE(runUntilThat([&] { return m_ServerPosition == end && isSettled(); }, 20000))
        << "the world has the player on " << m_ServerPosition.getX() << "," << m_ServerPosition.getY();
    EXPECT_EQ(standingField(), end);
    EXPECT_EQ(shownAt(), end);
    EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
    // Every fifth refusal on one field ends the walk with a cancel: only a key's steps toward
    // whoever stays, asked for again and again, are refused that often here.
    EXPECT_EQ(timesOf(CancelSent).size(), m_StepsRefused.size() / 5) << "cancels, of refusals " << m_StepsRefused.size();
    EXPECT_EQ(m_pCreatures->getAttackTargetId(), 7u);
    if (row().m_AskedBy != EAskedBy::HeldKey) {
        // Once the walk has heard of a refusal, it goes round the creature: only a stretch sent
        // before that may be refused too.
        EXPECT_LE(m_StepsRefusedForCreatures, 2 * static_cast<int>(row().m_Xs.size())) << "steps refused";
    }
    // Round a creature, never back; a key's steps straight on.
    for (std::size_t field = 1; field < worldFields.size(); ++field) {
        EXPECT_GE(worldFields[field].getX(), worldFields[field - 1].getX()) << "the world stepped back west";
        if (row().m_AskedBy == EAskedBy::HeldKey) {
            EXPECT_EQ(worldFields[field].getY(), 100) << "the key's walk went off its row";
        }
    }
    const std::size_t roundTheCreatures = 2 * row().m_Xs.size();
    EXPECT_LE(worldFields.size() - 1, static_cast<std::size_t>(end.getX() - 100) + roundTheCreatures)
        << "the world's steps; sent: " << ::testing::PrintToString(stepsSentSince(sentBefore));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TCreatureOnTheWayTest,
    ::testing::Combine(
        ::testing::Values(TCreaturesOnTheWay{"clickEarlyOnTheWay", EAskedBy::MapClick, {103}},
                          TCreaturesOnTheWay{"clickAcrossTheJoin", EAskedBy::MapClick, {109}},
                          TCreaturesOnTheWay{"clickOnTheLastButOne", EAskedBy::MapClick, {115}},
                          TCreaturesOnTheWay{"clickOnTwoFields", EAskedBy::MapClick, {104, 110}},
                          TCreaturesOnTheWay{"clickComingTwoFieldsAhead", EAskedBy::MapClick, {108}, false, 2},
                          TCreaturesOnTheWay{"clickLeavingAtOnce", EAskedBy::MapClick, {106}, false, 1, 400},
                          // On the last field of the first stretch, the next one on its way.
                          TCreaturesOnTheWay{"clickLeavingWithinARoundTrip", EAskedBy::MapClick, {108}, false, 1, 450},
                          TCreaturesOnTheWay{"clickSteppingAsideLater", EAskedBy::MapClick, {108}, false, 2, 800},
                          TCreaturesOnTheWay{"clickRefusedByTheWorld", EAskedBy::MapClick, {108}, false, 1, 0, 116, 50, 1,
                                             true},
                          TCreaturesOnTheWay{"clickOnTheFieldClicked", EAskedBy::MapClick, {116}, false, 1, 0, 115},
                          TCreaturesOnTheWay{"minimapOnTheLastButOne", EAskedBy::MinimapClick, {115}},
                          TCreaturesOnTheWay{"minimapOnTheFieldClicked", EAskedBy::MinimapClick, {116}, false, 1, 0,
                                             115},
                          TCreaturesOnTheWay{"keyTowardsAPerson", EAskedBy::HeldKey, {102}, true, 0, 0, 101},
                          TCreaturesOnTheWay{"keyWhenAMonsterStepsInFront", EAskedBy::HeldKey, {104}, false, 1, 0,
                                             103},
                          // Held on, standing before whoever stands there.
                          TCreaturesOnTheWay{"keyHeldOnTowardsAPerson", EAskedBy::HeldKey, {104}, true, 0, 0, 103, 3000},
                          TCreaturesOnTheWay{"keyHeldOnWhenAMonsterStepsInFront", EAskedBy::HeldKey, {104}, false, 1, 0,
                                             103, 3000},
                          TCreaturesOnTheWay{"keyPressedAgainTowardsAPerson", EAskedBy::HeldKey, {104}, true, 0, 0, 103,
                                             50, 6}),
        ::testing::Values(TWorldsClock{"local_late5", 0, 5, false}, TWorldsClock{"delayed100_late5", 100, 5, false},
                          TWorldsClock{"delayed250_late5", 250, 5, false},
                          TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40})),
    [](const ::testing::TestParamInfo<std::tuple<TCreaturesOnTheWay, TWorldsClock>> &Info) {
        return std::string(std::get<0>(Info.param).m_Name) + "_" + std::get<1>(Info.param).m_Name;
    });

} // namespace
} // namespace velmo::input
