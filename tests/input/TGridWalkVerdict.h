#pragma once
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <queue>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>
#include "minimap/TMinimapTile.h"
#include "TGridDrawnPhase.h"
#include "TGridStandsAfterRefusals.h"
#include "TGridWalkCase.h"
#include "TGridWalkJoins.h"
#include "TGridWalkOutcome.h"
#include "TGridWalkRecord.h"

namespace velmo::input::test {

/// Holds what happened on a walk of the grid to the invariants its class lets it be held to.
class TGridWalkVerdict
{
public:
    TGridWalkVerdict(const TGridWalkCase &Case, const TGridWalkRecord &Record) : m_Case(Case), m_Record(Record) {}

    static std::string text(const worldmap::TWorldMapCoordinate &Field)
    {
        return std::to_string(Field.getX()) + "," + std::to_string(Field.getY());
    }
    static qint32 distance(const worldmap::TWorldMapCoordinate &From, const worldmap::TWorldMapCoordinate &To)
    {
        return std::abs(From.getX() - To.getX()) + std::abs(From.getY() - To.getY());
    }

    /// Where a walk may end: empty where the world stands well on End.
    std::string endFault(const worldmap::TWorldMapCoordinate &End) const
    {
        if (m_Case.m_Line == EGridLine::KeyAsTheWalkGoesRound) {
            return pressEndFault(End);
        }
        if (m_Case.m_Walk == EGridWalk::KeysInTurn) {
            // Keys of two ways: the one step on its way may lead either.
            const worldmap::TWorldMapCoordinate released = m_Record.m_ReleasedOn.value_or(m_Case.m_Start);
            return chebyshev(End, released) <= 1
                       ? std::string()
                       : "the world ends on " + text(End) + ", the key let go drawn on " + text(released);
        }
        if (!m_Case.isKeyWalk()) {
            // A creature on the clicked field may end the walk next to it; so does the world's refusal
            // of the step onto it, which the walk does not try again.
            const bool nextToAStoodOnTarget =
                chebyshev(End, m_Record.m_Target) <= 1 &&
                (std::any_of(m_Record.m_Creatures.begin(), m_Record.m_Creatures.end(),
                             [this](const TGridCreatureStand &Creature) { return Creature.m_Field == m_Record.m_Target; }) ||
                 wasRefusedOnto(m_Record.m_Target));
            // A walk cancelled at the fifth refusal ends where the world refused it.
            const bool cancelledWhereRefused =
                !m_Record.m_CancelsAt.empty() &&
                ((!m_Record.m_RefusedFrom.empty() && End == m_Record.m_RefusedFrom.back()) ||
                 (!m_Record.m_WorldCancelledOn.empty() && End == m_Record.m_WorldCancelledOn.back()));
            return End == m_Record.m_Target || nextToAStoodOnTarget || cancelledWhereRefused
                       ? std::string()
                       : "the world ends on " + text(End) + ", not " + text(m_Record.m_Target);
        }
        const worldmap::TWorldMapCoordinate released = m_Record.m_ReleasedOn.value_or(m_Case.m_Start);
        const std::optional<qint32> beyond = keyStepsBetween(released, End);
        // A person on the field drawn at the release, or the world refused that step otherwise, or
        // dropped it as it cancelled its walk.
        const bool refused =
            std::any_of(m_Record.m_Creatures.begin(), m_Record.m_Creatures.end(),
                        [&released](const TGridCreatureStand &Creature) { return Creature.m_Field == released; }) ||
            wasRefusedOnto(released) ||
            std::find(m_Record.m_DroppedOnto.begin(), m_Record.m_DroppedOnto.end(), released) != m_Record.m_DroppedOnto.end();
        if (beyond && (*beyond == 0 || *beyond == 1 || (refused && *beyond == -1))) {
            return {};
        }
        return "the world ends on " + text(End) + ", the key let go drawn on " + text(released);
    }

