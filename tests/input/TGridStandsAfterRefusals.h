#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <vector>
#include <QtGlobal>
#include "TGridWalkCase.h"
#include "TGridWalkRecord.h"

namespace velmo::input::test {

/// How long the world stands after each refusal of a click-walk's step whose message it read while
/// it stood: the walk's first stretch from standing, or a way sent again once a refusal was heard.
/// A world that stood had no walk to cancel: its snap back is a refusal, and the way round leaves as
/// its news comes. The world's next try, a step or a refusal, or a way it read and then dropped as
/// it cancelled its walk, comes no later than that way reaches it, or than the world is ready to
/// try again after its refusal, whichever is later, as late as its steps come: a bound of the line
/// and a frame, not of the pings. Not judged where the walk ends there (its step onto the clicked
/// field refused, the fifth refusal on one field, a cancel sent), nor where the player clicks or
/// presses a key before the world's next try, or so shortly before the refusal that the stop sent
/// reaches the world after it.
class TGridStandsAfterRefusals
{
public:
    struct TStand
    {
        qint64 m_RefusedAt;
        /// Until the world's next try.
        qint64 m_Stood;
        qint64 m_AtMost;
    };

    TGridStandsAfterRefusals(const TGridWalkCase &Case, const TGridWalkRecord &Record) : m_Case(Case), m_Record(Record)
    {
    }

    /// The stands judged.
    std::vector<TStand> stands() const
    {
        std::vector<TStand> stands;
        for (std::size_t refusal = 0; refusal < m_Record.m_RefusedAt.size(); ++refusal) {
            const qint64 refusedAt = m_Record.m_RefusedAt[refusal];
            const std::optional<qint64> nextTry = nextTryAfter(refusedAt);
            if (!isToAStandingWorld(refusal) || !nextTry ||
                isWalkChangedWithin(refusedAt - stopReachesTheWorldWithin(), *nextTry)) {
                continue;
            }
            stands.push_back({refusedAt, *nextTry - refusedAt, standAtMost()});
        }
        return stands;
    }
    /// The first stand longer than its bound, if any.
    std::string judge() const
    {
        for (const TStand &stand : stands()) {
            if (stand.m_Stood > stand.m_AtMost) {
                return "the world refused a way it was sent while it stood at " + std::to_string(stand.m_RefusedAt) +
                       " ms, and stood " + std::to_string(stand.m_Stood) + " ms until its next try (" +
                       std::to_string(stand.m_AtMost) + " ms at the most)";
            }
        }
        return {};
    }

private:
    /// The refused step's message reached the world after it had walked its last step, before the
    /// refusal, to its end: it had nothing queued, nor a step under way.
    bool isToAStandingWorld(std::size_t Refusal) const
    {
        const qint64 refusedAt = m_Record.m_RefusedAt[Refusal];
        const auto before = std::find_if(m_Record.m_WorldSteps.rbegin(), m_Record.m_WorldSteps.rend(),
                                         [refusedAt](const TGridWorldStep &Step) { return Step.m_At < refusedAt; });
        return before == m_Record.m_WorldSteps.rend() ||
               m_Record.m_RefusedArrivedAt[Refusal] >= before->m_At + before->m_StepMs;
    }
    /// The world's next step or refusal after At, or the next steps it read and dropped with its
    /// walk; none where it tried none.
    std::optional<qint64> nextTryAfter(qint64 At) const
    {
        std::optional<qint64> next;
        const auto later = [&next, At](qint64 Try) {
            if (Try > At && (!next || Try < *next)) {
                next = Try;
            }
        };
        for (const TGridWorldStep &step : m_Record.m_WorldSteps) {
            later(step.m_At);
        }
        std::for_each(m_Record.m_RefusedAt.begin(), m_Record.m_RefusedAt.end(), later);
        // A way that reached the world as it had steps to walk, which its cancel then dropped.
        std::for_each(m_Record.m_DroppedArrivedAt.begin(), m_Record.m_DroppedArrivedAt.end(), later);
        return next;
    }
    /// A change of mind's stop, held back behind the step drawn ahead at the most, reaches the
    /// world this long after the click: the world's refusal before then is followed by the wait
    /// for that stop's answer, which is the change of mind's.
    qint64 stopReachesTheWorldWithin() const { return longestDelay() + m_Case.jitterEachWay() + m_Case.m_PaceMs; }
    /// The walk ended with a cancel, or the player clicked or pressed a key, from From to To.
    bool isWalkChangedWithin(qint64 From, qint64 To) const
    {
        const auto within = [From, To](qint64 At) { return At >= From && At < To; };
        return std::any_of(m_Record.m_CancelsAt.begin(), m_Record.m_CancelsAt.end(), within) ||
               (m_Record.m_ChangesOfMind > 0 && within(m_Record.m_LastClickAt)) ||
               (m_Record.m_LastPressAt && within(*m_Record.m_LastPressAt));
    }
    /// The way round goes a way back and a way there, the line's longest and its jitter each way,
    /// a frame and the client's timer after the news; the world tries again no sooner than a step
    /// after its refusal; and as late as its steps come.
    qint64 standAtMost() const
    {
        const qint64 delay = longestDelay();
        const qint64 lateAtMost = m_Case.m_World == EGridWorld::Late5 ? 5 : 50;
        return std::max(m_Case.m_PaceMs, 2 * (delay + m_Case.jitterEachWay()) + NewsReadWithin) + lateAtMost;
    }

    qint64 longestDelay() const { return std::max(m_Case.m_DelayEachWay, m_Case.delayAfter(LongAfterTheWalk)); }

    /// A frame, and the client's timer after it.
    static constexpr qint64 NewsReadWithin = 50;
    static constexpr qint64 LongAfterTheWalk = 1000000;

    const TGridWalkCase &m_Case;
    const TGridWalkRecord &m_Record;
};

} // namespace velmo::input::test
