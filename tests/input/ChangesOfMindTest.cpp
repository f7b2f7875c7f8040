#include <algorithm>
#include <memory>
#include <ostream>
#include <random>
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

/// A click back along the row a walk east to (106, 100) came, some fields behind the field the
/// character is drawn on, at a moment of one of its last steps: on the map, or on the minimap.
struct TWayBack
{
    const char *m_Name;
    qint32 m_FieldsBack;
    /// The step the character is drawn in: 0 the last, onto (106, 100), 1 the one before.
    qint32 m_StepsBeforeTheEnd;
    /// Quarters of that step after the character drawn began it.
    int m_Quarter;
    bool m_OnTheMinimap = false;
};

void PrintTo(const TWayBack &Row, std::ostream *pStream)
{
    *pStream << Row.m_Name;
}

/// Once the world has begun the last step sent, the new way is planned from where the steps sent
/// end, and leads back over the field the character stands or is drawn on: the player's own field
/// is no obstacle to the player's walk, and the world walks straight back along the row.
class TWayBackOverThePlayersFieldTest : public TWalkingOnTheWorldsClock,
                                        public ::testing::WithParamInterface<std::tuple<TWayBack, TWorldsClock>>
{
protected:
    TWayBackOverThePlayersFieldTest() : TWalkingOnTheWorldsClock(std::get<1>(GetParam())) {}
    const TWayBack &row() const { return std::get<0>(GetParam()); }
};

TEST_P(TWayBackOverThePlayersFieldTest, theWorldShouldWalkStraightBackToTheFieldClicked)
{
    runUntil(1000);
    std::vector<TWorldMapCoordinate> worldFields;
    m_OnServerStep = [&] { worldFields.push_back(m_ServerPosition); };
    click(106, 100);
    const qint32 stepOnto = 106 - row().m_StepsBeforeTheEnd;
    ASSERT_TRUE(runUntilThat([&] { return m_pPlayer->getPosition().getX() == stepOnto; })) << "no walk east";
    runUntil(now() + row().m_Quarter * StepMs / 4);
    const TWorldMapCoordinate back(m_pPlayer->getPosition().getX() - row().m_FieldsBack, 100, 7);
    intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(back.getX(), back.getY(), 7),
                                                             row().m_OnTheMinimap ? 0 : 1));
    EXPECT_TRUE(runUntilThat([&] { return m_ServerPosition == back && isSettled(); }, 20000))
        << "the world has the player on " << m_ServerPosition.getX() << "," << m_ServerPosition.getY();
    EXPECT_EQ(standingField(), back);
    EXPECT_EQ(shownAt(), back);
    EXPECT_LE(timesOf(StopSent).size(), 1u) << "stops";
    for (const TWorldMapCoordinate &field : worldFields) {
        EXPECT_EQ(field.getY(), 100) << "the world stepped off the row onto " << field.getX() << "," << field.getY();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moments, TWayBackOverThePlayersFieldTest,
    ::testing::Combine(::testing::Values(TWayBack{"oneBack_lateInTheStepBefore", 1, 1, 3},
                                         TWayBack{"twoBack_asTheStepBeforeBegins", 2, 1, 0},
                                         TWayBack{"twoBack_midTheStepBefore", 2, 1, 2},
                                         TWayBack{"twoBack_lateInTheStepBefore", 2, 1, 3},
                                         TWayBack{"threeBack_lateInTheStepTwoBefore", 3, 2, 3},
                                         TWayBack{"fourBack_asTheLastStepBegins", 4, 0, 0},
                                         TWayBack{"minimap_twoBack_lateInTheStepBefore", 2, 1, 3, true},
                                         TWayBack{"minimap_threeBack_midTheStepBefore", 3, 1, 2, true}),
                       ::testing::Values(TWorldsClock{"local_late5", 0, 5, false},
                                         TWorldsClock{"delayed50_late5", 50, 5, false},
                                         TWorldsClock{"delayed100_late5", 100, 5, false},
                                         TWorldsClock{"delayed250_late5", 250, 5, false},
                                         TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40})),
    [](const ::testing::TestParamInfo<std::tuple<TWayBack, TWorldsClock>> &Info) {
        return std::string(std::get<0>(Info.param).m_Name) + "_" + std::get<1>(Info.param).m_Name;
    });

