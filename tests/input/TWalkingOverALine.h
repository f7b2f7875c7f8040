#pragma once
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include "input/actions/EGameActionType.h"
#include "input/actions/TMovementIntentTargetCoordinate.h"
#include "support/TDrawnWay.h"
#include "TPlayerMovementIntentHandlerTest.h"

namespace velmo::input::test {

using testsupport::TLine;

/// How often the character drawn turns back along an axis: the sub-field position moving against
/// the way it went last, by more than the truncation of drawn offsets wobbles.
class TTurnsBack
{
public:
    void sample(const worldmap::TWorldMapSubfieldCoordinate &Drawn)
    {
        m_X.sample(Drawn.getX());
        m_Y.sample(Drawn.getY());
    }
    int count() const { return m_X.m_Turns + m_Y.m_Turns; }

private:
    struct TAxis
    {
        void sample(int Value)
        {
            if (!m_Started) {
                m_Started = true;
                m_Extreme = Value;
            } else if (m_Sign == 0) {
                if (std::abs(Value - m_Extreme) > testsupport::TDrawnWay::Wobble) {
                    m_Sign = Value > m_Extreme ? 1 : -1;
                    m_Extreme = Value;
                }
            } else if ((Value - m_Extreme) * m_Sign > 0) {
                m_Extreme = Value;
            } else if ((m_Extreme - Value) * m_Sign > testsupport::TDrawnWay::Wobble) {
                ++m_Turns;
                m_Sign = -m_Sign;
                m_Extreme = Value;
            }
        }
        bool m_Started = false;
        int m_Extreme = 0;
        int m_Sign = 0;
        int m_Turns = 0;
    };
    TAxis m_X;
    TAxis m_Y;
};

/// Walks in a world whose steps take 300 ms at the player's speed on its ground, as the client
/// reckons them and as the server walks them; the server answers a stop that cuts a path with a
/// snap back. The character drawn must end where the player asked, whenever the server's answers
/// arrive, and must not turn back on its way but where the field asked for lies behind it, or
/// where the server, not yet told to stop, walked past it.
class TWalkingOverALine : public TPlayerMovementIntentHandlerTest
{
protected:
    static constexpr qint64 StepMs = 300;

    /// The ground of these worlds: StepMs a step at the player's speed.
    static constexpr quint16 WalkingGround = 150;

    explicit TWalkingOverALine(const TLine &Line) : m_Line(Line)
    {
        // Beats of 50 ms, so that a change of the player's speed or of the ground shows.
        walkAtThePlayersSpeed(WalkingGround);
        m_ServerLateMs = Line.m_LateStep;
        m_SnapBackOnStop = true;
        m_AnswerDelay = Line.m_DelayEachWay;
        m_ReturnDelay = Line.m_DelayEachWay;
        m_pCreatures->createCreature(7);
        m_pCreatures->setAttackTargetId(7);
        m_OnFrame = [this] { watchDrawnPosition(); };
    }

    /// The player enters the world at this speed, which the world walks them at and tells the
    /// client of: on this ground, 600 walks 150 ms a step, 400 200 ms, 220 300 ms, 100 600 ms.
    void enterAtSpeed(quint16 Speed)
    {
        m_pPlayer->setSpeed(Speed);
        m_WorldSpeed = Speed;
        m_WorldBaseSpeed = Speed;
    }
    void click(qint32 X, qint32 Y)
    {
        intend(std::make_shared<TMovementIntentTargetCoordinate>(shared::TCoordinate(X, Y, 7), 1));
    }
    /// The player is about to change their mind: from here on, or from the line's lead before
    /// it, the server's answers, or the client's messages, may stall.
    void changeMind()
    {
        if (m_Line.m_Stall > 0) {
            stallAnswers(now() + m_Line.m_Stall);
        }
        if (m_Line.m_UplinkStall > 0) {
            stallUplink(now() + m_Line.m_UplinkStall);
        }
        runUntil(now() + m_Line.m_StallLead);
    }
    /// Runs until the condition holds, at most the given (simulated) time.
    bool runUntilThat(const std::function<bool()> &Condition, qint64 Within = 10000)
    {
        const qint64 until = now() + Within;
        while (!Condition() && now() < until) {
            runUntil(now() + 1);
        }
        return Condition();
    }
    /// A click far east, and the walk under way.
    void walkEast()
    {
        click(110, 100);
        ASSERT_TRUE(runUntilThat([this] { return m_ServerPosition.getX() >= 102; })) << "no walk east";
    }
    bool isSettled() const
    {
        return m_ServerSteps.empty() && m_ToClient.empty() && m_pPlayer->getPosition() == m_ServerPosition
            && m_pPlayer->isMovementFinished();
    }
    /// Runs until the player stands still for a few steps' time, and answers where.
    TWorldMapCoordinate standingField()
    {
        for (int tries = 0; tries < 10; ++tries) {
            const TWorldMapCoordinate field = m_ServerPosition;
            runUntilThat([this] { return isSettled(); });
            runUntil(now() + 4 * StepMs);
            if (isSettled() && m_ServerPosition == field) {
                break;
            }
        }
        return m_ServerPosition;
    }
    /// Runs until the player stands on the field, then checks that it stays there, as drawn and
    /// as the server has it, having walked there turning back at most as often as given, and
    /// only once more where a stalled stop let the server walk past.
    void expectToEndOn(const TWorldMapCoordinate &Field, int TurnsBack = 0)
    {
        const bool arrived = runUntilThat([&] { return m_ServerPosition == Field && isSettled(); }, 20000);
        EXPECT_TRUE(arrived) << "the server has the player on " << m_ServerPosition.getX() << ","
                             << m_ServerPosition.getY();
        EXPECT_EQ(standingField(), Field);
        EXPECT_EQ(shownAt(), Field);
        if (TurnsBack == 0 && m_Line.m_UplinkStall == 0) {
            EXPECT_EQ(m_DrawnWay.backMoves(), std::vector<std::string>{}) << "the character drawn went back";
        } else {
            EXPECT_LE(m_TurnsBack.count(), TurnsBack + (m_Line.m_UplinkStall > 0 ? 1 : 0))
                << "times the character drawn turned back";
        }
        EXPECT_TRUE(timesOf(CancelSent).empty());
        EXPECT_EQ(std::count(m_Published.begin(), m_Published.end(), GameActionTypeStopAttacking), 0);
        EXPECT_EQ(m_pCreatures->getAttackTargetId(), 7u);
    }
    void watchDrawnPosition()
    {
        m_DrawnWay.sample(m_pPlayer->getSubfieldPosition(), "at " + std::to_string(now()) + " ms");
        m_TurnsBack.sample(m_pPlayer->getSubfieldPosition());
    }

    TLine m_Line;
    testsupport::TDrawnWay m_DrawnWay{1, 1};
    TTurnsBack m_TurnsBack;
};

} // namespace velmo::input::test