    TGridWalkOutcome judge() const
    {
        TGridWalkOutcome outcome;
        outcome.m_Judged.fill(true);
        const EGridLine line = m_Case.m_Line;
        const bool fallWithinTheWindow = line == EGridLine::Ramp || -m_Case.m_Change <= m_Case.windowForAStretch();
        const bool besidesTheLine = line == EGridLine::Speed || line == EGridLine::Ground ||
                                    line == EGridLine::BusyWorld || line == EGridLine::SlowFrames ||
                                    line == EGridLine::Diagonal || line == EGridLine::LatePings;
        // From the world's cancel or first refusal on, a step taken back counts where the world then
        // takes it after all (TGridWalk).
        outcome.m_Judged[NoStepTakenBack] = line == EGridLine::Steady || (m_Case.isFall() && fallWithinTheWindow) ||
                                            besidesTheLine || line == EGridLine::ChangeOfMind ||
                                            line == EGridLine::KeysLetGo || line == EGridLine::CancelsInFlight ||
                                            line == EGridLine::RefusedOnAField;
        // A fall beyond the window may make a stretch overtake, which costs its join as well; a
        // refused step costs the round trip of its snap back.
        const bool snapBacksAtOnePlace = line == EGridLine::SnapBacksAtOnePlace;
        outcome.m_Judged[NoStepTakenBack] = outcome.m_Judged[NoStepTakenBack] || snapBacksAtOnePlace;
        outcome.m_Judged[JoinsAtThePace] = !snapBacksAtOnePlace && !m_Case.isChangeOfMind() && line != EGridLine::Creature &&
                                           line != EGridLine::Refusal && line != EGridLine::RefusedOnAField &&
                                           line != EGridLine::CancelsInFlight &&
                                           m_Case.m_Walk != EGridWalk::KeysInTurn &&
                                           (!m_Case.isFall() || fallWithinTheWindow);
        outcome.m_Judged[NoDetour] = isOneKeyWalk() || line == EGridLine::Refusal || line == EGridLine::CancelsInFlight ||
                                     (m_Case.isChangeOfMind() && line != EGridLine::Creature);
        outcome.m_Judged[DrawnAtThePace] =
            !m_Case.isChangeOfMind() && (line == EGridLine::Steady || besidesTheLine ||
                                         (line == EGridLine::KeysLetGo && isOneKeyWalk()));
        outcome.m_Judged[NothingSentAfterTheKeyUp] = m_Case.isKeyWalk();
        // A world that takes no step ends where it went silent, at no pace; what the walk must
        // keep there is to give up.
        const bool stepsIgnored = line == EGridLine::IgnoredSteps;
        outcome.m_Judged[GivesUpOnStepsNeverTaken] = stepsIgnored;
        outcome.m_Judged[CancelAtTheFifthRefusal] = !stepsIgnored;
        if (stepsIgnored) {
            outcome.m_Judged[EndsOnTheTarget] = false;
            outcome.m_Judged[JoinsAtThePace] = false;
        }
        // A drawing that two keys pressed in turn or a change of mind turn keeps no phase.
        outcome.m_Judged[DrawnInPhase] = !m_Case.isChangeOfMind() && m_Case.m_Walk != EGridWalk::KeysInTurn;
        // A press as the walk goes round ends the click-walk wherever the walk round had come: the
        // press's own step is what it is held to, and that nothing more leaves after its key-up.
        const bool pressAsItGoesRound = line == EGridLine::KeyAsTheWalkGoesRound;
        outcome.m_Judged[OneStepAPress] = pressAsItGoesRound;
        // A key walks its own steps, none round a field it was refused.
        outcome.m_Judged[WalksRoundAsTheNewsComes] = !m_Case.isKeyWalk();
        if (pressAsItGoesRound) {
            outcome.m_Judged[NoStepPast] = false;
            outcome.m_Judged[JoinsAtThePace] = false;
            outcome.m_Judged[NoDetour] = false;
            // The press may rightly send the player back over a step of the walk round: the player's
            // own way, not the walk's.
            outcome.m_Judged[NoStepTwice] = false;
            outcome.m_Judged[NothingSentAfterTheKeyUp] = true;
            // The press changes the walk's mind: the drawing follows the player's key, not a pace.
            outcome.m_Judged[DrawnInPhase] = false;
        }

        outcome.m_Faults[EndsOnTheTarget] = m_Record.m_Stopped ? endFault(m_Record.m_WorldEnd)
                                                               : "the world never stops: on " + text(m_Record.m_WorldEnd);
        if (m_Record.m_DrawnEnd != m_Record.m_WorldEnd || m_Record.m_FieldsShowingThePlayer != 1) {
            outcome.m_Faults[DrawnWhereTheWorldIs] = "drawn on " + text(m_Record.m_DrawnEnd) + " (" +
                                                     std::to_string(m_Record.m_FieldsShowingThePlayer) +
                                                     " fields show it), the world on " + text(m_Record.m_WorldEnd);
        }
        outcome.m_Faults[NoStepPast] = pastFault();
        outcome.m_Faults[NoStepTwice] = twiceFault();
        outcome.m_Faults[NothingSentAfterTheKeyUp] = keyUpFault();
        outcome.m_Faults[OneStepAPress] = pressStepsFault();
        outcome.m_Stops = m_Record.m_Stops;
        if (m_Record.m_Stops > m_Record.m_ChangesOfMind) {
            outcome.m_Faults[OneStopPerChangeOfMind] = std::to_string(m_Record.m_Stops) + " stops for " +
                                                       std::to_string(m_Record.m_ChangesOfMind) + " changes of mind";
        }
        outcome.m_StepsTakenBack = m_Record.m_StepsTakenBack;
        // Where the world snaps back, a step drawn onto a field it then refused or dropped is taken
        // back as it must be: only a drawing that goes back from a step the world takes is wrong.
        outcome.m_Faults[NoStepTakenBack] =
            snapBacksAtOnePlace ? TSnapBacksAtOnePlaceVerdict(m_Record).takenBackInVain(m_Case.m_DelayEachWay) : m_Record.m_TakenBack;
        if (!m_Case.isChangeOfMind() && m_Case.m_Walk != EGridWalk::KeysInTurn) {
            const auto [largest, fault] = TGridWalkJoins(m_Case, m_Record.m_ClickAt)
                                              .judge(m_Record.m_WorldSteps, isOneKeyWalk()
                                                                                ? std::optional(m_Record.m_Key)
                                                                                : std::nullopt);
            outcome.m_LargestJoin = largest;
            outcome.m_Faults[JoinsAtThePace] = fault;
        }
        outcome.m_Faults[NoDetour] = detourFault();
        outcome.m_Faults[DrawnAtThePace] = drawnPaceFault();
        outcome.m_Faults[GivesUpOnStepsNeverTaken] = givingUpFault();
        outcome.m_Faults[CancelAtTheFifthRefusal] = cancelFault();
        outcome.m_Faults[WalksRoundAsTheNewsComes] = TGridStandsAfterRefusals(m_Case, m_Record).judge();
        outcome.m_Faults[DrawnInPhase] =
            TGridDrawnPhase(phaseSlack(), line == EGridLine::Speed ? eventAt() : m_Record.m_ClickAt,
                            m_Record.m_WorldSteps, m_Record.m_Drawn, m_Record.m_Stands,
                            isOneKeyWalk())
                .judge();
        return outcome;
    }

private:
    qint64 eventAt() const { return std::max<qint64>(m_Record.m_ClickAt + m_Case.m_EventAfter, 1); }
    /// What the line of the walk leaves its drawing to err by: the longest delay each way it has,
    /// its jitter, the world's lateness, three of the client's frames at its slowest, and the whiles
    /// in which the world keeps no pace to follow, up to a round trip and two steps after them.
    TPhaseSlack phaseSlack() const
    {
        const qint64 delay = std::max(m_Case.m_DelayEachWay, m_Case.delayAfter(LongAfterTheWalk));
        TPhaseSlack slack{delay, m_Case.jitterEachWay(), m_Case.latenessSpread()};
        slack.m_SnapBacksHeardAt = m_Record.m_SnapBacksHeardAt;
        if (m_Case.m_Line == EGridLine::SlowFrames) {
            // 10 frames a second at the slowest.
            slack.m_Frames = 3 * 100;
        }
        // The drawing leads the world by a one-way trip and a step at most, and follows its news a
        // round trip after what the world did.
        const qint64 settles = 2 * (delay + m_Case.jitterEachWay()) + 2 * TGridWalkCase::StepMs;
        switch (m_Case.m_Line) {
        case EGridLine::StepChange:
            // A rise holds the news of the world's steps back once, and the drawing waits for it.
            slack.m_Unjudged.push_back({eventAt(), eventAt() + settles});
            break;
        case EGridLine::Stall:
        case EGridLine::HeldUp:
            // A held key's steps sent meanwhile reach the world together, which walks them as long
            // again after.
            slack.m_Unjudged.push_back({eventAt() - settles, eventAt() + 2 * m_Case.m_Change + settles});
            break;
        case EGridLine::Creature:
        case EGridLine::Refusal:
        case EGridLine::IgnoredSteps:
            // From the step drawn ahead of the world's first refusal, or of the first step it leaves
            // untaken, on.
            slack.m_Unjudged.push_back({std::min(eventAt(), firstRefusalAt()) - settles, std::numeric_limits<qint64>::max()});
            break;
        case EGridLine::SnapBacksAtOnePlace:
            slack.m_Unjudged = TSnapBacksAtOnePlaceVerdict(m_Record).unjudged(settles, TGridWalkCase::StepMs);
            break;
        default:
            break;
        }
        return slack;
    }
    /// When the world snapped the player back the fifth, tenth, ... time on one field with no step
    /// of its own between, by a refusal or a cancel of its own alike, against when the client sent
    /// its cancels.
    std::string cancelFault() const
    {
        std::vector<std::pair<qint64, worldmap::TWorldMapCoordinate>> snapBacks;
        for (std::size_t refusal = 0; refusal < m_Record.m_RefusedAt.size(); ++refusal) {
            snapBacks.push_back({m_Record.m_RefusedAt[refusal], m_Record.m_RefusedFrom[refusal]});
        }
        for (std::size_t cancel = 0; cancel < m_Record.m_WorldCancelsAt.size(); ++cancel) {
            snapBacks.push_back({m_Record.m_WorldCancelsAt[cancel], m_Record.m_WorldCancelledOn[cancel]});
        }
        std::stable_sort(snapBacks.begin(), snapBacks.end(),
                         [](const auto &Left, const auto &Right) { return Left.first < Right.first; });
        std::vector<qint64> everyFifth;
        int run = 0;
        for (std::size_t snapBack = 0; snapBack < snapBacks.size(); ++snapBack) {
            const qint64 at = snapBacks[snapBack].first;
            const bool sameRun =
                snapBack > 0 && snapBacks[snapBack].second == snapBacks[snapBack - 1].second &&
                std::none_of(m_Record.m_WorldSteps.begin(), m_Record.m_WorldSteps.end(), [&](const TGridWorldStep &Step) {
                    return Step.m_At > snapBacks[snapBack - 1].first && Step.m_At < at;
                });
            run = sameRun ? run + 1 : 1;
            if (run % 5 == 0) {
                everyFifth.push_back(at);
            }
        }
        const std::vector<qint64> &cancels = m_Record.m_CancelsAt;
        const std::string told = std::to_string(snapBacks.size()) + " snap backs, every fifth on one field " +
                                 "at " + ::testing::PrintToString(everyFifth) + " ms, cancels at " +
                                 ::testing::PrintToString(cancels) + " ms";
        if (cancels.size() != everyFifth.size()) {
            return told;
        }
        // Sent as the news of the refusal comes, a frame and the client's timer later at the most.
        const qint64 newsAfter = std::max(m_Case.m_DelayEachWay, m_Case.delayAfter(LongAfterTheWalk)) +
                                 m_Case.jitterEachWay() + NewsReadWithin;
        for (std::size_t cancel = 0; cancel < cancels.size(); ++cancel) {
            if (cancels[cancel] < everyFifth[cancel] || cancels[cancel] > everyFifth[cancel] + newsAfter) {
                return told;
            }
        }
        return {};
    }
    /// Long after any walk of the grid has ended.
    static constexpr qint64 LongAfterTheWalk = 1000000;
    qint64 firstRefusalAt() const
    {
        return m_Record.m_RefusedAt.empty() ? std::numeric_limits<qint64>::max() : m_Record.m_RefusedAt.front();
    }
    /// How many of the held key's steps lead from From to To; none where To lies off the key's way.
    std::optional<qint32> keyStepsBetween(const worldmap::TWorldMapCoordinate &From,
                                          const worldmap::TWorldMapCoordinate &To) const
    {
        const qint32 steps = (To.getX() - From.getX()) * m_Case.keyDx() + (To.getY() - From.getY()) * m_Case.keyDy();
        const qint32 length = m_Case.keyDx() * m_Case.keyDx() + m_Case.keyDy() * m_Case.keyDy();
        if (steps % length != 0 || To.getX() - From.getX() != steps / length * m_Case.keyDx() ||
            To.getY() - From.getY() != steps / length * m_Case.keyDy()) {
            return std::nullopt;
        }
        return steps / length;
    }
    bool wasRefusedOnto(const worldmap::TWorldMapCoordinate &Field) const
    {
        return std::find(m_Record.m_RefusedOnto.begin(), m_Record.m_RefusedOnto.end(), Field) !=
               m_Record.m_RefusedOnto.end();
    }
    std::string givingUpFault() const
    {
        const std::string sent = std::to_string(m_Record.m_StepMessagesIgnored) + " messages with steps since the world " +
                                 "went silent at " + std::to_string(m_Record.m_StepsIgnoredFrom.value_or(0)) + " ms";
        if (!m_Record.m_Stopped) {
            return "the walk never ends: " + sent;
        }
        return m_Record.m_StepMessagesIgnored > MessagesAnAskAtMost * (1 + m_Record.m_ChangesOfMind) ? sent : std::string();
    }
    /// A key held one way all along, after a turn or not.
    bool isOneKeyWalk() const { return m_Case.m_Walk == EGridWalk::HeldKey || m_Case.m_Walk == EGridWalk::TurnThenKey; }
    static qint32 chebyshev(const worldmap::TWorldMapCoordinate &From, const worldmap::TWorldMapCoordinate &To)
    {
        return std::max(std::abs(From.getX() - To.getX()), std::abs(From.getY() - To.getY()));
    }

