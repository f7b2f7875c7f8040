#pragma once
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include "input/TKeyEventHandler.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"
#include "input/actions/TMovementIntentStop.h"
#include "TGridWalkCase.h"
#include "TGridWalkOutcome.h"
#include "TGridWalkRecord.h"
#include "TGridWalkVerdict.h"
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
    explicit TGridWalk(const TGridWalkCase &Case, bool Trace = false);

    static_assert(TGridWalkCase::UsualGround == WalkingGround, "the grid's walks judge the ground they walk on");

    TGridWalkOutcome run();

private:
    struct TEvent
    {
        qint64 m_At;
        /// The player's input waits for the client's event loop; the line's doing does not.
        bool m_Input;
        std::function<void()> m_Do;
    };

    void TestBody() override {}

    static qint64 key(const worldmap::TWorldMapCoordinate &Field)
    {
        return static_cast<qint64>(Field.getX()) * 1000 + Field.getY();
    }
    static std::string text(const worldmap::TWorldMapCoordinate &Field) { return TGridWalkVerdict::text(Field); }
    void trace(const std::string &Line) const
    {
        if (m_Trace) {
            std::cout << "  " << now() << " ms: " << Line << "\n";
        }
    }

    /// What the class does from the start: a ramp of the delay, a band of ground across the way,
    /// a person on a held key's way, a slow machine's frames.
    void setUpTheClass();
    /// Walls all round the corridor of a click, so that its only way leads through it.
    void layCorridor();
    /// A creature of the class stands on the field from the time on, for the class's while.
    void standHere(const worldmap::TWorldMapCoordinate &Field, qint64 From, bool Person);
    /// A creature comes onto the clicked field, or onto the one the world is to step onto next: its
    /// next step read or on the line, else the next field towards the clicked one.
    void standOnTheWorldsNextField();

    /// The world cancels its walk the class's while after a stretch is seen on its way to it, and
    /// before it comes; looked at again each millisecond until one is, and where the world stands
    /// then: it has no walk to cancel.
    void cancelOnceAStretchIsOnItsWay();
    /// The world cancels its walk of its own accord.
    void worldCancels();
    /// The world cancels the walk it has: steps it read and has not taken, or the step it took
    /// last still under way; where it has none, as soon as it has, until Until.
    void cancelOnceTheWorldHasAWalk(qint64 Until)
    {
        if (isTheWorldWalking()) {
            worldCancels();
        } else if (now() < Until) {
            at(now() + 1, false, [this, Until] { cancelOnceTheWorldHasAWalk(Until); });
        }
    }
    /// The world of the class that snaps back at one place: a click-walk's refuses every step from
    /// its field for a while from the class's moment, each cancel of its own at its time.
    void scheduleSnapBacksAtOnePlace(qint64 LineAt);
    /// The person of the class steps aside once they have refused the class's tries, and the key
    /// is let go a while after.
    bool isThePersonToLetThrough();
    /// The world has a walk: steps it read and has not taken, or the step it took last still under
    /// way.
    bool isTheWorldWalking() const
    {
        const bool stepsRead = std::any_of(m_ServerSteps.begin(), m_ServerSteps.end(), [this](const auto &Message) {
            return Message.second >= 0 && Message.first <= now();
        });
        return stepsRead || (!m_Record.m_WorldSteps.empty() &&
                             now() < m_Record.m_WorldSteps.back().m_At + m_Record.m_WorldSteps.back().m_StepMs);
    }
    void onWorldStep();
    void takenBack(const std::string &What)
    {
        ++m_Record.m_StepsTakenBack;
        if (m_Record.m_TakenBack.empty()) {
            m_Record.m_TakenBack = What;
        }
    }
    void onDrawnFieldChanged();
    /// Once the world has cancelled its walk or refused a step, a step drawn ahead of its word is
    /// taken back where it refused or dropped it: in vain only where the world then takes it after all.
    bool isTakenBackJudgedByTheWorldsNextStep() const
    {
        return (m_Case.m_Line == EGridLine::CancelsInFlight || m_Case.m_Line == EGridLine::RefusedOnAField) &&
               (!m_Record.m_WorldCancelsAt.empty() || !m_StepsRefused.empty());
    }
    /// The click of a change of mind, reckoned from the way the character is drawn going.
    void changeMindAsTheStepGoes();

    void scheduleInputsAndLine();
    /// The keys of the class whose keys are let go: pressed at the first click's time, and let go
    /// at a moment of a drawn step, or after the holds the walk drew.
    void scheduleKeys();
    /// An arrow pressed: its first step at once, the next after the keyboard's delay. A busy machine
    /// holding the client up as the keyboard's delay runs out lets it act on the repeat no sooner
    /// than the hold ends.
    void pressKey(int Direction);
    /// An arrow pressed while the walk goes round a creature: its press stops the click-walk, as a
    /// change of mind; it is let go within the keyboard's delay.
    void pressAsTheWalkGoesRound(qint64 At);
    /// The turn modifier is let go while the arrow stays held: the arrow walks on at the cadence of
    /// its repeats, as a key held that long.
    void arrowWalksOnAfterTheTurn(int Direction)
    {
        trace("the turn modifier let go, the arrow held");
        m_Record.m_Key.m_PressArrives = whenASendReachesTheWorld();
        m_Record.m_Key.m_RepeatsFrom = now();
        intend(std::make_shared<TMovementIntentDirection>(Direction));
    }
    /// The last key held is let go, and the client reads its release at once or, busy, a while
    /// later; meanwhile the keyboard tells the key is up. The key handler holds the release back
    /// while it may be half of the keyboard's repeat, and tells the walk at once; no other key
    /// coming, it lets it go once that time is up. A key event without the keyboard's time is let
    /// go at once.
    void letGoOfTheKey(bool Stamped = true);
    void readTheKeyUp(bool Stamped);
    void releaseHeldBackGoes()
    {
        intend(std::make_shared<TMovementIntentStop>());
        m_Handler.onHeldKeyMayBeLetGo(false);
    }
    /// How long the key handler holds a release back for the keyboard's next word, at most.
    static constexpr qint64 ReleaseHeldBackMs = TKeyEventHandler::RepeatPressWithinMs;
    void clickOn(const worldmap::TWorldMapCoordinate &Field);
    /// A stop the client sent for the last change of mind, held back no longer than the step drawn
    /// ahead may take, that has not reached the world yet: a stall that begins now holds it up as
    /// it would hold up a stop sent at the click, and what the world walks meanwhile is the stall's.
    bool isAStopOnItsWay() const;
    /// When a message sent now would reach the world at the earliest.
    qint64 whenASendReachesTheWorld() const { return std::max(now() + m_AnswerDelay, m_UplinkStalledUntil); }
    void at(qint64 At, bool Input, std::function<void()> Do)
    {
        m_Events.insert(std::upper_bound(m_Events.begin(), m_Events.end(), At,
                                         [](qint64 Time, const TEvent &Event) { return Time < Event.m_At; }),
                        TEvent{At, Input, std::move(Do)});
    }
    /// Runs the session on to Until, and the events that fall due on the way.
    void runOn(qint64 Until);
    bool isAnEventDue() const { return !m_Events.empty() && m_Events.front().m_At <= now(); }
    /// Runs the session on; a replay goes a millisecond at a time, to tell what the client sends
    /// and the world answers as it happens.
    void advance(qint64 Until);
    void runEvents()
    {
        while (!m_Events.empty()) {
            runOn(m_Events.front().m_At);
        }
    }

    bool isQuietFor(qint64 Span) const;
    bool endsWell() const
    {
        return m_pPlayer->getPosition() == m_ServerPosition &&
               TGridWalkVerdict(m_Case, m_Record).endFault(m_ServerPosition).empty();
    }
    /// Runs until the world has stood still for a while where it should, and the character is drawn
    /// there; else until it has stood still long enough to show it stays so, or gives up.
    void settle();
    int fieldsShowingThePlayer() const
    {
        int fields = 0;
        for (const auto &entry : m_pWorldMap->getFieldsInVolume(m_pWorldMap->getStoredVolume())) {
            fields += entry.second->getStackPosition(m_pPlayer->getPlaceholderInstance()) != 255 ? 1 : 0;
        }
        return fields;
    }

    /// A few frames: a step drawn ahead towards a field the player no longer wants turns back so soon
    /// that it shows no step the world will not take.
    static constexpr qint64 TurnBackAtOnceMs = 100;

    TGridWalkCase m_Case;
    bool m_Trace;
    std::vector<TEvent> m_Events;
    TGridWalkRecord m_Record;
    /// Nothing counts as quiet before the line's stall, the client's hold-up or the world's busy
    /// time is over.
    qint64 m_QuietAfter = 0;
    /// The fields the world has had the player on since the walk began.
    std::set<qint64> m_WorldFields;
    worldmap::TWorldMapCoordinate m_DrawnOn;
    std::optional<worldmap::TWorldMapCoordinate> m_DrawnBefore;
    /// The drawing turned back at once at a change of mind, off a field the world had not stood on.
    struct TTurnBack
    {
        worldmap::TWorldMapCoordinate m_From;
        worldmap::TWorldMapCoordinate m_To;
        qint64 m_At;
    };
    std::optional<TTurnBack> m_TurnedBack;
    /// A step taken back once the world cancelled or refused, judged by the world's next step.
    std::optional<TTurnBack> m_TakenBackPending;
    /// The refusal class: a creature comes onto the world's next field as the world next steps.
    bool m_CreatureAtTheNextStep = false;
    /// How many messages the client had sent as the last key was pressed, and as it was let go.
    std::optional<std::size_t> m_SentAtLastPress;
    std::optional<std::size_t> m_SentAtKeyUp;
    /// The keyboard has let go of the key, its release not read yet.
    bool m_KeyLetGoUnread = false;
    /// The key pressed as the walk goes round is on its way, the client having heard of the refusal.
    bool m_KeyPressDue = false;
    /// When the person of the class whose world snaps back at one place steps aside.
    std::optional<qint64> m_PersonLeaves;
    std::size_t m_SentTraced = 0;
    std::size_t m_StopsTraced = 0;
    int m_SnapBacksTraced = 0;
};

} // namespace velmo::input::test
