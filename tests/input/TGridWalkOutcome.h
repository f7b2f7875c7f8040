#pragma once
#include <array>
#include <cstddef>
#include <string>

namespace velmo::input::test {

/// What every walk of the grid must keep.
enum EGridInvariant
{
    /// The world ends on the field clicked last, or next to it where a creature stood on it or the
    /// world refused the step onto it; a held key ends on the field drawn as it was let go, or on
    /// the one after it, which a repeat may have asked for just before, or before it where a person
    /// stood on it or the world refused that step.
    EndsOnTheTarget,
    /// Once the world stops, the character is drawn where the world has it, on that field alone.
    DrawnWhereTheWorldIs,
    /// The world never steps off the field clicked last once on it, but for steps that a stop sent
    /// at the click could not have reached the world in time to drop, had the world taken them at
    /// its least lateness (how much later its timer makes a step is chance, which no walk can know
    /// ahead); a held key's walk never goes beyond the field after the one drawn as it was let go.
    NoStepPast,
    /// The world takes no step from one field to another twice, but after a creature came onto
    /// the way in between.
    NoStepTwice,
    /// No stop but for a change of mind, and one at the most for each.
    OneStopPerChangeOfMind,
    /// On a steady line, and on one whose delay falls by no more than a stretch's window at the
    /// world, where the world changes the speed, lays other ground or is busy, the machine slow
    /// or the player changes their mind: no step the character is drawn taking is taken back,
    /// drawn back from a field the world never stood on (but at once, within a few frames of a
    /// change of mind, towards its field); nor is a drawing turned back so in vain, the world
    /// stepping onto the field turned back from before it read the stop, as it would have however
    /// late its timer had made that step.
    NoStepTakenBack,
    /// Every step of a click-walk or a held key follows the one before within 1.15 times the
    /// walk's median step, less what the world's step took beyond the player's usual one; where
    /// the delay fell, later by at most the fall; a rising ramp's later by what it rose since the
    /// walk could measure it; a rise's own join, a stall's or a hold-up's up to a round trip after
    /// its end, a haste's up to a round trip after it, are theirs. A held key walks from the press until the release at the world's
    /// pace. Not judged where a fall is larger than a stretch's window, where a creature stands
    /// on the way, nor where the player changes their mind.
    JoinsAtThePace,
    /// A held key's world steps only the key's way. After a change of mind every step the world
    /// takes once a stop sent at the click could have reached it brings it nearer the new field
    /// (not judged where creatures stand on the way); where the world refuses a step, every step
    /// brings it nearer the field clicked, but on a way sent while the client's map showed a
    /// creature standing on the way.
    NoDetour,
    /// The character is drawn stepping at the world's pace: the median of the steps drawn from a
    /// field the world stood on to the next within 1.15 times, either way, the median of the times
    /// the world stood on the first (from below, less the lateness the world added where the
    /// drawing left the field before it could hear of it); over the steps the world took at another speed or on other
    /// ground where there are a few, drawn once the client could know the speed (click-walks and
    /// held keys, where the line and the player leave the pace to the walk).
    DrawnAtThePace,
    /// Where the world leaves every step untaken, the walk gives each ask up after a few tries
    /// from the field the world stands on: no more than ten messages with steps an ask (five
    /// tries, each a stretch and the next sent ahead of the drawing) once the world went silent,
    /// and then nothing more.
    GivesUpOnStepsNeverTaken,
    /// Once the last key held is let go, no step goes out: the world walks no more than the steps
    /// already on their way; but for the one step of a key pressed that had none go out yet,
    /// which it walks however short the press.
    NothingSentAfterTheKeyUp,
    /// From the second step drawn on, and once the client could know of a change of the player's
    /// speed, each step is drawn within a slack of a one-way trip before or after the world began
    /// it, at the longest delay the line has, and the character stands no longer than the slack
    /// meanwhile, but as long as the world stood a one-way trip before, or until the news of the
    /// world's step onto its field came, or from the news of a snap back, which may be a refusal
    /// or a cancel, until the news of the world's next step. The slack: the world's lateness, the
    /// line's jitter both ways and three of the client's frames at its slowest. Not judged while
    /// the world keeps no pace to follow (a stall, the client held up, a rise of the delay, refused
    /// or ignored steps, and a round trip and two steps about them), nor where the player changes
    /// their mind or presses two keys in turn.
    DrawnInPhase,
    /// Every fifth step the world refuses from one field, between two of its steps, ends the walk
    /// with a cancel, sent as the news of that refusal comes, and no other refusal does (but where the
    /// world leaves steps untaken, which count as refused).
    CancelAtTheFifthRefusal,
    /// A press shorter than the keyboard's delay while a click-walk goes round a creature sends one
    /// step, and the world ends a step of the key's way from a field it stood on once the key went
    /// down; none where the key's field is one a creature stands on, the world ending where it stood.
    OneStepAPress,
    /// Where the world refused a click-walk's step whose message it read while it stood, it stands
    /// no longer than the way round, sent as the news of the refusal comes, takes to reach it, or
    /// than its own wait to try again, as late as its steps come (TGridStandsAfterRefusals).
    WalksRoundAsTheNewsComes,
    InvariantCount,
};

inline const char *nameOf(EGridInvariant Invariant)
{
    static const char *const names[] = {"ends on the target",  "drawn where the world is", "no step past",
                                        "no step twice",       "one stop per change",      "no step taken back",
                                        "joins at the pace",   "no detour",                "drawn at the pace",
                                        "gives up",            "nothing sent after the key-up",
                                        "drawn in phase", "cancel at the fifth refusal", "one step a press",
                                        "walks round at once"};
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