    /// The way of the key pressed as the walk goes round.
    worldmap::TWorldMapCoordinate pressedStepFrom(const worldmap::TWorldMapCoordinate &Field, qint32 Sign) const
    {
        const qint32 dy = m_Record.m_KeyDirection == 0 ? -1 : 1;
        return {Field.getX(), Field.getY() + Sign * dy, Field.getZ()};
    }
    /// The fields the world stood on from the press on.
    std::vector<worldmap::TWorldMapCoordinate> fieldsSinceThePress() const
    {
        std::vector<worldmap::TWorldMapCoordinate> fields{*m_Record.m_WorldAtThePress};
        for (const TGridWorldStep &step : m_Record.m_WorldSteps) {
            if (step.m_At >= m_Record.m_LastPressAt.value_or(0)) {
                fields.push_back(step.m_To);
            }
        }
        return fields;
    }
    /// The key's field from End holds a creature, or the world refused the step onto it.
    bool isPressedStepBlockedFrom(const worldmap::TWorldMapCoordinate &End) const
    {
        const worldmap::TWorldMapCoordinate onto = pressedStepFrom(End, 1);
        return wasRefusedOnto(onto) ||
               std::any_of(m_Record.m_Creatures.begin(), m_Record.m_Creatures.end(),
                           [&onto](const TGridCreatureStand &Creature) { return Creature.m_Field == onto; });
    }
    /// The field the press asked for, a step from where the character was drawn as the key went
    /// down, is where the world stopped: no step is left to send.
    bool isPressedFieldReachedWithoutAStep(const worldmap::TWorldMapCoordinate &End) const
    {
        return End == pressedStepFrom(m_Record.m_DrawnAtThePress, 1) && End == *m_Record.m_WorldAtThePress;
    }
    std::string pressEndFault(const worldmap::TWorldMapCoordinate &End) const
    {
        if (!m_Record.m_WorldAtThePress) {
            return "the key was never pressed: the client never heard of a refusal";
        }
        const std::vector<worldmap::TWorldMapCoordinate> stood = fieldsSinceThePress();
        const auto stoodOn = [&stood](const worldmap::TWorldMapCoordinate &Field) {
            return std::find(stood.begin(), stood.end(), Field) != stood.end();
        };
        if (stoodOn(pressedStepFrom(End, -1)) || isPressedFieldReachedWithoutAStep(End) ||
            (stoodOn(End) && isPressedStepBlockedFrom(End))) {
            return {};
        }
        return "the world ends on " + text(End) + ", a step of the key's way from none of the fields it stood on " +
               "since the press (on " + text(*m_Record.m_WorldAtThePress) + " then)";
    }
    std::string pressStepsFault() const
    {
        if (!m_Record.m_WorldAtThePress) {
            return "the key was never pressed: the client never heard of a refusal";
        }
        const int steps = m_Record.m_StepsSentSinceThePress;
        if (steps == 1 ||
            (steps == 0 && (isPressedStepBlockedFrom(m_Record.m_WorldEnd) ||
                            isPressedFieldReachedWithoutAStep(m_Record.m_WorldEnd)))) {
            return {};
        }
        return std::to_string(steps) + " steps sent for one press at " + std::to_string(*m_Record.m_LastPressAt) +
               " ms held " + std::to_string(m_Case.m_HoldMs) + " ms, the world then on " +
               text(*m_Record.m_WorldAtThePress) + ", at the end on " + text(m_Record.m_WorldEnd);
    }

