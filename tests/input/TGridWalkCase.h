#pragma once
#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <QtGlobal>
#include "worldmap/TWorldMapCoordinate.h"

namespace velmo::input::test {

/// What happens to the line during a walk of the grid.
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
};

/// The world's clock: its steps 5 ms late, late at random up to 50 ms, on its own 50 ms ticks, or
/// late at random up to 50 ms over a line that adds up to 40 ms to each message either way.
enum class EGridWorld
{
    Late5,
    LateAtRandom,
    OnTicks,
    LateAtRandomJittery,
};

/// What the player does.
enum class EGridWalk
{
    Click16,
    Click40,
    HeldKey,
    /// A click 16 fields away, and another click while the character is on its way.
    SecondClick,
};

enum class EGridStall
{
    Answers,
    Uplink,
    BothWays,
};

inline const char *nameOf(EGridLine Line)
{
    static const char *const names[] = {"steady", "stepChange", "ramp", "stall", "heldUp"};
    return names[static_cast<int>(Line)];
}

inline const char *nameOf(EGridWorld World)
{
    static const char *const names[] = {"late5", "lateAtRandom50", "onTicksOf50", "lateAtRandom50_jitter40"};
    return names[static_cast<int>(World)];
}

inline const char *nameOf(EGridWalk Walk)
{
    static const char *const names[] = {"click16", "click40", "heldKey", "secondClick"};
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
    /// When the line changes, stalls or the client is held up, counted from the first click.
    qint64 m_EventAfter = 0;
    /// A step change: how far the delay each way moves (below nought: a fall). A ramp: by how many
    /// milliseconds a second. A stall or a hold-up: how long it lasts.
    qint64 m_Change = 0;
    EGridStall m_Stall = EGridStall::Answers;

    bool isFall() const { return (m_Line == EGridLine::StepChange || m_Line == EGridLine::Ramp) && m_Change < 0; }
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
    qint64 jitterEachWay() const { return m_World == EGridWorld::LateAtRandomJittery ? 40 : 0; }

    static constexpr qint64 StepMs = 300;
    static constexpr qint64 MaxDelay = 280;
};

inline std::string describe(const TGridWalkCase &Case)
{
    const auto field = [](const worldmap::TWorldMapCoordinate &Field) {
        return std::to_string(Field.getX()) + "," + std::to_string(Field.getY());
    };
    std::ostringstream text;
    text << "seed " << Case.m_Seed << ": " << nameOf(Case.m_Walk) << " from " << field(Case.m_Start);
    if (Case.m_Walk == EGridWalk::HeldKey) {
        text << " towards " << field(Case.m_Target) << " held " << Case.m_HoldMs << " ms";
    } else {
        text << " to " << field(Case.m_Target);
    }
    if (Case.m_Walk == EGridWalk::SecondClick) {
        text << ", then at +" << Case.m_SecondClickAfter << " ms on the field drawn " << Case.m_SecondDx << ","
             << Case.m_SecondDy << " away";
    }
    text << "; world " << nameOf(Case.m_World) << ", a stop answered with "
         << (Case.m_SnapBackOnStop ? "a snap back" : "silence") << "; " << Case.m_DelayEachWay
         << " ms each way after " << Case.m_IdleMs << " ms standing";
    const std::string at = " at " + std::string(Case.m_EventAfter >= 0 ? "+" : "") + std::to_string(Case.m_EventAfter) +
                           " ms";
    switch (Case.m_Line) {
    case EGridLine::Steady:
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
    }
    return text.str();
}

/// Draws the walk of the given seed: the kind of walk, the answer to a stop and the line's change
/// come round in turn, the figures and moments at random.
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
    walk.m_Walk = static_cast<EGridWalk>(Seed % 4);
    walk.m_SnapBackOnStop = (Seed / 4) % 2 == 0;
    walk.m_IdleMs = uniform(1000, 2500);
    walk.m_DelayEachWay = uniform(0, TGridWalkCase::MaxDelay);
    const qint32 sign = uniform(0, 1) == 0 ? 1 : -1;
    // The player stands inside the map's 50 x 20 fields (80..129, 90..109) with room for the walk.
    const qint32 dy = static_cast<qint32>(uniform(-3, 3));
    qint64 walkMs = 0;
    switch (walk.m_Walk) {
    case EGridWalk::Click16:
    case EGridWalk::SecondClick: {
        const qint32 dx = sign * (16 - std::abs(dy));
        walk.m_Start = {static_cast<qint32>(104 - 8 * sign + uniform(-4, 4)), static_cast<qint32>(uniform(96, 103)), 7};
        walk.m_Target = {walk.m_Start.getX() + dx, walk.m_Start.getY() + dy, 7};
        walkMs = 16 * TGridWalkCase::StepMs;
        break;
    }
    case EGridWalk::Click40: {
        const qint32 dx = sign * (40 - std::abs(dy));
        walk.m_Start = {static_cast<qint32>(sign > 0 ? uniform(82, 127 - std::abs(dx)) : uniform(82 + std::abs(dx), 127)),
                        static_cast<qint32>(uniform(96, 103)), 7};
        walk.m_Target = {walk.m_Start.getX() + dx, walk.m_Start.getY() + dy, 7};
        walkMs = 40 * TGridWalkCase::StepMs;
        break;
    }
    case EGridWalk::HeldKey:
        walk.m_HoldMs = uniform(1200, 5000);
        walk.m_Start = {sign > 0 ? 84 : 124, static_cast<qint32>(uniform(92, 107)), 7};
        walk.m_Target = {walk.m_Start.getX() + sign, walk.m_Start.getY(), 7};
        walkMs = walk.m_HoldMs;
        break;
    }
    if (walk.m_Walk == EGridWalk::SecondClick) {
        walk.m_SecondClickAfter = uniform(600, walkMs);
        walk.m_SecondDx = static_cast<qint32>(uniform(-4, 6)) * sign;
        walk.m_SecondDy = static_cast<qint32>(uniform(-3, 3));
    }
    // Any moment from a little before the walk to its end, as the line's delay makes it last.
    walk.m_EventAfter = uniform(-500, walkMs + 2 * walk.m_DelayEachWay);
    switch (Line) {
    case EGridLine::Steady:
        walk.m_EventAfter = 0;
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
    }
    return walk;
}

} // namespace velmo::input::test