/// How the player changes their mind during a walk east: a click, on the map or the minimap, or
/// an arrow pressed and let go, back west or aside south.
enum class EChange
{
    ClickBack,
    /// Two fields south of the field the character drawn steps onto.
    ClickAside,
    /// Two fields south of the field it steps off.
    ClickAsideOfTheFieldLeft,
    MinimapClickBack,
    ArrowBack,
    ArrowAside,
};

/// The change, as the character drawn begins its next step, or a moment later: mid-walk, with
/// steps of the stretch left, or as the walk's last step begins.
struct TChangeAsAStepBegins
{
    const char *m_Name;
    EChange m_Change;
    /// The walk's last step is the one begun; else one in the middle of the walk.
    bool m_LastStep;
    /// Eighths of a step after the character drawn began it.
    int m_Eighths = 0;
};

void PrintTo(const TChangeAsAStepBegins &Row, std::ostream *pStream)
{
    *pStream << Row.m_Name;
}

/// The character drawn is never shown walking on onto a field the world does not enter: where a
/// stop drops the step drawn ahead, the drawing turns back at once; where the world may take that
/// step first, the step stands and the new way follows it. Either way the world walks the new way
/// at its pace.
class TChangeAsAStepBeginsTest
    : public TWalkingOnTheWorldsClock,
      public ::testing::WithParamInterface<std::tuple<TChangeAsAStepBegins, TWorldsClock>>
{
protected:
    TChangeAsAStepBeginsTest() : TWalkingOnTheWorldsClock(std::get<1>(GetParam())) {}
    const TChangeAsAStepBegins &row() const { return std::get<0>(GetParam()); }
};

