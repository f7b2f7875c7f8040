#pragma once
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentStop.h"
#include "TGridWalkCase.h"
#include "TGridWalkJoins.h"
#include "TGridWalkOutcome.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input::test {

inline TWorldsClock worldsClockOf(const TGridWalkCase &Case)
{
    switch (Case.m_World) {
    case EGridWorld::Late5:
        return TWorldsClock{"", Case.m_DelayEachWay, 5, false};
    case EGridWorld::LateAtRandom:
        return TWorldsClock{"", Case.m_DelayEachWay, 50, true};
    case EGridWorld::OnTicks:
        return TWorldsClock{"", Case.m_DelayEachWay, 0, false, 0, 50};
    case EGridWorld::LateAtRandomJittery:
        break;
    }
    return TWorldsClock{"", Case.m_DelayEachWay, 50, true, 40};
}

/// One walk of the grid on the line model, from the player's first input until the world has
/// stood still for a while, and what it kept of the invariants.
class TGridWalk : public TWalkingOnTheWorldsClock
{
public:
    explicit TGridWalk(const TGridWalkCase &Case, bool Trace = false)
        : TWalkingOnTheWorldsClock(worldsClockOf(Case)), m_Case(Case), m_Trace(Trace)
    {
        m_SnapBackOnStop = Case.m_SnapBackOnStop;
        m_Random.seed(Case.m_Seed);
        // The world puts the player on the walk's first field, as it does on entering the game.
        showMapAround(Case.m_Start);
        m_pWorldMap->moveCreatureInstance(m_pPlayer->getPlaceholderInstance(), Case.m_Start);
        m_ServerPosition = Case.m_Start;
        m_WorldFields.insert(key(Case.m_Start));
        m_OnServerStep = [this] { onWorldStep(); };
        QObject::connect(m_pPlayer.get(), &creatures::TCreature::positionWasUpdated, &m_Handler,
                         [this] { onDrawnFieldChanged(); });
        m_DrawnOn = m_pPlayer->getPosition();
        if (m_Trace) {
            QObject::connect(&m_Handler, &TPlayerMovementIntentHandler::sendGoPath, &m_Handler,
                             [this](const std::vector<ECreatureMoveDirection> &Steps) {
                                 static const char *const ways[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
                                 std::string path;
                                 for (const ECreatureMoveDirection step : Steps) {
                                     path += std::string(path.empty() ? "" : " ") + ways[step % 8];
                                 }
                                 trace("the client sends the path " + path);
                             });
        }
        if (Case.m_Line == EGridLine::Ramp) {
            const auto onFrame = m_OnFrame;
            m_OnFrame = [this, onFrame] {
                setDelayEachWay(m_Case.delayAfter(now() - m_ClickAt));
                onFrame();
            };
        }
    }

    TGridWalkOutcome run()
    {
        scheduleInputsAndLine();
        runEvents();
        settle();
        return judge();
    }

private:
    struct TEvent
    {
        qint64 m_At;
        /// The player's input waits for the client's event loop; the line's doing does not.
        bool m_Input;
        std::function<void()> m_Do;
    };
    struct TWorldStep
    {
        qint64 m_At;
        worldmap::TWorldMapCoordinate m_From;
        worldmap::TWorldMapCoordinate m_To;
    };

    void TestBody() override {}

    static qint64 key(const worldmap::TWorldMapCoordinate &Field)
    {
        return static_cast<qint64>(Field.getX()) * 1000 + Field.getY();
    }
    static qint32 distance(const worldmap::TWorldMapCoordinate &From, const worldmap::TWorldMapCoordinate &To)
    {
        return std::abs(From.getX() - To.getX()) + std::abs(From.getY() - To.getY());
    }
    static std::string text(const worldmap::TWorldMapCoordinate &Field)
    {
        return std::to_string(Field.getX()) + "," + std::to_string(Field.getY());
    }
    void trace(const std::string &Line) const
    {
        if (m_Trace) {
            std::cout << "  " << now() << " ms: " << Line << "\n";
        }
    }

    void onWorldStep()
    {
        const worldmap::TWorldMapCoordinate from = m_WorldSteps.empty() ? m_Case.m_Start : m_WorldSteps.back().m_To;
        m_WorldSteps.push_back({now(), from, m_ServerPosition});
        m_WorldFields.insert(key(m_ServerPosition));
        trace("the world steps " + text(from) + " -> " + text(m_ServerPosition));
    }
    void onDrawnFieldChanged()
    {
        const worldmap::TWorldMapCoordinate drawn = m_pPlayer->getPosition();
        if (drawn == m_DrawnOn) {
            return;
        }
        // Drawn back onto the field it came from, off one the world never stood on: a step taken back;
        // unless the player changed their mind and the way back leads to the new field.
        const bool towardsTheNewTarget =
            m_ChangesOfMind > 0 && distance(drawn, m_Target) < distance(m_DrawnOn, m_Target);
        if (m_DrawnBefore && drawn == *m_DrawnBefore && !m_WorldFields.count(key(m_DrawnOn)) && !towardsTheNewTarget) {
            ++m_StepsTakenBack;
            if (m_TakenBack.empty()) {
                m_TakenBack = "drawn back from " + text(m_DrawnOn) + " to " + text(drawn) + " at " +
                              std::to_string(now()) + " ms, the world on " + text(m_ServerPosition);
            }
        }
        trace("drawn " + text(m_DrawnOn) + " -> " + text(drawn));
        m_DrawnBefore = m_DrawnOn;
        m_DrawnOn = drawn;
    }

    void scheduleInputsAndLine()
    {
        m_ClickAt = m_Case.m_IdleMs;
        const qint64 lineAt = std::max<qint64>(m_ClickAt + m_Case.m_EventAfter, 1);
        switch (m_Case.m_Line) {
        case EGridLine::Steady:
        case EGridLine::Ramp:
            break;
        case EGridLine::StepChange:
            at(lineAt, false, [this] { setDelayEachWay(m_Case.m_DelayEachWay + m_Case.m_Change); });
            break;
        case EGridLine::Stall:
            at(lineAt, false, [this] {
                const qint64 until = now() + m_Case.m_Change;
                if (m_Case.m_Stall != EGridStall::Uplink) {
                    stallAnswers(until);
                }
                if (m_Case.m_Stall != EGridStall::Answers) {
                    stallUplink(until);
                    if (m_StopCouldArriveBy > now()) {
                        m_StopCouldArriveBy = std::max(m_StopCouldArriveBy, until);
                    }
                }
                trace("the line stalls until " + std::to_string(until));
            });
            m_QuietAfter = lineAt + m_Case.m_Change;
            break;
        case EGridLine::HeldUp:
            at(lineAt, false, [this] { holdUpClient(now() + m_Case.m_Change); });
            m_QuietAfter = lineAt + m_Case.m_Change;
            break;
        }
        m_Target = m_Case.m_Target;
        if (m_Case.m_Walk == EGridWalk::HeldKey) {
            const int direction = m_Case.m_Target.getX() > m_Case.m_Start.getX() ? 2 : 6;
            at(m_ClickAt, true, [this, direction] {
                trace("key pressed");
                m_Key.m_PressArrives = whenASendReachesTheWorld();
                intend(std::make_shared<TMovementIntentDirection>(direction));
            });
            at(m_ClickAt + m_Case.m_HoldMs, true, [this] {
                m_ReleasedOn = m_pPlayer->getPosition();
                m_Key.m_ReleaseArrives = whenASendReachesTheWorld();
                trace("key let go, drawn on " + text(*m_ReleasedOn));
                intend(std::make_shared<TMovementIntentStop>());
            });
            return;
        }
        at(m_ClickAt, true, [this] { clickOn(m_Case.m_Target); });
        if (m_Case.m_Walk == EGridWalk::SecondClick) {
            at(m_ClickAt + m_Case.m_SecondClickAfter, true, [this] {
                const worldmap::TWorldMapCoordinate drawn = m_pPlayer->getPosition();
                m_Target = {std::clamp(drawn.getX() + m_Case.m_SecondDx, 81, 128),
                            std::clamp(drawn.getY() + m_Case.m_SecondDy, 91, 108), 7};
                ++m_ChangesOfMind;
                clickOn(m_Target);
            });
        }
    }
    void clickOn(const worldmap::TWorldMapCoordinate &Field)
    {
        trace("click on " + text(Field) + ", drawn on " + text(m_pPlayer->getPosition()) + ", the world on " +
              text(m_ServerPosition));
        m_LastClickAt = now();
        // When a stop sent now would reach the world at the latest.
        m_StopCouldArriveBy = std::max({now() + m_AnswerDelay + m_JitterMs, m_UplinkStalledUntil,
                                        m_ServerSteps.empty() ? qint64(0) : m_ServerSteps.back().first});
        click(Field.getX(), Field.getY());
    }
    /// When a message sent now would reach the world at the earliest.
    qint64 whenASendReachesTheWorld() const { return std::max(now() + m_AnswerDelay, m_UplinkStalledUntil); }
    void at(qint64 At, bool Input, std::function<void()> Do)
    {
        m_Events.insert(std::upper_bound(m_Events.begin(), m_Events.end(), At,
                                         [](qint64 Time, const TEvent &Event) { return Time < Event.m_At; }),
                        TEvent{At, Input, std::move(Do)});
    }
    /// Runs the session on; a replay goes a millisecond at a time, to tell what the client sends
    /// and the world answers as it happens.
    void runOn(qint64 Until)
    {
        if (!m_Trace) {
            runUntil(Until);
            return;
        }
        while (now() < Until) {
            runUntil(now() + 1);
            for (; m_SentTraced < m_Sent.size(); ++m_SentTraced) {
                const int kind = m_Sent[m_SentTraced].m_Kind;
                // Paths are told of as they go out.
                static const char *const steps[] = {"E", "NE", "N", "NW", "W", "SW", "S", "SE"};
                if (kind == StopSent) {
                    trace("the client sends a stop");
                } else if (kind > 0 && kind <= 8) {
                    trace(std::string("the client sends the step ") + steps[kind - 1]);
                } else if (kind <= 0) {
                    trace("the client sends message " + std::to_string(kind));
                }
            }
            for (; m_StopsTraced < m_StopsRead.size(); ++m_StopsTraced) {
                trace("the world reads a stop");
            }
            for (; m_SnapBacksTraced < m_SnapBacksDelivered; ++m_SnapBacksTraced) {
                trace("the client hears of a snap back");
            }
        }
    }
    void runEvents()
    {
        while (!m_Events.empty()) {
            runOn(m_Events.front().m_At);
            TEvent event = std::move(m_Events.front());
            m_Events.erase(m_Events.begin());
            if (event.m_Input && isClientHeldUp()) {
                at(m_ClientHeldUpUntil, true, std::move(event.m_Do));
                continue;
            }
            event.m_Do();
        }
    }

    bool isQuietFor(qint64 Span) const
    {
        // Pings and their answers go on whether the player walks or not.
        const bool lineEmpty =
            std::all_of(m_ToClient.begin(), m_ToClient.end(),
                        [](const auto &Message) { return Message.second.m_Kind == TAnswer::PingBack; }) &&
            std::all_of(m_ServerSteps.begin(), m_ServerSteps.end(),
                        [](const auto &Message) { return Message.second == PingToServer; });
        const qint64 lastMove = m_WorldSteps.empty() ? 0 : m_WorldSteps.back().m_At;
        const qint64 lastSent = m_Sent.empty() ? 0 : m_Sent.back().m_Time;
        return lineEmpty && now() >= m_QuietAfter && now() - lastMove >= Span && now() - lastSent >= Span &&
               m_pPlayer->isMovementFinished() && !isClientHeldUp();
    }
    bool endsWell() const
    {
        return m_pPlayer->getPosition() == m_ServerPosition && endFault().empty();
    }
    /// Runs until the world has stood still for a while where it should, and the character is drawn
    /// there; else until it has stood still long enough to show it stays so, or gives up.
    void settle()
    {
        const qint64 giveUpAt = std::max(now(), m_QuietAfter) + 25000;
        while (now() < giveUpAt && !(isQuietFor(1500) && endsWell()) && !isQuietFor(8000)) {
            runOn(now() + 10);
        }
        m_Stopped = isQuietFor(1500);
    }

    std::string endFault() const
    {
        const worldmap::TWorldMapCoordinate end = m_ServerPosition;
        if (m_Case.m_Walk != EGridWalk::HeldKey) {
            return end == m_Target ? std::string() : "the world ends on " + text(end) + ", not " + text(m_Target);
        }
        const worldmap::TWorldMapCoordinate released = m_ReleasedOn.value_or(m_Case.m_Start);
        const qint32 beyond = (end.getX() - released.getX()) * (m_Case.m_Target.getX() - m_Case.m_Start.getX());
        if (end.getY() == released.getY() && (beyond == 0 || beyond == 1)) {
            return {};
        }
        return "the world ends on " + text(end) + ", the key let go drawn on " + text(released);
    }
    std::string pastFault() const
    {
        if (m_Case.m_Walk == EGridWalk::HeldKey) {
            const worldmap::TWorldMapCoordinate released = m_ReleasedOn.value_or(m_Case.m_Start);
            const qint32 sign = m_Case.m_Target.getX() - m_Case.m_Start.getX();
            for (const TWorldStep &step : m_WorldSteps) {
                if ((step.m_To.getX() - released.getX()) * sign > 1) {
                    return "the world steps onto " + text(step.m_To) + " at " + std::to_string(step.m_At) +
                           " ms, the key let go drawn on " + text(released);
                }
            }
            return {};
        }
        for (const TWorldStep &step : m_WorldSteps) {
            if (step.m_From == m_Target && step.m_At > m_StopCouldArriveBy && step.m_At > m_LastClickAt) {
                return "the world steps off " + text(m_Target) + " onto " + text(step.m_To) + " at " +
                       std::to_string(step.m_At) + " ms (a stop sent at the click was there by " +
                       std::to_string(m_StopCouldArriveBy) + " ms)";
            }
        }
        return {};
    }
    std::string twiceFault() const
    {
        std::set<std::pair<qint64, qint64>> taken;
        for (const TWorldStep &step : m_WorldSteps) {
            if (!taken.insert({key(step.m_From), key(step.m_To)}).second) {
                return "the world steps " + text(step.m_From) + " -> " + text(step.m_To) + " again at " +
                       std::to_string(step.m_At) + " ms";
            }
        }
        return {};
    }
    int fieldsShowingThePlayer() const
    {
        int fields = 0;
        for (const auto &entry : m_pWorldMap->getFieldsInVolume(m_pWorldMap->getStoredVolume())) {
            fields += entry.second->getStackPosition(m_pPlayer->getPlaceholderInstance()) != 255 ? 1 : 0;
        }
        return fields;
    }

    TGridWalkOutcome judge() const
    {
        TGridWalkOutcome outcome;
        outcome.m_Judged.fill(true);
        const bool fallWithinTheWindow = m_Case.m_Line == EGridLine::Ramp || -m_Case.m_Change <= m_Case.windowForAStretch();
        outcome.m_Judged[NoStepTakenBack] = m_Case.m_Line == EGridLine::Steady || (m_Case.isFall() && fallWithinTheWindow);
        // A fall beyond the window may make a stretch overtake, which costs its join as well.
        outcome.m_Judged[JoinsAtThePace] =
            m_Case.m_Walk != EGridWalk::SecondClick && (!m_Case.isFall() || fallWithinTheWindow);

        outcome.m_Faults[EndsOnTheTarget] = m_Stopped ? endFault() : "the world never stops: on " + text(m_ServerPosition);
        const int showing = fieldsShowingThePlayer();
        if (m_pPlayer->getPosition() != m_ServerPosition || showing != 1) {
            outcome.m_Faults[DrawnWhereTheWorldIs] = "drawn on " + text(m_pPlayer->getPosition()) + " (" +
                                                     std::to_string(showing) + " fields show it), the world on " +
                                                     text(m_ServerPosition);
        }
        outcome.m_Faults[NoStepPast] = pastFault();
        outcome.m_Faults[NoStepTwice] = twiceFault();
        std::size_t stops = 0;
        for (const TSent &sent : m_Sent) {
            stops += sent.m_Kind == StopSent && sent.m_Time >= m_ClickAt ? 1 : 0;
        }
        outcome.m_Stops = static_cast<int>(stops);
        if (outcome.m_Stops > m_ChangesOfMind) {
            outcome.m_Faults[OneStopPerChangeOfMind] =
                std::to_string(stops) + " stops for " + std::to_string(m_ChangesOfMind) + " changes of mind";
        }
        outcome.m_StepsTakenBack = m_StepsTakenBack;
        outcome.m_Faults[NoStepTakenBack] = m_TakenBack;
        if (m_Case.m_Walk != EGridWalk::SecondClick) {
            std::vector<qint64> steps;
            for (const TWorldStep &step : m_WorldSteps) {
                steps.push_back(step.m_At);
            }
            const auto [largest, fault] = TGridWalkJoins(m_Case, m_ClickAt)
                                              .judge(steps, m_Case.m_Walk == EGridWalk::HeldKey
                                                                ? std::optional<TKeyAtTheWorld>(m_Key)
                                                                : std::nullopt);
            outcome.m_LargestJoin = largest;
            outcome.m_Faults[JoinsAtThePace] = fault;
        }
        return outcome;
    }

    TGridWalkCase m_Case;
    bool m_Trace;
    std::vector<TEvent> m_Events;
    qint64 m_ClickAt = 0;
    qint64 m_LastClickAt = 0;
    qint64 m_StopCouldArriveBy = 0;
    /// Nothing counts as quiet before the line's stall or the client's hold-up is over.
    qint64 m_QuietAfter = 0;
    worldmap::TWorldMapCoordinate m_Target;
    int m_ChangesOfMind = 0;
    std::optional<worldmap::TWorldMapCoordinate> m_ReleasedOn;
    TKeyAtTheWorld m_Key;
    std::vector<TWorldStep> m_WorldSteps;
    /// The fields the world has had the player on since the walk began.
    std::set<qint64> m_WorldFields;
    worldmap::TWorldMapCoordinate m_DrawnOn;
    std::optional<worldmap::TWorldMapCoordinate> m_DrawnBefore;
    int m_StepsTakenBack = 0;
    std::string m_TakenBack;
    bool m_Stopped = false;
    std::size_t m_SentTraced = 0;
    std::size_t m_StopsTraced = 0;
    int m_SnapBacksTraced = 0;
};

} // namespace velmo::input::test
