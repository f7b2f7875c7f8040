#pragma once
#include <algorithm>
#include <cstdlib>
#include <random>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <QtGlobal>
#include "worldmap/TWorldMapCoordinate.h"
#include "TGridSnapBacksAtOnePlace.h"

namespace velmo::input::test {

/// What happens to the line during a walk of the grid, or, on a steady line, what the world, the
/// client's machine or the player does besides walking.
enum class EGridLine
{
    /// The same delay each way all along.
    Steady,
    /// The delay rises or falls at once, at some moment of the walk.
    StepChange,
    /// The delay rises or falls steadily.
    Ramp,
    /// The world's answers, the client's messages, or both, stall for a while.
    Stall,
    /// A busy machine holds the client's event loop up.
    HeldUp,
    /// The world hastes or slows the player at some moment of the walk.
    Speed,
    /// A band of ground of another speed lies across the way.
    Ground,
    /// A creature comes to stand on a field of the way, for a while or for good: on the field the
    /// world is to step onto next, on two of them, or on the clicked field; a person on a held
    /// key's way.
    Creature,
    /// A busy world holds its answers to pings up for a few seconds while its moves keep the pace.
    BusyWorld,
    /// A busy machine draws 10 to 15 frames a second.
    SlowFrames,
    /// The player changes their mind at some moment of a step.
    ChangeOfMind,
    /// The world refuses a step of the way once, or twice as it happens: a creature comes onto
    /// the field the world is to step onto next as it steps, and leaves again within a round
    /// trip, or steps aside 0.3 to 1.5 s later; or the world refuses the step for a reason the
    /// client cannot see, and cancels the walk it had.
    Refusal,
    /// The way goes diagonally, each diagonal step taking the world three times a straight one: a
    /// held diagonal key, or a click whose only way leads through a corridor that runs diagonally
    /// for a while.
    Diagonal,
    /// From some moment of the walk on, the world reads the steps it is sent and neither walks nor
    /// refuses them, while it answers pings.
    IgnoredSteps,
    /// The player lets go of the keys at some moment of a step, at a pace of 150 to 600 ms a step:
    /// a held arrow, two arrows pressed in turn, or the turn modifier let go first with the arrow
    /// held on.
    KeysLetGo,
    /// A busy world answers every ping 50 to 300 ms late, all along, while its moves keep the pace.
    LatePings,
    /// From some moment of a click-walk on, the world refuses every step from the field it stands
    /// on then, with the walk's next stretch on its way or not; a held key meets a person who
    /// stays on its way.
    RefusedOnAField,
    /// A click-walk, and a creature that comes onto the world's next field as it steps and stands
    /// there 0.3 to 1.5 s: the walk goes round it. Within two round trips after the client hears of
    /// the refusal, the player presses an arrow across the way for less than the keyboard's delay.
    KeyAsTheWalkGoesRound,
    /// From some moment of a click-walk on, the world cancels the walk it has, at a moment of its
    /// step, while the walk's next stretch is on its way to it: it walks that stretch from where it
    /// stands.
    CancelsInFlight,
    /// The world snaps the player back again and again at one place: a click-walk's world refuses
    /// every step from its field for a while and cancels its walk there meanwhile; a held key's
    /// world cancels its walk at any moment; a held key meets a person who refuses a few tries and
    /// then steps aside.
    SnapBacksAtOnePlace,
};

/// The classes of the grid, in their order.
constexpr EGridLine EveryGridLine[] = {EGridLine::Steady,   EGridLine::StepChange, EGridLine::Ramp,
                                       EGridLine::Stall,    EGridLine::HeldUp,     EGridLine::Speed,
                                       EGridLine::Ground,   EGridLine::Creature,   EGridLine::BusyWorld,
                                       EGridLine::SlowFrames, EGridLine::ChangeOfMind, EGridLine::Refusal,
                                       EGridLine::Diagonal, EGridLine::IgnoredSteps,
                                       EGridLine::KeysLetGo, EGridLine::LatePings,
                                       EGridLine::RefusedOnAField, EGridLine::KeyAsTheWalkGoesRound,
                                       EGridLine::CancelsInFlight, EGridLine::SnapBacksAtOnePlace};

/// The world's clock: its steps 5 ms late, late at random up to 50 ms, on its own 50 ms ticks, or
/// late at random up to 50 ms over a line that adds up to 40 ms to each message either way.
enum class EGridWorld
{
    Late5,
    LateAtRandom,
    OnTicks,
    LateAtRandomJittery,
};

/// The worlds of the grid, in their order.
constexpr EGridWorld EveryGridWorld[] = {EGridWorld::Late5, EGridWorld::LateAtRandom, EGridWorld::OnTicks,
                                         EGridWorld::LateAtRandomJittery};

/// What the player does.
enum class EGridWalk
{
    Click16,
    Click40,
    HeldKey,
    /// A click 16 fields away, and another click while the character is on its way.
    SecondClick,
    /// A click 16 fields away, and at some moment of a step another: on a field behind the one
    /// the character is drawn on, the way it came; two fields aside; on the field drawn.
    ClickBack,
    ClickAside,
    ClickOntoTheDrawnField,
    /// Two arrows pressed in turn, the one across the other's way, each let go before the next
    /// is pressed or after it.
    KeysInTurn,
    /// The turn modifier held and the arrow pressed; the modifier let go while the arrow stays
    /// held, or both let go together.
    TurnThenKey,
};

/// Why the world of the refusal class refuses a step.
enum class EGridRefusal
{
    /// A creature that leaves again within a round trip of the step it made the world refuse.
    LeavesWithinARoundTrip,
    /// A creature that steps aside 0.3 to 1.5 s after that step.
    StepsAsideLater,
    /// No creature: the world refuses the step for a reason of its own, and drops the walk.
    WorldCancels,
};

/// The last of the walks.
constexpr EGridWalk LastGridWalk = EGridWalk::TurnThenKey;

enum class EGridStall
{
    Answers,
    Uplink,
    BothWays,
};

inline const char *nameOf(EGridLine Line)
{
    static const char *const names[] = {"steady",   "stepChange", "ramp",      "stall",      "heldUp",      "speed",
                                        "ground",   "creature",   "busyWorld", "slowFrames", "changeOfMind",
                                        "refusal",  "diagonal", "ignoredSteps", "keysLetGo",
                                        "latePings", "refusedOnAField", "keyAsTheWalkGoesRound",
                                        "cancelsInFlight", "snapBacksAtOnePlace"};
    return names[static_cast<int>(Line)];
}

inline const char *nameOf(EGridWorld World)
{
    static const char *const names[] = {"late5", "lateAtRandom50", "onTicksOf50", "lateAtRandom50_jitter40"};
    return names[static_cast<int>(World)];
}

inline const char *nameOf(EGridWalk Walk)
{
    static const char *const names[] = {"click16",   "click40",    "heldKey",
                                        "secondClick", "clickBack", "clickAside", "clickOntoTheDrawnField",
                                        "keysInTurn", "turnThenKey"};
    return names[static_cast<int>(Walk)];
}

inline const char *nameOf(EGridStall Stall)
{
    static const char *const names[] = {"answers", "client's messages", "both ways"};
    return names[static_cast<int>(Stall)];
}

/// One walk of the grid, drawn from its seed: every figure a replay needs.
struct TGridWalkCase
{
    EGridLine m_Line = EGridLine::Steady;
    EGridWorld m_World = EGridWorld::Late5;
    quint32 m_Seed = 0;
    EGridWalk m_Walk = EGridWalk::Click16;
    bool m_SnapBackOnStop = false;
    /// How long the player stands before the walk, while the connection's pings measure the line.
    qint64 m_IdleMs = 1000;
    /// The line's delay each way before anything changes.
    qint64 m_DelayEachWay = 0;
    worldmap::TWorldMapCoordinate m_Start{100, 100, 7};
    /// The field clicked first; for a held key, the key's way (one field from the start).
    worldmap::TWorldMapCoordinate m_Target{100, 100, 7};
    qint64 m_HoldMs = 0;
    /// The second click, this long after the first, on the field this far from the one the
    /// character is drawn on then.
    qint64 m_SecondClickAfter = 0;
    qint32 m_SecondDx = 0;
    qint32 m_SecondDy = 0;
    /// When the line changes, stalls, the client is held up, the world changes the speed, a
    /// creature comes or the world gets busy, counted from the first click.
    qint64 m_EventAfter = 0;
    /// A step change: how far the delay each way moves (below nought: a fall). A ramp: by how many
    /// milliseconds a second. A stall, a hold-up or a busy world: how long it lasts. A change of
    /// speed: the new speed in hundredths of the player's. A band of ground: its waypoints. A
    /// creature: how long it stands (0: for good).
    qint64 m_Change = 0;
    EGridStall m_Stall = EGridStall::Answers;
    /// A band of ground: how many fields of the way lie before it, and its width.
    qint32 m_BandAfter = 0;
    qint32 m_BandWidth = 0;
    /// A creature on the clicked field, else on the field the world is to step onto next; a second
    /// one this long after the first (0: none); for a held key, a person this many fields ahead.
    bool m_OnTheTarget = false;
    qint64 m_SecondCreatureAfter = 0;
    qint32 m_PersonAhead = 0;
    /// The refusal class: why the world refuses a step, the first it tries from the moment of the
    /// class's event on; a creature stands there this long after the world's step before it
    /// (m_Change).
    EGridRefusal m_Refusal = EGridRefusal::WorldCancels;
    /// A change of mind: at the drawn step of this number (the first is 1), this long after the
    /// character is drawn beginning it; how many fields back, or to which side.
    int m_ChangeAtStep = 0;
    qint64 m_ChangeAfter = 0;
    qint32 m_ChangeFields = 0;
    /// A click through a corridor: its fields from the start, so many straight along x, then so
    /// many diagonally, y going by DiagonalDy each, then straight along x to the clicked field.
    qint32 m_StraightBefore = 0;
    qint32 m_DiagonalFields = 0;
    qint32 m_DiagonalDy = 0;