TEST_P(TChangeAsAStepBeginsTest, theCharacterShouldNeverBeDrawnOnBeyondWhereTheWorldWalks)
{
    runUntil(1000);
    const qint32 walkEnd = row().m_LastStep ? 106 : 112;
    click(walkEnd, 100);
    const qint32 stepOnto = row().m_LastStep ? walkEnd : 104;
    ASSERT_TRUE(runUntilThat([&] { return m_pPlayer->getPosition().getX() == stepOnto; })) << "no walk east";
    runUntil(now() + row().m_Eighths * StepMs / 8);
    const qint32 drawnX = m_pPlayer->getPosition().getX();
    const qint32 drawnAtTheChange = m_pPlayer->getSubfieldPosition().getX();
    qint32 furthestWorld = m_ServerPosition.getX();
    qint32 furthestDrawn = drawnAtTheChange;
    const auto onFrame = m_OnFrame;
    m_OnFrame = [&, onFrame] {
        furthestWorld = std::max(furthestWorld, m_ServerPosition.getX());
        furthestDrawn = std::max(furthestDrawn, m_pPlayer->getSubfieldPosition().getX());
        onFrame();
    };
    const std::size_t movesBefore = m_ServerMoves.size();
    TWorldMapCoordinate end;
    switch (row().m_Change) {
    case EChange::ClickBack:
    case EChange::MinimapClickBack:
        end = {drawnX - 2, 100, 7};
        intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(end.getX(), 100, 7),
                                                                 row().m_Change == EChange::ClickBack ? 1 : 0));
        break;
    case EChange::ClickAside:
    case EChange::ClickAsideOfTheFieldLeft:
        end = {row().m_Change == EChange::ClickAside ? drawnX : drawnX - 1, 102, 7};
        intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(end.getX(), 102, 7), 1));
        break;
    case EChange::ArrowBack:
    case EChange::ArrowAside:
        pressAndRelease(row().m_Change == EChange::ArrowBack ? 6 : 4);
        break;
    }
    if (row().m_Change == EChange::ArrowBack || row().m_Change == EChange::ArrowAside) {
        end = standingField();
    }
    EXPECT_TRUE(runUntilThat([&] { return m_ServerPosition == end && isSettled(); }, 20000))
        << "the world has the player on " << m_ServerPosition.getX() << "," << m_ServerPosition.getY();
    EXPECT_EQ(shownAt(), end);
    EXPECT_LE(timesOf(StopSent).size(), 1u) << "stops";
    // One field is 32 sub-fields; the truncation of drawn offsets may wobble by two.
    EXPECT_LE(furthestDrawn, std::max(drawnAtTheChange, furthestWorld * 32) + testsupport::TDrawnWay::Wobble)
        << "drawn on east to " << furthestDrawn << " sub-fields, the world never beyond field " << furthestWorld;
    const TPace pace = paceSince(movesBefore > 0 ? movesBefore - 1 : 0);
    for (std::size_t gap = 0; gap < pace.m_Gaps.size(); ++gap) {
        EXPECT_LE(pace.m_Gaps[gap] * 100, StepMs * 115 + 2 * std::get<1>(GetParam()).m_DelayEachWay * 100)
            << "the world's step came " << pace.m_Gaps[gap] << " ms after the one before, at " << pace.m_Moves[gap + 1]
            << " ms";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, TChangeAsAStepBeginsTest,
    ::testing::Combine(
        ::testing::Values(TChangeAsAStepBegins{"clickBack_asTheLastStepBegins", EChange::ClickBack, true},
                          TChangeAsAStepBegins{"clickBack_midWalk", EChange::ClickBack, false},
                          TChangeAsAStepBegins{"clickBack_quarterIntoTheLastStep", EChange::ClickBack, true, 2},
                          TChangeAsAStepBegins{"clickAside_midWalk", EChange::ClickAside, false},
                          TChangeAsAStepBegins{"clickAside_quarterIntoAStepMidWalk", EChange::ClickAside, false, 2},
                          TChangeAsAStepBegins{"clickAside_asTheLastStepBegins", EChange::ClickAside, true},
                          TChangeAsAStepBegins{"clickAsideOfTheFieldLeft_midWalk", EChange::ClickAsideOfTheFieldLeft,
                                               false},
                          TChangeAsAStepBegins{"clickAsideOfTheFieldLeft_asTheLastStepBegins",
                                               EChange::ClickAsideOfTheFieldLeft, true},
                          TChangeAsAStepBegins{"minimapBack_midWalk", EChange::MinimapClickBack, false},
                          TChangeAsAStepBegins{"arrowBack_midWalk", EChange::ArrowBack, false},
                          TChangeAsAStepBegins{"arrowAside_midWalk", EChange::ArrowAside, false},
                          TChangeAsAStepBegins{"arrowAside_asTheLastStepBegins", EChange::ArrowAside, true}),
        ::testing::Values(TWorldsClock{"local_late5", 0, 5, false}, TWorldsClock{"delayed50_late5", 50, 5, false},
                          TWorldsClock{"delayed100_late5", 100, 5, false},
                          TWorldsClock{"delayed150_late5", 150, 5, false},
                          TWorldsClock{"delayed250_late5", 250, 5, false},
                          TWorldsClock{"delayed50_lateAtRandom_jitter40", 50, 50, true, 40})),
    [](const ::testing::TestParamInfo<std::tuple<TChangeAsAStepBegins, TWorldsClock>> &Info) {
        return std::string(std::get<0>(Info.param).m_Name) + "_" + std::get<1>(Info.param).m_Name;
    });

/// A click back onto the field the character steps off, mid-walk east, at an eighth of that step.
/// Where the stop likely reaches the world first, the drawing turns back at once; where the world
/// takes the step all the same, the character is drawn going on and back, never back, on and back
/// again.
class TBackOntoTheFieldLeftTest : public TWalkingOnTheWorldsClock,
                                  public ::testing::WithParamInterface<std::tuple<int, TWorldsClock>>
{
protected:
    TBackOntoTheFieldLeftTest() : TWalkingOnTheWorldsClock(std::get<1>(GetParam())) {}
};

