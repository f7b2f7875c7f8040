#pragma once
#include <algorithm>
#include <limits>
#include <string>
#include <utility>
#include <vector>
#include <QtGlobal>
#include "worldmap/TWorldMapCoordinate.h"
#include "TGridWalkRecord.h"

namespace velmo::input::test {

/// The figures of a walk of the class whose world snaps the player back again and again at one
/// place: it refuses steps there, a person's or for reasons of its own, and cancels its walk, each
/// snap back counting toward the fifth at that place as the client counts them.
struct TSnapBacksAtOnePlace
{
    /// What the player walks into.
    enum class EKind
    {
        /// A click-walk; at the class's moment the world stands on its field and refuses every
        /// step from there for m_RefusingMs, and cancels its walk there meanwhile, as soon as it has
        /// one from each moment of m_CancelsAfter on; then it lets the walk through.
        ClickRefusedAndCancelled,
        /// A held key while the world cancels its walk, at any moment of the hold that it has one.
        KeyWhileTheWorldCancels,
        /// A held key into a person m_PersonAhead fields ahead, who refuses m_Refusals tries and
        /// steps aside m_LeavesAfterMs after the last of them; the key is let go m_HeldAfterMs
        /// after that. The world may cancel its walk too.
        KeyIntoAPersonWhoLetsThrough,
    };
    EKind m_Kind = EKind::ClickRefusedAndCancelled;
    qint64 m_RefusingMs = 0;
    /// When the world cancels the walk it has, or the first it has after, counted from the class's
    /// moment (a click-walk's) or from the key's press.
    std::vector<qint64> m_CancelsAfter;
    qint32 m_PersonAhead = 0;
    int m_Refusals = 0;
    qint64 m_LeavesAfterMs = 0;
    qint64 m_HeldAfterMs = 0;

    bool isKeyWalk() const { return m_Kind != EKind::ClickRefusedAndCancelled; }

    /// Draws the figures of a walk of the kind, the walk's own (its way, its hold) drawn already,
    /// with Uniform(From, To); a round trip of the walk's line is RoundTripMs at the least.
    template <typename TUniform>
    static TSnapBacksAtOnePlace draw(EKind Kind, qint64 WalkMs, qint64 RoundTripMs, TUniform &Uniform)
    {
        TSnapBacksAtOnePlace snapBacks;
        snapBacks.m_Kind = Kind;
        const auto cancels = [&](qint64 Within, int AtMost) {
            const int count = static_cast<int>(Uniform(Kind == EKind::KeyIntoAPersonWhoLetsThrough ? 0 : 1, AtMost));
            for (int cancel = 0; cancel < count; ++cancel) {
                snapBacks.m_CancelsAfter.push_back(Uniform(0, Within));
            }
            std::sort(snapBacks.m_CancelsAfter.begin(), snapBacks.m_CancelsAfter.end());
        };
        switch (Kind) {
        case EKind::ClickRefusedAndCancelled:
            // Long enough for a few tries, each a round trip, and for the fifth snap back there.
            snapBacks.m_RefusingMs = Uniform(600, 2 * RoundTripMs + 3000);
            cancels(snapBacks.m_RefusingMs, 4);
            break;
        case EKind::KeyWhileTheWorldCancels:
            cancels(WalkMs + RoundTripMs / 2, 3);
            break;
        case EKind::KeyIntoAPersonWhoLetsThrough:
            snapBacks.m_PersonAhead = static_cast<qint32>(Uniform(1, 4));
            snapBacks.m_Refusals = static_cast<int>(Uniform(3, 7));
            snapBacks.m_LeavesAfterMs = Uniform(0, RoundTripMs + 300);
            snapBacks.m_HeldAfterMs = Uniform(300, 3000);
            cancels(WalkMs, 2);
            break;
        }
        return snapBacks;
    }