    /// The world answers every ping 50 to 300 ms late, all along, while its moves keep the pace:
    /// the class of late pings, or a busy world beside another class's doing.
    bool m_PingsLate = false;
    /// The world's speed for the player from the start (0: the usual one), and the time a step
    /// takes at it on the usual ground.
    quint16 m_Speed = 0;
    qint64 m_PaceMs = StepMs;
    /// An arrow of keys pressed in turn: its way (a move direction), when it is pressed, counted
    /// from the first press, and, where the key before is let go first, how long before.
    struct TKeyPress
    {
        int m_Direction;
        qint64 m_At;
        std::optional<qint64> m_LetGoBefore;
    };
    std::vector<TKeyPress> m_Presses;
    /// The turn modifier is let go this long after the arrow was pressed with it; the arrow, where
    /// both are let go together, this long after the modifier.
    qint64 m_TurnFor = 0;
    std::optional<qint64> m_LetGoTogetherAfter;
    /// The client reads the last key's release this long after the keyboard let go of it, busy
    /// meanwhile with what fell due.
    qint64 m_ReadLateMs = 0;
    /// The keyboard itself tells of that release this long after the key went up, a frame behind
    /// its events: a step the walk sends meanwhile it could not know to hold.
    qint64 m_KeyboardBehindMs = 0;
    /// A key pressed as the walk goes round, m_ChangeAfter after the client heard of the refusal
    /// and held m_HoldMs: its way (a move direction), where the world has the player on the
    /// creature's row; else away from that row.
    int m_KeyDirection = 0;
    /// The class whose world snaps the player back at one place: what it does.
    TSnapBacksAtOnePlace m_SnapBacks;