TEST_P(TBackOntoTheFieldLeftTest, theCharacterShouldTurnBackOnceAtTheMost)
{
    runUntil(1000);
    click(112, 100);
    ASSERT_TRUE(runUntilThat([&] { return m_pPlayer->getPosition().getX() == 105; })) << "no walk east";
    runUntil(now() + std::get<0>(GetParam()) * StepMs / 8);
    const std::size_t drawnBefore = m_DrawnSteps.size();
    const TWorldMapCoordinate back(m_pPlayer->getPosition().getX() - 1, 100, 7);
    click(back.getX(), back.getY());
    EXPECT_TRUE(runUntilThat([&] { return m_ServerPosition == back && isSettled(); }, 20000))
        << "the world has the player on " << m_ServerPosition.getX() << "," << m_ServerPosition.getY();
    EXPECT_EQ(shownAt(), back);
    std::vector<qint32> drawn{back.getX() + 1};
    for (std::size_t step = drawnBefore; step < m_DrawnSteps.size(); ++step) {
        if (m_DrawnSteps[step].second.getX() != drawn.back()) {
            drawn.push_back(m_DrawnSteps[step].second.getX());
        }
    }
    std::string way;
    int turns = 0;
    for (std::size_t field = 0; field < drawn.size(); ++field) {
        way += (field > 0 ? " -> " : "") + std::to_string(drawn[field]);
        turns += field > 1 && (drawn[field] - drawn[field - 1]) * (drawn[field - 1] - drawn[field - 2]) < 0 ? 1 : 0;
    }
    // Drawn on 105 at the click, a single turn shows as 105 -> 104 or 105 -> 106 -> 105 -> 104.
    EXPECT_LE(turns + (drawn.size() > 1 && drawn[1] < drawn[0] ? 1 : 0), 1) << "drawn on " << way;
}

INSTANTIATE_TEST_SUITE_P(
    Eighths, TBackOntoTheFieldLeftTest,
    ::testing::Combine(::testing::Range(0, 8),
                       ::testing::Values(TWorldsClock{"local_late5", 0, 5, false},
                                         TWorldsClock{"delayed50_late5", 50, 5, false},
                                         TWorldsClock{"delayed100_late5", 100, 5, false},
                                         TWorldsClock{"delayed250_late5", 250, 5, false},
                                         TWorldsClock{"delayed100_onTicksOf50", 100, 0, false, 0, 50},
                                         TWorldsClock{"delayed150_lateAtRandom_jitter40", 150, 50, true, 40})),
    [](const ::testing::TestParamInfo<std::tuple<int, TWorldsClock>> &Info) {
        return "eighth" + std::to_string(std::get<0>(Info.param)) + "_" + std::get<1>(Info.param).m_Name;
    });

/// How the player asks for the field the character is drawn stepping onto, during a walk east:
/// a click on it, on the map or the minimap, or an arrow aside, south, pressed and let go.
enum class EOntoTheDrawnField
{
    MapClick,
    MinimapClick,
    ArrowAside,
};

const char *wayName(EOntoTheDrawnField Way)
{
    static const char *const names[] = {"mapClick", "minimapClick", "arrowAside"};
    return names[static_cast<int>(Way)];
}

/// One such change of mind, on a walk east to (116, 100): at an eighth of the step onto the field
/// drawn (the sample's remainder by 8), on one of eight fields of the way, over a world whose
/// lateness and line jitter are drawn at random by the sample's seed.
class TOntoTheDrawnFieldWalk : public TWalkingOnTheWorldsClock
{
public:
    TOntoTheDrawnFieldWalk(EOntoTheDrawnField Way, const TWorldsClock &Clock, int Sample)
        : TWalkingOnTheWorldsClock(Clock), m_Way(Way), m_Sample(Sample)
    {
        m_Random.seed(static_cast<std::mt19937::result_type>(20261 + Sample));
    }
    void TestBody() override {}