    std::string describe() const
    {
        std::string text;
        switch (m_Kind) {
        case EKind::ClickRefusedAndCancelled:
            text = ", every step refused from the world's field for " + std::to_string(m_RefusingMs) + " ms";
            break;
        case EKind::KeyWhileTheWorldCancels:
            break;
        case EKind::KeyIntoAPersonWhoLetsThrough:
            text = ", a person " + std::to_string(m_PersonAhead) + " fields ahead who refuses " +
                   std::to_string(m_Refusals) + " tries and steps aside " + std::to_string(m_LeavesAfterMs) +
                   " ms after the last, the key held " + std::to_string(m_HeldAfterMs) + " ms more";
            break;
        }
        if (!m_CancelsAfter.empty()) {
            text += ", the world cancels its walk at +";
            for (std::size_t cancel = 0; cancel < m_CancelsAfter.size(); ++cancel) {
                text += (cancel > 0 ? ", +" : "") + std::to_string(m_CancelsAfter[cancel]);
            }
            text += " ms";
        }
        return text;
    }
};

/// What a walk of the class is held to beyond the grid's usual verdict: a drawn step is taken back
/// only off a field the world did not walk onto with a step on its way then; and the drawing is in
/// phase but for a round trip and two steps about each snap back.
class TSnapBacksAtOnePlaceVerdict
{
public:
    explicit TSnapBacksAtOnePlaceVerdict(const TGridWalkRecord &Record) : m_Record(Record) {}

    /// The character drawn back onto the field it came from while the world had it, or was to have
    /// it, on the field drawn back from: the world had walked there, or walked there afterwards by a
    /// step whose message had gone out before the drawing went back, and stayed until then. The
    /// message went out at the latest the line's delay before it reached the world.
    std::string takenBackInVain(qint64 DelayEachWay) const
    {
        const std::vector<TGridWorldStep> &world = m_Record.m_WorldSteps;
        for (const TGridTakeBack &back : m_Record.m_TakeBacks) {
            for (std::size_t step = 0; step < world.size(); ++step) {
                const bool stillThere = world[step].m_At >= back.m_At || step + 1 == world.size() ||
                                        world[step + 1].m_At > back.m_At;
                if (world[step].m_From == back.m_To && world[step].m_To == back.m_From &&
                    world[step].m_ArrivedAt - DelayEachWay < back.m_At && stillThere) {
                    return "drawn back from " + text(back.m_From) + " to " + text(back.m_To) + " at " +
                           std::to_string(back.m_At) + " ms, the world stepping onto it at " +
                           std::to_string(world[step].m_At) + " ms, a step that reached it at " +
                           std::to_string(world[step].m_ArrivedAt) + " ms";
                }
            }
        }
        return {};
    }
    /// Whiles of no pace to follow: about each snap back, a round trip and two steps each way
    /// (Settles); and while a person refuses until that long after they step aside and a step
    /// more, the walk begun anew from a stand whose end the world, which takes the first step
    /// after a refusal no sooner than its step's time after it, does not show.
    std::vector<std::pair<qint64, qint64>> unjudged(qint64 Settles, qint64 StepMs) const
    {
        std::vector<std::pair<qint64, qint64>> whiles;
        for (const TGridCreatureStand &person : m_Record.m_Creatures) {
            if (person.m_Until && !m_Record.m_RefusedAt.empty()) {
                whiles.push_back({m_Record.m_RefusedAt.front() - Settles, *person.m_Until + Settles + StepMs});
            }
        }
        for (const qint64 at : m_Record.m_RefusedAt) {
            whiles.push_back({at - Settles, at + Settles});
        }
        for (const qint64 at : m_Record.m_WorldCancelsAt) {
            whiles.push_back({at - Settles, at + Settles});
        }
        return whiles;
    }

private:
    static std::string text(const worldmap::TWorldMapCoordinate &Field)
    {
        return std::to_string(Field.getX()) + "," + std::to_string(Field.getY());
    }

    const TGridWalkRecord &m_Record;
};

} // namespace velmo::input::test