    std::string keyUpFault() const
    {
        if (!m_Record.m_ReleasedAt) {
            return "the key was never let go";
        }
        const std::vector<qint64> &after = m_Record.m_StepsSentAfterTheKeyUp;
        const std::size_t owed = m_Record.m_PressStepOwed ? 1 : 0;
        if (after.size() <= owed) {
            return {};
        }
        return std::to_string(after.size()) + " steps sent after the key-up at " + std::to_string(*m_Record.m_ReleasedAt) +
               " ms (drawn on " + text(m_Record.m_ReleasedOn.value_or(m_Case.m_Start)) + "), the first at " +
               std::to_string(after.front()) + " ms" + (owed > 0 ? ", one of them the press's own" : "");
    }

    std::string pastFault() const
    {
        if (m_Case.m_Walk == EGridWalk::KeysInTurn) {
            const worldmap::TWorldMapCoordinate released = m_Record.m_ReleasedOn.value_or(m_Case.m_Start);
            for (const TGridWorldStep &step : m_Record.m_WorldSteps) {
                if (m_Record.m_ReleasedAt && step.m_At >= *m_Record.m_ReleasedAt && chebyshev(step.m_To, released) > 1) {
                    return "the world steps onto " + text(step.m_To) + " at " + std::to_string(step.m_At) +
                           " ms, the key let go drawn on " + text(released);
                }
            }
            return {};
        }
        if (isOneKeyWalk()) {
            const worldmap::TWorldMapCoordinate released = m_Record.m_ReleasedOn.value_or(m_Case.m_Start);
            for (const TGridWorldStep &step : m_Record.m_WorldSteps) {
                if (keyStepsBetween(released, step.m_To).value_or(0) > 1) {
                    return "the world steps onto " + text(step.m_To) + " at " + std::to_string(step.m_At) +
                           " ms, the key let go drawn on " + text(released);
                }
            }
            return {};
        }
        for (const TGridWorldStep &step : m_Record.m_WorldSteps) {
            if (step.m_From == m_Record.m_Target && step.leastAt() > m_Record.m_StopCouldArriveBy &&
                step.m_At > m_Record.m_LastClickAt) {
                return "the world steps off " + text(m_Record.m_Target) + " onto " + text(step.m_To) + " at " +
                       std::to_string(step.m_At) + " ms, at " + std::to_string(step.leastAt()) +
                       " ms at its least lateness (a stop sent at the click was there by " +
                       std::to_string(m_Record.m_StopCouldArriveBy) + " ms)";
            }
        }
        return {};
    }
    /// A step taken again is one the walk thought lost; but where a creature came onto the way
    /// since, the way round it may lead back over fields already walked.
    std::string twiceFault() const
    {
        std::map<std::pair<qint64, qint64>, qint64> taken;
        const auto key = [](const worldmap::TWorldMapCoordinate &Field) {
            return static_cast<qint64>(Field.getX()) * 1000 + Field.getY();
        };
        for (const TGridWorldStep &step : m_Record.m_WorldSteps) {
            const auto [before, first] = taken.insert({{key(step.m_From), key(step.m_To)}, step.m_At});
            const qint64 takenAt = before->second;
            before->second = step.m_At;
            const bool aCreatureCameSince =
                std::any_of(m_Record.m_Creatures.begin(), m_Record.m_Creatures.end(),
                            [&](const TGridCreatureStand &Creature) {
                                return Creature.m_From > takenAt && Creature.m_From <= step.m_At;
                            });
            if (!first && !aCreatureCameSince) {
                return "the world steps " + text(step.m_From) + " -> " + text(step.m_To) + " again at " +
                       std::to_string(step.m_At) + " ms";
            }
        }
        return {};
    }
    /// The last change of mind came before the walk could believe a rise of the delay: it pings
    /// only while it walks, at its next step, and believes a rise once a ping sent after the first
    /// answer that shows it shows it too; each of the two pings waits up to a step for its turn,
    /// and each answer a round trip at the new delay, from the rise, or from when the walk began
    /// where the rise came before. A stop timed by the old figure
    /// goes out late by the rise, and what the world walks meanwhile is the rise's own, as a rise
    /// costs its own join.
    bool isBeforeTheRiseIsKnown() const
    {
        if (m_Case.m_Line != EGridLine::StepChange || m_Case.m_Change <= 0) {
            return false;
        }
        const qint64 riseAt = std::max<qint64>(m_Record.m_ClickAt + m_Case.m_EventAfter, 1);
        const qint64 roundTrip = 2 * (m_Case.m_DelayEachWay + m_Case.m_Change + m_Case.jitterEachWay());
        return m_Record.m_LastClickAt < std::max(riseAt, m_Record.m_ClickAt) + 2 * (roundTrip + TGridWalkCase::StepMs);
    }
    /// What a walk from each field of the map to the last clicked field costs at the least, by
    /// the ground's waypoints as the client's map holds them (a byte a field, capped at 250) and
    /// each diagonal step at three times, as the path search reckons. Across a band of ground
    /// another way than the straight one may cost as little, and take the world no longer: a step
    /// on such a way brings the world as near as one on the straight way.
    std::vector<qint64> cheapestWaysToTheTarget() const
    {
        std::vector<qint64> cost(MapWidth * MapHeight, std::numeric_limits<qint64>::max());
        const auto index = [](qint32 X, qint32 Y) { return static_cast<std::size_t>((Y - MapTop) * MapWidth + X - MapLeft); };
        using TQueued = std::pair<qint64, std::pair<qint32, qint32>>;
        std::priority_queue<TQueued, std::vector<TQueued>, std::greater<>> queue;
        cost[index(m_Record.m_Target.getX(), m_Record.m_Target.getY())] = 0;
        queue.push({0, {m_Record.m_Target.getX(), m_Record.m_Target.getY()}});
        while (!queue.empty()) {
            const auto [reached, field] = queue.top();
            queue.pop();
            if (reached > cost[index(field.first, field.second)]) {
                continue;
            }
            // Walking from a neighbour onto this field costs this field's waypoints.
            const qint64 own = std::min<qint64>(m_Case.groundWaypointsAt(field.first), HighestMapWaypoints);
            for (qint32 dy = -1; dy <= 1; ++dy) {
                for (qint32 dx = -1; dx <= 1; ++dx) {
                    const qint32 x = field.first + dx;
                    const qint32 y = field.second + dy;
                    if ((dx == 0 && dy == 0) || x < MapLeft || x >= MapLeft + MapWidth || y < MapTop ||
                        y >= MapTop + MapHeight) {
                        continue;
                    }
                    const qint64 via = reached + own * (dx != 0 && dy != 0 ? 3 : 1);
                    if (via < cost[index(x, y)]) {
                        cost[index(x, y)] = via;
                        queue.push({via, {x, y}});
                    }
                }
            }
        }
        return cost;
    }
    /// The step brings the world nearer the last clicked field: by the fields between, or on a way
    /// across the band of ground that costs no more.
    bool isNearer(const TGridWorldStep &Step, const std::vector<qint64> &Cheapest) const
    {
        if (distance(Step.m_To, m_Record.m_Target) < distance(Step.m_From, m_Record.m_Target)) {
            return true;
        }
        if (Cheapest.empty()) {
            return false;
        }
        const auto costAt = [&Cheapest](const worldmap::TWorldMapCoordinate &Field) {
            return Cheapest[static_cast<std::size_t>((Field.getY() - MapTop) * MapWidth + Field.getX() - MapLeft)];
        };
        const bool diagonal = Step.m_To.getX() != Step.m_From.getX() && Step.m_To.getY() != Step.m_From.getY();
        const qint64 own = std::min<qint64>(m_Case.groundWaypointsAt(Step.m_To.getX()), HighestMapWaypoints);
        return costAt(Step.m_To) + own * (diagonal ? 3 : 1) == costAt(Step.m_From);
    }
    /// The step's way was sent while the client's map showed a creature of the refusal class on a
    /// field of the way: from when the world had it there and the news could have come, until the
    /// news of its leaving could have, a frame later. A way round a field the map shows free by
    /// then is a detour.
    bool isRoundACreatureShown(const TGridWorldStep &Step) const
    {
        if (m_Case.m_Line != EGridLine::Refusal) {
            return false;
        }
        const qint64 newsAfter = m_Case.m_DelayEachWay + m_Case.jitterEachWay() + NewsReadWithin;
        return std::any_of(m_Record.m_Creatures.begin(), m_Record.m_Creatures.end(), [&](const TGridCreatureStand &Creature) {
            return Creature.m_From + m_Case.m_DelayEachWay <= Step.m_SentAt &&
                   (!Creature.m_Until || Step.m_SentAt <= *Creature.m_Until + newsAfter);
        });
    }
    std::string detourFault() const
    {
        const std::vector<qint64> cheapest =
            m_Case.m_Line == EGridLine::Ground && m_Record.m_ChangesOfMind > 0 ? cheapestWaysToTheTarget()
                                                                                : std::vector<qint64>();
        for (const TGridWorldStep &step : m_Record.m_WorldSteps) {
            if (isOneKeyWalk()) {
                if (keyStepsBetween(step.m_From, step.m_To) != 1) {
                    return "the world steps " + text(step.m_From) + " -> " + text(step.m_To) + " at " +
                           std::to_string(step.m_At) + " ms, the key held the other way";
                }
            } else if ((m_Record.m_ChangesOfMind > 0 || m_Case.m_Line == EGridLine::Refusal ||
                        m_Case.m_Line == EGridLine::CancelsInFlight) &&
                       !isBeforeTheRiseIsKnown() &&
                       step.leastAt() > m_Record.m_StopCouldArriveBy && step.m_At > m_Record.m_LastClickAt &&
                       step.m_To != m_Record.m_DrawnAtTheLastClick && !isNearer(step, cheapest) &&
                       !isRoundACreatureShown(step)) {
                return "the world steps " + text(step.m_From) + " -> " + text(step.m_To) + " at " +
                       std::to_string(step.m_At) + " ms, not nearer " + text(m_Record.m_Target) +
                       " (a stop sent at the click was there by " + std::to_string(m_Record.m_StopCouldArriveBy) +
                       " ms)";
            }
        }
        return {};
    }
    /// Each step drawn from a field the world stood on to the next it stood on lasts about as long
    /// as the world stood on the first: over the steps at another time than the usual where there
    /// are a few of them, the median drawn step within 1.15 times the world's median either way.
    /// But for what each waited for the other through the line: the drawing, no more than a step
    /// ahead of what the world is known to have walked, leaves a field no sooner than the client
    /// hears of the world's step onto it, a line's way and as late again as a busy machine's frame
    /// holds the news back; a held key's world, and its drawing, wait for a step no client could
    /// send sooner.
    std::string drawnPaceFault() const
    {
        // The drawn step, the world's, and the world's as far as a drawing could know it, each for
        // the steps at the usual time and the others.
        std::vector<qint64> usual[3];
        std::vector<qint64> other[3];
        const std::vector<TGridWorldStep> &world = m_Record.m_WorldSteps;
        const std::vector<TGridDrawnStep> &drawn = m_Record.m_Drawn;
        // A step drawn before the news of a new speed can only be drawn at the old one.
        const qint64 newsOfTheSpeed = m_Case.m_Line != EGridLine::Speed
                                          ? 0
                                          : std::max<qint64>(m_Record.m_ClickAt + m_Case.m_EventAfter, 1) +
                                                m_Case.m_DelayEachWay + m_Case.jitterEachWay();
        for (std::size_t step = 0; step + 1 < drawn.size(); ++step) {
            const auto onto = std::find_if(world.begin(), world.end(), [&](const TGridWorldStep &Step) {
                return Step.m_To == drawn[step].m_To;
            });
            if (onto == world.end() || onto + 1 == world.end() || (onto + 1)->m_To != drawn[step + 1].m_To ||
                drawn[step].m_At < newsOfTheSpeed) {
                continue;
            }
            std::vector<qint64> *pSteps = onto->m_StepMs == m_Case.m_PaceMs ? usual : other;
            // A held key's world waits on the field for a step no client could have sent sooner,
            // which a drawing held by the news can show only on the field after.
            const qint64 worldStep =
                (onto + 1)->m_At - onto->m_At -
                (isOneKeyWalk()
                     ? TGridWalkJoins::keysWaitForTheClient(world, static_cast<std::size_t>(onto + 1 - world.begin()),
                                                            m_Record.m_Key, m_Case.worldTick())
                     : 0);
            const qint64 waitForTheNews =
                onto->m_HeardAt ? std::max<qint64>(*onto->m_HeardAt - (drawn[step].m_At + worldStep), 0) : 0;
            // Nor is a held key's next step drawn before the key repeats: at a pace shorter than the
            // keyboard's delay, the drawing waits for it as the world does.
            const qint64 waitForTheRepeat =
                isOneKeyWalk() ? std::max<qint64>(m_Record.m_Key.m_RepeatsFrom - (drawn[step].m_At + worldStep), 0) : 0;
            pSteps[0].push_back(drawn[step + 1].m_At - drawn[step].m_At - std::max(waitForTheNews, waitForTheRepeat));
            pSteps[1].push_back(worldStep);
            // Beyond its step's time the world stands on a field as late as its clock makes it, at
            // random or to its next beat: a drawing that left the field before it heard of the
            // world's step off it could not know how late, and need not be that slow.
            const bool leftBeforeTheNews = !(onto + 1)->m_HeardAt || drawn[step + 1].m_At < *(onto + 1)->m_HeardAt;
            pSteps[2].push_back(leftBeforeTheNews ? std::min(worldStep, onto->m_StepMs) : worldStep);
        }
        std::vector<qint64> *pJudged = other[0].size() >= 3 ? other : usual;
        if (pJudged[0].size() < 3) {
            return {};
        }
        const auto median = [](std::vector<qint64> &Steps) {
            std::sort(Steps.begin(), Steps.end());
            return Steps[Steps.size() / 2];
        };
        const qint64 drawnStep = median(pJudged[0]);
        const qint64 worldStep = median(pJudged[1]);
        const qint64 knowableStep = median(pJudged[2]);
        if (drawnStep * 100 > worldStep * 115 || drawnStep * 115 < knowableStep * 100) {
            return "the character is drawn taking " + std::to_string(drawnStep) + " ms a step (median), the world " +
                   std::to_string(worldStep) + " ms" +
                   (knowableStep != worldStep ? " (" + std::to_string(knowableStep) + " ms but for its lateness)" : "");
        }
        return {};
    }

    /// How long the client may take to read news that came: a frame, and its timer's turn.
    static constexpr qint64 NewsReadWithin = 50;
    /// Five tries, each a stretch or step and the next sent ahead of the drawing.
    static constexpr int MessagesAnAskAtMost = 10;
    /// The fields the walks of the grid may reach.
    static constexpr qint32 MapLeft = 70;
    static constexpr qint32 MapTop = 80;
    static constexpr qint32 MapWidth = 70;
    static constexpr qint32 MapHeight = 40;
    static constexpr qint64 HighestMapWaypoints = minimap::TMinimapTile::HighestWaypointCost;

    const TGridWalkCase &m_Case;
    const TGridWalkRecord &m_Record;
};

} // namespace velmo::input::test