    bool isFall() const { return (m_Line == EGridLine::StepChange || m_Line == EGridLine::Ramp) && m_Change < 0; }
    /// The player walks with the keys.
    bool isKeyWalk() const
    {
        return m_Walk == EGridWalk::HeldKey || m_Walk == EGridWalk::KeysInTurn || m_Walk == EGridWalk::TurnThenKey;
    }
    /// The key is let go at a moment of a drawn step (m_ChangeAtStep, m_ChangeAfter).
    bool isLetGoAsTheStepGoes() const
    {
        return m_Line == EGridLine::KeysLetGo && m_Walk != EGridWalk::KeysInTurn && !m_LetGoTogetherAfter;
    }
    bool isChangeOfMind() const { return m_Walk == EGridWalk::SecondClick || m_Line == EGridLine::ChangeOfMind; }
    /// A held key's step: the clicked field of a key is the first field of its way.
    qint32 keyDx() const { return m_Target.getX() - m_Start.getX(); }
    qint32 keyDy() const { return m_Target.getY() - m_Start.getY(); }
    /// A click through a corridor: its fields, from the start to the clicked field.
    std::vector<worldmap::TWorldMapCoordinate> corridor() const
    {
        std::vector<worldmap::TWorldMapCoordinate> fields{m_Start};
        const qint32 sign = m_Target.getX() > m_Start.getX() ? 1 : -1;
        while (fields.back() != m_Target) {
            const qint32 walked = static_cast<qint32>(fields.size()) - 1;
            const bool diagonally = walked >= m_StraightBefore && walked < m_StraightBefore + m_DiagonalFields;
            fields.push_back({fields.back().getX() + sign, fields.back().getY() + (diagonally ? m_DiagonalDy : 0), 7});
        }
        return fields;
    }
    /// The delay each way the line has this long after the first click.
    qint64 delayAfter(qint64 SinceClick) const
    {
        const qint64 since = SinceClick - m_EventAfter;
        if (since < 0 || (m_Line != EGridLine::StepChange && m_Line != EGridLine::Ramp)) {
            return m_DelayEachWay;
        }
        if (m_Line == EGridLine::StepChange) {
            return m_DelayEachWay + m_Change;
        }
        return std::clamp<qint64>(m_DelayEachWay + m_Change * since / 1000, 0, MaxDelay);
    }
    /// How far the delay each way has fallen below the one the walk began with, this long after the
    /// first click.
    qint64 fallAfter(qint64 SinceClick) const { return std::max<qint64>(m_DelayEachWay - delayAfter(SinceClick), 0); }