    /// The world stops on that field, or, asked aside, steps aside there: it walks on past it only
    /// where it began the step past before a stop sent at the change of mind could reach it. What
    /// went otherwise; nothing where all went well.
    std::string run()
    {
        runUntil(1000);
        click(116, 100);
        const qint32 drawnX = 103 + (m_Sample / 8) % 8;
        if (!runUntilThat([&] { return m_pPlayer->getPosition().getX() == drawnX; })) {
            return "no walk east";
        }
        runUntil(now() + (m_Sample % 8) * StepMs / 8);
        const qint64 stopThereBy = now() + m_AnswerDelay + m_JitterMs;
        std::string fault;
        qint32 furthestX = m_ServerPosition.getX();
        TWorldMapCoordinate from = m_ServerPosition;
        m_OnServerStep = [&] {
            furthestX = std::max(furthestX, m_ServerPosition.getX());
            if (from.getX() == drawnX && m_ServerPosition.getX() > drawnX && now() > stopThereBy && fault.empty()) {
                fault = "the world steps past " + std::to_string(drawnX) + ",100 at " + std::to_string(now()) +
                        " ms; a stop sent at the change was there by " + std::to_string(stopThereBy) + " ms";
            }
            from = m_ServerPosition;
        };
        const std::size_t stopsBefore = timesOf(StopSent).size();
        if (m_Way == EOntoTheDrawnField::ArrowAside) {
            pressAndRelease(4);
        } else {
            intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(drawnX, 100, 7),
                                                                     m_Way == EOntoTheDrawnField::MapClick ? 1 : 0));
        }
        const qint32 endY = m_Way == EOntoTheDrawnField::ArrowAside ? 101 : 100;
        runUntilThat([&] { return m_ServerPosition.getY() == endY && isSettled(); }, 20000);
        // A key steps aside from where the world stopped; a click ends on its field.
        const TWorldMapCoordinate end(m_Way == EOntoTheDrawnField::ArrowAside ? std::max(furthestX, drawnX) : drawnX,
                                      endY, 7);
        const TWorldMapCoordinate stands = standingField();
        if (stands != end || shownAt() != end) {
            fault += " ends on " + std::to_string(stands.getX()) + "," + std::to_string(stands.getY()) + ", drawn on " +
                     std::to_string(m_pPlayer->getPosition().getX()) + "," +
                     std::to_string(m_pPlayer->getPosition().getY());
        }
        if (timesOf(StopSent).size() > stopsBefore + 1) {
            fault += " " + std::to_string(timesOf(StopSent).size() - stopsBefore) + " stops";
        }
        return fault;
    }

private:
    EOntoTheDrawnField m_Way;
    int m_Sample;
};

class TOntoTheDrawnFieldTest : public ::testing::TestWithParam<std::tuple<EOntoTheDrawnField, TWorldsClock>>
{
};

/// Samples of changes of mind onto the field drawn: no world steps past it where a stop could have
/// stopped it, and every walk ends where the player asked.
TEST_P(TOntoTheDrawnFieldTest, theWorldShouldStepPastTheFieldOnlyWhereAStopCouldNotHaveStoppedIt)
{
    constexpr int Samples = 200;
    std::vector<std::string> faults;
    for (int sample = 0; sample < Samples; ++sample) {
        const std::string fault =
            TOntoTheDrawnFieldWalk(std::get<0>(GetParam()), std::get<1>(GetParam()), sample).run();
        if (!fault.empty()) {
            faults.push_back("sample " + std::to_string(sample) + ": " + fault);
        }
    }
    EXPECT_EQ(faults, std::vector<std::string>{}) << faults.size() << " of " << Samples << " walks";
}

INSTANTIATE_TEST_SUITE_P(
    Moments, TOntoTheDrawnFieldTest,
    ::testing::Combine(::testing::Values(EOntoTheDrawnField::MapClick, EOntoTheDrawnField::MinimapClick,
                                         EOntoTheDrawnField::ArrowAside),
                       ::testing::Values(TWorldsClock{"local_late5", 0, 5, false},
                                         TWorldsClock{"delayed100_late5", 100, 5, false},
                                         TWorldsClock{"delayed100_lateAtRandom_jitter40", 100, 50, true, 40},
                                         TWorldsClock{"delayed250_lateAtRandom_jitter40", 250, 50, true, 40})),
    [](const ::testing::TestParamInfo<std::tuple<EOntoTheDrawnField, TWorldsClock>> &Info) {
        return std::string(wayName(std::get<0>(Info.param))) + "_" + std::get<1>(Info.param).m_Name;
    });

} // namespace
} // namespace velmo::input
