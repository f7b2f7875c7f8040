#pragma once
#include <algorithm>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input::test {

/// A walk the player makes while the world changes what a step takes.
enum class EWalk
{
    /// A click 16 fields east.
    Click16,
    /// A click 40 fields east, from 85 on the row.
    Click40,
    /// The arrow east held for four seconds.
    HeldKey,
};

inline const char *walkName(EWalk Walk)
{
    switch (Walk) {
    case EWalk::Click16:
        return "click16";
    case EWalk::Click40:
        return "click40";
    case EWalk::HeldKey:
        break;
    }
    return "heldKey";
}

/// Walks against a world on its own clock whose steps take their time from the player's speed and
/// the ground, judged step by step against what the world's steps took: each gap between two of
/// its steps over the time of the step it began first, and each step drawn over the world's.
class TWalkingAtTheWorldsSpeed : public TWalkingOnTheWorldsClock
{
protected:
    explicit TWalkingAtTheWorldsSpeed(const TWorldsClock &Clock) : TWalkingOnTheWorldsClock(Clock) {}

    /// Walks, calling During once the world has taken AfterSteps steps of the walk; answers the
    /// world's moves before the walk.
    std::size_t walk(EWalk Walk, std::size_t AfterSteps, const std::function<void()> &During)
    {
        if (Walk == EWalk::Click40) {
            expectToWalkAtThePaceTo({85, 100, 7}, 15);
        }
        const std::size_t movesBefore = m_ServerMoves.size();
        m_OnServerStep = [this, movesBefore, AfterSteps, During] {
            if (m_ServerMoves.size() == movesBefore + AfterSteps) {
                m_ChangedAt = now();
                m_MovesAtTheChange = m_ServerMoves.size();
                During();
            }
        };
        m_DrawnWay = testsupport::TDrawnWay(1, 1);
        m_TurnsBack = TTurnsBack();
        m_Walk = Walk;
        if (Walk == EWalk::HeldKey) {
            intend(std::make_shared<TMovementIntentDirection>(2));
            runUntil(now() + 4000);
            // Slowed down, for a few steps at the new pace at least.
            runUntilThat([this] { return m_ServerMoves.size() >= m_MovesAtTheChange + 6; }, 10000);
            intend(std::make_shared<TMovementIntentStop>());
            expectToEndOn(standingField());
            EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
        } else {
            const TWorldMapCoordinate target(Walk == EWalk::Click16 ? 116 : 125, 100, 7);
            click(target.getX(), target.getY());
            // A walk slowed down takes up to three times as long.
            runUntilThat([&] { return m_ServerPosition == target && isSettled(); }, 60000);
            expectToEndOn(target);
        }
        m_OnServerStep = nullptr;
        return movesBefore;
    }

    /// Every gap between two of the world's steps since the walk began, from those the world began
    /// a join after the change on, within the time of the step it took first, the world's own
    /// lateness, and 15 per cent of that step more.
    void expectEveryGapAtTheWorldsPace(std::size_t MovesBefore)
    {
        ASSERT_GT(m_ServerMoves.size(), MovesBefore + 1) << "no steps";
        // The world changed the speed as the client was about to send a join by the speed before:
        // that join may come as late as the news of the change.
        const qint64 judgedFrom = m_ChangedAt + 2 * m_Line.m_DelayEachWay + StepMs;
        const qint64 worldsLateness = m_ServerLateMs + m_ServerTickMs;
        for (std::size_t move = MovesBefore + 1; move < m_ServerMoves.size(); ++move) {
            const qint64 stepTime = m_WorldStepsBegun[move - 1].m_StepTime;
            const qint64 gap = m_ServerMoves[move] - m_ServerMoves[move - 1];
            // A held key sends no step further ahead than the one after the step drawn, so that the
            // world walks no further once it is let go: on a line whose round trip is longer than
            // about one and two thirds of a step, it cannot keep the pace.
            const bool keyCanKeepThePace = m_Walk != EWalk::HeldKey || 2 * m_Line.m_DelayEachWay * 3 < stepTime * 5;
            if (m_ServerMoves[move - 1] >= judgedFrom && keyCanKeepThePace) {
                EXPECT_LE(gap * 100, stepTime * 115 + worldsLateness * 100)
                    << "the world's step " << move - MovesBefore + 1 << " came " << gap
                    << " ms after the one before, which took " << stepTime << " ms, at " << m_ServerMoves[move]
                    << " ms; the speed changed at " << m_ChangedAt << " ms";
            }
        }
    }

    /// The steps drawn once the client has heard of the change, those planned before it among
    /// them, take what the world's steps take, from each of its moves to the one two steps on:
    /// the middle of the next six within 0.87 and 1.15 times the world's. Two steps, as a held
    /// key's world may wait for it on every second field, which the drawing, a step ahead of the
    /// news at most, shows a field later: field by field the two would alternate around the pace.
    void expectTheStepsDrawnAtTheWorldsPace(std::size_t MovesBefore)
    {
        const qint64 heardAt = m_ChangedAt + m_Line.m_DelayEachWay;
        std::vector<double> ratios;
        for (std::size_t step = 1; step + 2 < m_DrawnSteps.size() && ratios.size() < 6; ++step) {
            if (m_DrawnSteps[step].first < heardAt || m_DrawnSteps[step].first < m_ServerMoves[MovesBefore]) {
                continue;
            }
            // The world's time for the steps onto the same field and the next, as it took them.
            for (std::size_t move = MovesBefore; move + 2 < m_ServerMoves.size(); ++move) {
                if (m_WorldStepsBegun[move].m_To == m_DrawnSteps[step].second) {
                    ratios.push_back(static_cast<double>(m_DrawnSteps[step + 2].first - m_DrawnSteps[step].first) /
                                     static_cast<double>(m_ServerMoves[move + 2] - m_ServerMoves[move]));
                    break;
                }
            }
        }
        ASSERT_GE(ratios.size(), 3u) << "steps drawn after the change";
        std::sort(ratios.begin(), ratios.end());
        const double median = ratios[ratios.size() / 2];
        EXPECT_GE(median, 0.87) << "the steps drawn after the change, over the world's";
        EXPECT_LE(median, 1.15) << "the steps drawn after the change, over the world's";
    }

    EWalk m_Walk = EWalk::Click16;
    /// When the world's change came, and how many steps it had taken by then.
    qint64 m_ChangedAt = 0;
    std::size_t m_MovesAtTheChange = 0;
};

} // namespace velmo::input::test