    /// How much of a step is left for a stretch to reach the world in, after the last step queued
    /// there began and before the world is due for the next: a step, less the spread of the
    /// world's lateness and the line's jitter both ways, which the walk cannot know ahead. It
    /// reckons when the world took its last step from a move that the jitter may have held up on
    /// the way back, and its stretch may be held up as long on the way there: to keep the joins
    /// of a steady jittery line at the pace, it must aim that much early. A fall of the delay
    /// larger than what is left may bring a stretch sent just before the walk could hear of it in
    /// ahead of the last step queued, whatever the walk does.
    qint64 windowForAStretch() const { return StepMs - latenessSpread() - 2 * jitterEachWay(); }
    /// By how much the world's lateness varies from step to step.
    qint64 latenessSpread() const { return m_World == EGridWorld::Late5 ? 0 : 50; }
    /// The beat the world takes its steps on, where it keeps one.
    qint64 worldTick() const { return m_World == EGridWorld::OnTicks ? 50 : 0; }
    /// The first time from At on that a world stepping on a beat of Tick (none where 0) takes a
    /// step that came then.
    static qint64 atTheBeat(qint64 At, qint64 Tick) { return Tick > 0 ? (At + Tick - 1) / Tick * Tick : At; }
    qint64 jitterEachWay() const { return m_World == EGridWorld::LateAtRandomJittery ? 40 : 0; }
    /// The band of ground across the way: its first and last column, least first.
    std::pair<qint32, qint32> bandColumns() const
    {
        const qint32 sign = m_Target.getX() > m_Start.getX() ? 1 : -1;
        const qint32 first = m_Start.getX() + sign * (m_BandAfter + 1);
        const qint32 last = first + sign * (m_BandWidth - 1);
        return {std::min(first, last), std::max(first, last)};
    }
    /// The waypoints of the ground on the column: the usual ground's, but in the class's band.
    quint16 groundWaypointsAt(qint32 X) const
    {
        const auto [first, last] = bandColumns();
        return m_Line == EGridLine::Ground && X >= first && X <= last ? static_cast<quint16>(m_Change) : UsualGround;
    }

