#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace velmo::input::test {

/// What every walk of the grid must keep.
enum EGridInvariant
{
    /// The world ends on the field clicked last; a held key ends on the field drawn as it was let go,
    /// or on the one after it, which a repeat may have asked for just before.
    EndsOnTheTarget,
    /// Once the world stops, the character is drawn where the world has it, on that field alone.
    DrawnWhereTheWorldIs,
    /// The world never steps off the field clicked last once on it, but for steps that a stop sent
    /// at the click could not have reached the world in time to drop; a held key's walk never goes
    /// beyond the field after the one drawn as it was let go.
    NoStepPast,
    /// The world takes no step from one field to another twice.
    NoStepTwice,
    /// No stop but for a change of mind, and one at the most for each.
    OneStopPerChangeOfMind,
    /// On a steady line, and on one whose delay falls by no more than a stretch's window at the
    /// world: no step the character is drawn taking is taken back, drawn back from a field the
    /// world never stood on (but towards the field of a change of mind).
    NoStepTakenBack,
    /// Every step of a click-walk or a held key follows the one before within 1.15 times the
    /// walk's median step; where the delay fell, later by at most the fall; a rising ramp's later
    /// by what it rose since the walk could measure it; a rise's own join, a stall's or a
    /// hold-up's up to a round trip after its end, are theirs. A held key walks from the press until the release at the
    /// world's pace. Not judged where a fall is larger than a stretch's window, nor where the
    /// player changes their mind.
    JoinsAtThePace,
    InvariantCount,
};

inline const char *nameOf(EGridInvariant Invariant)
{
    static const char *const names[] = {"ends on the target",     "drawn where the world is", "no step past",
                                        "no step twice",          "one stop per change",      "no step taken back",
                                        "joins at the pace"};
    return names[Invariant];
}

/// How one walk of the grid went.
struct TGridWalkOutcome
{
    /// Which invariants the walk's line lets it be held to.
    std::array<bool, InvariantCount> m_Judged{};
    /// What went wrong, for each invariant broken.
    std::array<std::string, InvariantCount> m_Faults{};
    /// The largest gap between two steps of the world over the walk's median step (click-walks and
    /// held keys; 0 for the others).
    double m_LargestJoin = 0;
    int m_StepsTakenBack = 0;
    int m_Stops = 0;

    bool isBroken(EGridInvariant Invariant) const { return m_Judged[Invariant] && !m_Faults[Invariant].empty(); }
    bool isBroken() const
    {
        for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
            if (isBroken(static_cast<EGridInvariant>(invariant))) {
                return true;
            }
        }
        return false;
    }
};

} // namespace velmo::input::test
