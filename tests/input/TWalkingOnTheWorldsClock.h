#pragma once
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>
#include <QObject>
#include <gtest/gtest.h>
#include "creatures/TCreature.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "TGridWalkRecord.h"
#include "TWalkingOverALine.h"

namespace velmo::input::test {

/// A world on a clock of its own: its steps come this much later than the client reckons them
/// (always, or at random up to it, as steps that fall on a server's ticks do), over a line late
/// each way by the delay and up to the jitter more.
struct TWorldsClock
{
    const char *m_Name;
    qint64 m_DelayEachWay;
    qint64 m_LateMs;
    bool m_LateAtRandom;
    qint64 m_JitterMs = 0;
    /// The world's step timer ticks this often (0: at any millisecond).
    qint64 m_TickMs = 0;
    /// The client draws at random between this many frames a second and half as many more, on a
    /// busy machine (0: 60 a second, on an idle one).
    qint64 m_SlowFps = 0;
};

inline void PrintTo(const TWorldsClock &Clock, std::ostream *pStream)
{
    *pStream << Clock.m_Name;
}

inline std::string clockName(const ::testing::TestParamInfo<TWorldsClock> &Info)
{
    return Info.param.m_Name;
}

/// Walks against such a world.
class TWalkingOnTheWorldsClock : public TWalkingOverALine
{
protected:
    explicit TWalkingOnTheWorldsClock(const TWorldsClock &Clock)
        : TWalkingOverALine(TLine{Clock.m_Name, static_cast<int>(Clock.m_DelayEachWay), 0})
    {
        m_ServerLateMs = Clock.m_LateMs;
        m_ServerLateAtRandom = Clock.m_LateAtRandom;
        m_JitterMs = Clock.m_JitterMs;
        m_ServerTickMs = Clock.m_TickMs;
        if (Clock.m_SlowFps > 0) {
            drawFramesAtRandom(Clock.m_SlowFps, Clock.m_SlowFps * 3 / 2);
        }
        QObject::connect(m_pPlayer.get(), &creatures::TCreature::positionWasUpdated, &m_Handler, [this] {
            if (m_DrawnSteps.empty() || m_DrawnSteps.back().second != m_pPlayer->getPosition()) {
                m_DrawnSteps.emplace_back(now(), m_pPlayer->getPosition());
            }
        });
        const auto onFrame = m_OnFrame;
        m_OnFrame = [this, onFrame] {
            watchTheDrawingStand();
            onFrame();
        };
    }

    void setDelayEachWay(qint64 Delay)
    {
        m_AnswerDelay = Delay;
        m_ReturnDelay = Delay;
    }
    /// The world's steps since the given count of them, and the gaps between them.
    struct TPace
    {
        std::vector<qint64> m_Moves;
        std::vector<qint64> m_Gaps;
        qint64 m_Median = 0;
    };
    TPace paceSince(std::size_t MovesBefore) const
    {
        TPace pace;
        pace.m_Moves.assign(m_ServerMoves.begin() +
                                static_cast<std::ptrdiff_t>(std::min(MovesBefore, m_ServerMoves.size())),
                            m_ServerMoves.end());
        for (std::size_t move = 1; move < pace.m_Moves.size(); ++move) {
            pace.m_Gaps.push_back(pace.m_Moves[move] - pace.m_Moves[move - 1]);
        }
        std::vector<qint64> sorted = pace.m_Gaps;
        std::sort(sorted.begin(), sorted.end());
        pace.m_Median = sorted.empty() ? 0 : sorted[sorted.size() / 2];
        return pace;
    }
    /// Holds the arrow east for four seconds, and answers the world's steps meanwhile, having
    /// checked that the walk ends where the key took the player, without a stop.
    TPace holdEastForFourSeconds()
    {
        const std::size_t movesBefore = m_ServerMoves.size();
        m_DrawnWay = testsupport::TDrawnWay(1, 1);
        intend(std::make_shared<TMovementIntentDirection>(2));
        runUntil(now() + 4000);
        intend(std::make_shared<TMovementIntentStop>());
        expectToEndOn(standingField());
        EXPECT_EQ(timesOf(StopSent), std::vector<qint64>{}) << "stops";
        return paceSince(movesBefore);
    }
    /// When the stretches and steps were sent since the given count of messages.
    std::vector<qint64> stepsSentSince(std::size_t SentBefore) const
    {
        std::vector<qint64> times;
        for (std::size_t sent = SentBefore; sent < m_Sent.size(); ++sent) {
            if (m_Sent[sent].m_Kind > 0) {
                times.push_back(m_Sent[sent].m_Time);
            }
        }
        return times;
    }
    /// No step of the world later than Percent of the median step after the one before, from
    /// the gap before the step FromStep on (the first step a walk took is step 1).
    void expectEveryGapWithin(const TPace &Pace, qint64 Percent, std::size_t SentBefore, std::size_t FromStep = 2)
    {
        for (std::size_t gap = FromStep >= 2 ? FromStep - 2 : 0; gap < Pace.m_Gaps.size(); ++gap) {
            EXPECT_LE(Pace.m_Gaps[gap] * 100, Pace.m_Median * Percent)
                << "the world's step " << gap + 2 << " came " << Pace.m_Gaps[gap] << " ms after the one before, at "
                << Pace.m_Moves[gap + 1] << " ms; median " << Pace.m_Median << " ms; steps sent at "
                << ::testing::PrintToString(stepsSentSince(SentBefore));
        }
    }
    /// Walks to the field and checks that it ends there, the world stepping at its own pace all
    /// the way: no step of the world later than 1.15 times the walk's median step after the one
    /// before, at a join of two stretches or anywhere else; or, where the line changed on the
    /// way, from the step given on.
    void expectToWalkAtThePaceTo(const TWorldMapCoordinate &Field, std::size_t Steps, std::size_t PaceFromStep = 2,
                                 int TurnsBack = 0)
    {
        const std::size_t movesBefore = m_ServerMoves.size();
        const std::size_t sentBefore = m_Sent.size();
        m_DrawnWay = testsupport::TDrawnWay(Field.getX() >= m_ServerPosition.getX() ? 1 : -1, 1);
        m_TurnsBack = TTurnsBack();
        click(Field.getX(), Field.getY());
        expectToEndOn(Field, TurnsBack);
        const TPace pace = paceSince(movesBefore);
        ASSERT_EQ(pace.m_Moves.size(), Steps) << "the world's steps";
        std::size_t stretches = 0;
        for (std::size_t sent = sentBefore; sent < m_Sent.size(); ++sent) {
            stretches += m_Sent[sent].m_Kind > PathSent ? 1 : 0;
        }
        EXPECT_GE(stretches, 2u) << "stretches";
        expectEveryGapWithin(pace, 115, sentBefore, PaceFromStep);
    }

    /// Whether the character is drawn standing on this frame, and since when.
    void watchTheDrawingStand()
    {
        const bool standing = m_pPlayer->isMovementFinished();
        if (standing && !m_StandingSince) {
            m_StandingSince = now();
        } else if (!standing && m_StandingSince) {
            m_Stands.push_back({*m_StandingSince, now()});
            m_StandingSince.reset();
        }
    }

    /// Where the character was drawn stepping onto, from when.
    std::vector<std::pair<qint64, TWorldMapCoordinate>> m_DrawnSteps;
    /// Every while the character was drawn standing.
    std::vector<TGridStand> m_Stands;
    std::optional<qint64> m_StandingSince;
};

} // namespace velmo::input::test