    static constexpr qint64 StepMs = 300;
    static constexpr qint64 MaxDelay = 280;
    /// The ground of the worlds: StepMs a step at the player's speed.
    static constexpr quint16 UsualGround = 150;
};

inline std::string describe(const TGridWalkCase &Case)
{
    const auto field = [](const worldmap::TWorldMapCoordinate &Field) {
        return std::to_string(Field.getX()) + "," + std::to_string(Field.getY());
    };
    std::ostringstream text;
    text << "seed " << Case.m_Seed << ": " << nameOf(Case.m_Walk) << " from " << field(Case.m_Start);
    if (Case.m_Walk == EGridWalk::HeldKey && !Case.isLetGoAsTheStepGoes()) {
        text << " towards " << field(Case.m_Target) << " held " << Case.m_HoldMs << " ms";
    } else if (Case.m_Walk == EGridWalk::HeldKey || Case.m_Walk == EGridWalk::TurnThenKey) {
        text << " towards " << field(Case.m_Target);
        if (Case.m_Walk == EGridWalk::TurnThenKey) {
            text << ", the turn modifier let go after " << Case.m_TurnFor << " ms";
        }
        if (Case.m_LetGoTogetherAfter) {
            text << ", the key " << *Case.m_LetGoTogetherAfter << " ms after it";
        } else {
            text << ", let go " << Case.m_ChangeAfter << " ms into drawn step " << Case.m_ChangeAtStep;
        }
    } else if (Case.m_Walk == EGridWalk::KeysInTurn) {
        static const char *const ways[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        text << ", keys";
        for (const TGridWalkCase::TKeyPress &press : Case.m_Presses) {
            text << " " << ways[press.m_Direction] << " at +" << press.m_At;
            if (press.m_LetGoBefore) {
                text << " (the key before let go " << *press.m_LetGoBefore << " ms before)";
            }
        }
        text << ", the last let go after " << Case.m_HoldMs << " ms";
    } else {
        text << " to " << field(Case.m_Target);
    }
    if (Case.m_ReadLateMs > 0) {
        text << ", the release read " << Case.m_ReadLateMs << " ms late";
    }
    if (Case.m_KeyboardBehindMs > 0) {
        text << ", the keyboard telling of it " << Case.m_KeyboardBehindMs << " ms late";
    }
    if (Case.m_Walk == EGridWalk::SecondClick) {
        text << ", then at +" << Case.m_SecondClickAfter << " ms on the field drawn " << Case.m_SecondDx << ","
             << Case.m_SecondDy << " away";
    }
    if (Case.m_Line == EGridLine::ChangeOfMind) {
        text << ", then " << Case.m_ChangeAfter << " ms into drawn step " << Case.m_ChangeAtStep;
        if (Case.m_Walk == EGridWalk::ClickBack) {
            text << " on the field " << Case.m_ChangeFields << " behind";
        } else if (Case.m_Walk == EGridWalk::ClickAside) {
            text << " on the field 2 " << (Case.m_ChangeFields > 0 ? "right" : "left") << " of the way";
        } else {
            text << " on it";
        }
    }
    text << "; world " << nameOf(Case.m_World) << ", a stop answered with "
         << (Case.m_SnapBackOnStop ? "a snap back" : "silence") << "; " << Case.m_DelayEachWay
         << " ms each way after " << Case.m_IdleMs << " ms standing";
    const std::string at = " at " + std::string(Case.m_EventAfter >= 0 ? "+" : "") + std::to_string(Case.m_EventAfter) +
                           " ms";
    switch (Case.m_Line) {
    case EGridLine::Steady:
    case EGridLine::ChangeOfMind:
        break;
    case EGridLine::StepChange:
        text << ", " << (Case.m_Change < 0 ? "falling " : "rising ") << std::abs(Case.m_Change) << " ms" << at;
        break;
    case EGridLine::Ramp:
        text << ", " << (Case.m_Change < 0 ? "falling " : "rising ") << std::abs(Case.m_Change) << " ms a second from"
             << at.substr(3);
        break;
    case EGridLine::Stall:
        text << ", " << nameOf(Case.m_Stall) << " stalled " << Case.m_Change << " ms" << at;
        break;
    case EGridLine::HeldUp:
        text << ", the client held up " << Case.m_Change << " ms" << at;
        break;
    case EGridLine::Speed:
        text << ", the player's speed x" << Case.m_Change / 100.0 << at;
        break;
    case EGridLine::Ground:
        text << ", ground of " << Case.m_Change << " waypoints " << Case.m_BandWidth << " fields wide after "
             << Case.m_BandAfter << " fields of the way";
        break;
    case EGridLine::Creature:
        if (Case.m_Walk == EGridWalk::HeldKey) {
            text << ", a person " << Case.m_PersonAhead << " fields ahead";
        } else {
            text << ", a creature on " << (Case.m_OnTheTarget ? "the clicked field" : "the world's next field");
        }
        text << at << (Case.m_Change > 0 ? " for " + std::to_string(Case.m_Change) + " ms" : " for good");
        if (Case.m_SecondCreatureAfter > 0) {
            text << ", another on the world's next field " << Case.m_SecondCreatureAfter << " ms later";
        }
        break;
    case EGridLine::BusyWorld:
        text << ", ping answers held 300-800 ms for " << Case.m_Change << " ms" << at;
        break;
    case EGridLine::Refusal:
        if (Case.m_Refusal == EGridRefusal::WorldCancels) {
            text << ", the world refuses its next step" << at << " and cancels the walk";
        } else {
            text << ", a creature onto the world's next field as it steps" << at << ", standing there " << Case.m_Change
                 << " ms";
        }
        break;
    case EGridLine::SlowFrames:
        text << ", 10 to 15 frames a second";
        break;
    case EGridLine::LatePings:
        break;
    case EGridLine::CancelsInFlight:
        text << ", the world cancels its walk from" << at.substr(3) << ", " << Case.m_ChangeAfter
             << " ms after it sees the next stretch on its way";
        break;
    case EGridLine::RefusedOnAField:
        if (Case.m_Walk == EGridWalk::HeldKey) {
            text << ", a person " << Case.m_PersonAhead << " fields ahead for good";
        } else {
            text << ", every step refused from" << at.substr(3);
        }
        break;
    case EGridLine::Diagonal:
        if (Case.m_Walk != EGridWalk::HeldKey) {
            text << ", through a corridor " << Case.m_StraightBefore << " fields straight, " << Case.m_DiagonalFields
                 << " diagonally, the rest straight";
        }
        break;
    case EGridLine::IgnoredSteps:
        text << ", the world ignores every step from" << at.substr(3);
        break;
    case EGridLine::KeysLetGo:
        text << ", " << Case.m_PaceMs << " ms a step";
        break;
    case EGridLine::SnapBacksAtOnePlace:
        text << (Case.m_SnapBacks.isKeyWalk() ? "" : at) << Case.m_SnapBacks.describe();
        break;
    case EGridLine::KeyAsTheWalkGoesRound:
        text << ", a creature onto the world's next field as it steps" << at << ", standing there " << Case.m_Change
             << " ms; an arrow across the way pressed " << Case.m_ChangeAfter
             << " ms after the client hears of the refusal, held " << Case.m_HoldMs << " ms";
        break;
    }
    if (Case.m_PingsLate) {
        text << ", every ping answered 50-300 ms late";
    }
    return text.str();
}

/// The keys of a walk of the class whose keys are let go, drawn with Uniform(From, To): the pace,
/// the line, the presses and when the keys are let go.
template <typename TUniform>
void drawKeysLetGo(TGridWalkCase &Walk, quint32 Round, TUniform &Uniform)
{
    // The world's speed for the player, and the time a step takes at it on the usual ground.
    static constexpr std::pair<quint16, qint64> paces[] = {{600, 150}, {400, 200}, {300, 250}, {220, 300},
                                                           {180, 400}, {120, 500}, {100, 600}};
    const auto [speed, pace] = paces[(Round / 2) % std::size(paces)];
    Walk.m_Speed = speed;
    Walk.m_PaceMs = pace;
    Walk.m_DelayEachWay = Uniform(0, 250);
    Walk.m_EventAfter = 0;
    const qint32 sign = Walk.m_Target.getX() > Walk.m_Start.getX() ? 1 : -1;
    const int way = sign > 0 ? 2 : 6;
    switch (Walk.m_Walk) {
    case EGridWalk::KeysInTurn: {
        // Across the way towards the middle of the map, so that the walk stays on it.
        Walk.m_Start = {Walk.m_Start.getX(), static_cast<qint32>(Uniform(94, 105)), 7};
        Walk.m_Target = {Walk.m_Start.getX() + sign, Walk.m_Start.getY(), 7};
        const int across = Walk.m_Start.getY() < 100 ? 4 : 0;
        const int presses = static_cast<int>(Uniform(2, 5));
        qint64 at = 0;
        for (int press = 0; press < presses; ++press) {
            std::optional<qint64> letGoBefore;
            if (press > 0) {
                at += Uniform(80, 900);
                if (Uniform(0, 1) == 0) {
                    letGoBefore = Uniform(0, 120);
                }
            }
            Walk.m_Presses.push_back({press % 2 == 0 ? way : across, at, letGoBefore});
        }
        Walk.m_HoldMs = at + Uniform(80, 1500);
        break;
    }
    case EGridWalk::TurnThenKey:
        Walk.m_TurnFor = Uniform(100, 700);
        if (Uniform(0, 2) == 0) {
            // A macro, or a tool typing the chord: the modifier and the arrow let go in one go.
            Walk.m_LetGoTogetherAfter = Uniform(0, 5);
            break;
        }
        [[fallthrough]];
    default:
        // A press let go within the keyboard's delay among them.
        Walk.m_ChangeAtStep = static_cast<int>(Uniform(1, 12));
        Walk.m_ChangeAfter = Uniform(0, pace - 1);
        break;
    }
    // Half of the releases come to a client busy for a frame or a few.
    if (Uniform(0, 1) == 1) {
        Walk.m_ReadLateMs = Uniform(5, 80);
    }
}

/// Draws the walk of the given seed: the kind of walk, the answer to a stop and the class's event
/// come round in turn, the figures and moments at random. The classes of the line draw their
/// figures in the same order as ever, so that a seed names the same walk as before.
inline TGridWalkCase drawGridWalk(EGridLine Line, EGridWorld World, quint32 Seed)
{
    std::mt19937 random(Seed);
    const auto uniform = [&random](qint64 From, qint64 To) {
        return std::uniform_int_distribution<qint64>(From, To)(random);
    };
    TGridWalkCase walk;
    walk.m_Line = Line;
    walk.m_World = World;
    walk.m_Seed = Seed;
    const bool changeOfMind = Line == EGridLine::ChangeOfMind;
    const bool diagonal = Line == EGridLine::Diagonal;
    const bool keysLetGo = Line == EGridLine::KeysLetGo;
    const bool refusedOnAField = Line == EGridLine::RefusedOnAField;
    const bool keyAsTheWalkGoesRound = Line == EGridLine::KeyAsTheWalkGoesRound;
    const bool cancelsInFlight = Line == EGridLine::CancelsInFlight;
    const bool snapBacksAtOnePlace = Line == EGridLine::SnapBacksAtOnePlace;
    static constexpr EGridWalk keyWalks[] = {EGridWalk::HeldKey, EGridWalk::KeysInTurn, EGridWalk::TurnThenKey};
    walk.m_Walk = changeOfMind ? static_cast<EGridWalk>(static_cast<int>(EGridWalk::ClickBack) + Seed % 3)
                  : diagonal   ? (Seed % 2 == 0 ? EGridWalk::HeldKey : EGridWalk::Click16)
                  : keysLetGo  ? keyWalks[Seed % 3]
                  : refusedOnAField ? (Seed % 3 == 2 ? EGridWalk::HeldKey : static_cast<EGridWalk>(Seed % 2))
                  : keyAsTheWalkGoesRound ? EGridWalk::Click16
                  : cancelsInFlight ? static_cast<EGridWalk>(Seed % 2)
                  : snapBacksAtOnePlace ? (Seed % 3 == 0 ? static_cast<EGridWalk>((Seed / 3) % 2) : EGridWalk::HeldKey)
                               : static_cast<EGridWalk>(Seed % 4);
    // The kind of walk, then the answer to a stop, then the class's own choices come round.
    const quint32 round = changeOfMind || keysLetGo || refusedOnAField || snapBacksAtOnePlace ? Seed / 3
                          : diagonal || cancelsInFlight                ? Seed / 2
                                                                       : Seed / 4;
    walk.m_SnapBackOnStop = round % 2 == 0;
    walk.m_IdleMs = uniform(1000, 2500);
    walk.m_DelayEachWay = uniform(0, TGridWalkCase::MaxDelay);
    const qint32 sign = uniform(0, 1) == 0 ? 1 : -1;
    // The player stands inside the map's 50 x 20 fields (80..129, 90..109) with room for the walk.
    const qint32 dy = static_cast<qint32>(uniform(-3, 3));
    qint64 walkMs = 0;
    qint32 fields = 0;
    switch (walk.m_Walk) {
    case EGridWalk::Click16:
    case EGridWalk::SecondClick:
    case EGridWalk::ClickBack:
    case EGridWalk::ClickAside:
    case EGridWalk::ClickOntoTheDrawnField: {
        const qint32 dx = sign * (16 - std::abs(dy));
        walk.m_Start = {static_cast<qint32>(104 - 8 * sign + uniform(-4, 4)), static_cast<qint32>(uniform(96, 103)), 7};
        walk.m_Target = {walk.m_Start.getX() + dx, walk.m_Start.getY() + dy, 7};
        fields = 16;
        break;
    }
    case EGridWalk::Click40: {
        const qint32 dx = sign * (40 - std::abs(dy));
        walk.m_Start = {static_cast<qint32>(sign > 0 ? uniform(82, 127 - std::abs(dx)) : uniform(82 + std::abs(dx), 127)),
                        static_cast<qint32>(uniform(96, 103)), 7};
        walk.m_Target = {walk.m_Start.getX() + dx, walk.m_Start.getY() + dy, 7};
        fields = 40;
        break;
    }
    case EGridWalk::HeldKey:
    case EGridWalk::KeysInTurn:
    case EGridWalk::TurnThenKey:
        walk.m_HoldMs = uniform(1200, 5000);
        walk.m_Start = {sign > 0 ? 84 : 124, static_cast<qint32>(uniform(92, 107)), 7};
        walk.m_Target = {walk.m_Start.getX() + sign, walk.m_Start.getY(), 7};
        fields = static_cast<qint32>(walk.m_HoldMs / TGridWalkCase::StepMs);
        break;
    }
    walkMs = walk.isKeyWalk() ? walk.m_HoldMs : fields * TGridWalkCase::StepMs;
    if (walk.m_Walk == EGridWalk::SecondClick) {
        walk.m_SecondClickAfter = uniform(600, walkMs);
        walk.m_SecondDx = static_cast<qint32>(uniform(-4, 6)) * sign;
        walk.m_SecondDy = static_cast<qint32>(uniform(-3, 3));
    }
    // Any moment from a little before the walk to its end, as the line's delay makes it last.
    walk.m_EventAfter = uniform(-500, walkMs + 2 * walk.m_DelayEachWay);
    switch (Line) {
    case EGridLine::Steady:
    case EGridLine::SlowFrames:
    case EGridLine::LatePings:
        walk.m_EventAfter = 0;
        walk.m_PingsLate = Line == EGridLine::LatePings;
        break;
    case EGridLine::StepChange: {
        const qint64 size = uniform(50, 250);
        const bool fall = (Seed / 8) % 2 == 0;
        walk.m_DelayEachWay = fall ? uniform(size, TGridWalkCase::MaxDelay) : uniform(0, TGridWalkCase::MaxDelay - size);
        walk.m_Change = fall ? -size : size;
        break;
    }
    case EGridLine::Ramp: {
        const bool fall = (Seed / 8) % 2 == 0;
        walk.m_DelayEachWay = fall ? uniform(100, TGridWalkCase::MaxDelay) : uniform(0, 180);
        walk.m_Change = (fall ? -1 : 1) * uniform(10, 50);
        walk.m_EventAfter = uniform(-2000, walkMs / 2);
        break;
    }
    case EGridLine::Stall:
        walk.m_Change = uniform(700, 3000);
        walk.m_Stall = static_cast<EGridStall>(uniform(0, 2));
        if (walk.m_Walk == EGridWalk::SecondClick) {
            // Stalls around the change of mind, where they cost most.
            walk.m_EventAfter = walk.m_SecondClickAfter + uniform(-400, 300);
        }
        break;
    case EGridLine::HeldUp:
        walk.m_Change = uniform(100, 700);
        break;
    case EGridLine::Speed: {
        // Hastes of 1.3 and 2, and slowed to 0.7, 0.5 and 0.3 of the player's speed.
        static constexpr qint64 factors[] = {130, 200, 70, 50, 30};
        walk.m_Change = factors[(round / 2) % 5];
        break;
    }
    case EGridLine::Ground: {
        // Ground of 150 waypoints takes the player's step time; these take from half of it to twice.
        static constexpr qint64 waypoints[] = {75, 100, 200, 250, 300};
        walk.m_Change = waypoints[(round / 2) % 5];
        walk.m_BandAfter = static_cast<qint32>(uniform(0, fields - 1));
        walk.m_BandWidth = static_cast<qint32>(uniform(1, 8));
        walk.m_EventAfter = 0;
        break;
    }
    case EGridLine::Creature:
        walk.m_Change = (round / 2) % 2 == 0 ? 0 : uniform(300, 3000);
        if (walk.m_Walk == EGridWalk::HeldKey) {
            walk.m_PersonAhead = static_cast<qint32>(uniform(1, 8));
            walk.m_EventAfter = uniform(-500, walk.m_HoldMs);
            break;
        }
        walk.m_OnTheTarget = (round / 4) % 3 == 2;
        if ((round / 4) % 3 == 1) {
            walk.m_SecondCreatureAfter = uniform(300, 2500);
        }
        // Where the world has steps to refuse: from its first step to its last.
        if (!walk.m_OnTheTarget) {
            walk.m_EventAfter = uniform(0, walkMs);
        }
        break;
    case EGridLine::BusyWorld:
        walk.m_DelayEachWay = uniform(50, 250);
        walk.m_Change = uniform(2000, 6000);
        break;
    case EGridLine::Refusal: {
        walk.m_Refusal = static_cast<EGridRefusal>((round / 2) % 3);
        // The creature stands from the world's step before until after the world's next try,
        // however late its clock makes that, and leaves within a round trip of it, or later.
        const qint64 untilTheTry = TGridWalkCase::StepMs + walk.latenessSpread() + 5;
        walk.m_Change = walk.m_Refusal == EGridRefusal::LeavesWithinARoundTrip
                            ? untilTheTry + uniform(0, 2 * (walk.m_DelayEachWay + walk.jitterEachWay()))
                        : walk.m_Refusal == EGridRefusal::StepsAsideLater ? untilTheTry + uniform(300, 1500)
                                                                            : 0;
        walk.m_EventAfter = uniform(0, walkMs);
        break;
    }
    case EGridLine::ChangeOfMind:
        walk.m_DelayEachWay = uniform(0, 250);
        walk.m_EventAfter = 0;
        walk.m_ChangeAtStep = static_cast<int>(uniform(1, fields));
        walk.m_ChangeAfter = uniform(0, TGridWalkCase::StepMs - 1);
        walk.m_ChangeFields = walk.m_Walk == EGridWalk::ClickBack   ? static_cast<qint32>(uniform(1, 3))
                              : walk.m_Walk == EGridWalk::ClickAside ? (uniform(0, 1) == 0 ? 2 : -2)
                                                                      : 0;
        break;
    case EGridLine::Diagonal: {
        walk.m_EventAfter = 0;
        const qint32 wayY = uniform(0, 1) == 0 ? 1 : -1;
        if (walk.m_Walk == EGridWalk::HeldKey) {
            walk.m_Target = {walk.m_Target.getX(), walk.m_Start.getY() + wayY, 7};
            break;
        }
        walk.m_StraightBefore = static_cast<qint32>(uniform(0, 4));
        walk.m_DiagonalFields = static_cast<qint32>(uniform(3, 6));
        walk.m_DiagonalDy = wayY;
        walk.m_Target = {walk.m_Start.getX() +
                             sign * (walk.m_StraightBefore + walk.m_DiagonalFields + static_cast<qint32>(uniform(0, 4))),
                         walk.m_Start.getY() + wayY * walk.m_DiagonalFields, 7};
        break;
    }
    case EGridLine::IgnoredSteps:
        // From before the walk to its middle: at its start, as on a world that takes no step at
        // all, or with steps queued there.
        walk.m_EventAfter = uniform(-500, walkMs / 2);
        break;
    case EGridLine::KeysLetGo:
        drawKeysLetGo(walk, round, uniform);
        break;
    case EGridLine::CancelsInFlight:
        // From the world's first step to the middle of the walk, at any moment of a step.
        walk.m_EventAfter = uniform(0, walkMs / 2);
        walk.m_ChangeAfter = uniform(0, TGridWalkCase::StepMs - 1);
        break;
    case EGridLine::RefusedOnAField:
        if (walk.m_Walk == EGridWalk::HeldKey) {
            walk.m_PersonAhead = static_cast<qint32>(uniform(1, 4));
            walk.m_EventAfter = uniform(-500, 1000);
            break;
        }
        // From the world's first step to the middle of the walk: the next stretch on its way, or not.
        walk.m_EventAfter = uniform(0, walkMs / 2);
        break;
    case EGridLine::SnapBacksAtOnePlace: {
        using EKind = TSnapBacksAtOnePlace::EKind;
        const EKind kind = static_cast<EKind>(Seed % 3);
        // A click-walk's world begins to refuse from its first step to the middle of the walk.
        walk.m_EventAfter = uniform(0, walkMs / 2);
        walk.m_SnapBacks = TSnapBacksAtOnePlace::draw(kind, walkMs, 2 * walk.m_DelayEachWay, uniform);
        if (kind == EKind::KeyIntoAPersonWhoLetsThrough) {
            // Let go once the person has let the key through; this only should they never.
            walk.m_HoldMs = 20000;
        }
        break;
    }
    case EGridLine::KeyAsTheWalkGoesRound: {
        walk.m_DelayEachWay = uniform(50, 250);
        walk.m_Refusal = EGridRefusal::StepsAsideLater;
        walk.m_Change = TGridWalkCase::StepMs + walk.latenessSpread() + 5 + uniform(300, 1500);
        // In the first half of the way, so that the way round has fields left to walk.
        walk.m_EventAfter = uniform(0, walkMs / 2);
        walk.m_ChangeAfter = uniform(0, 4 * (walk.m_DelayEachWay + walk.jitterEachWay()));
        walk.m_HoldMs = uniform(20, 220);
        // Across the way, north or south.
        walk.m_KeyDirection = uniform(0, 1) == 0 ? 0 : 4;
        break;
    }
    }
    if (walk.m_ReadLateMs > 0) {
        // Drawn apart from the rest, so that a seed still names the walk it named before.
        std::mt19937 behind(Seed ^ 0x9e3779b9u);
        if (std::uniform_int_distribution<int>(0, 1)(behind) == 1) {
            walk.m_KeyboardBehindMs = std::uniform_int_distribution<qint64>(1, 17)(behind);
        }
    }
    return walk;
}

} // namespace velmo::input::test
