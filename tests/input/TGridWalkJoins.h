#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>
#include <QtGlobal>
#include "TGridWalkCase.h"
#include "TGridWalkRecord.h"

namespace velmo::input::test {

/// Judges the world's pace over a walk: every gap between two of its steps, less what the first
/// of them took beyond the player's usual step (a haste, a slowness, another ground), within 1.15
/// times the walk's median, but for what the line's change made longer (a fall of the delay may make
/// a gap longer by the fall so far, a rising ramp by what it rose since the walk could measure
/// it; a rise costs its own join, the first gap after it beyond the pace; a stall or a hold-up
/// the gaps up to a round trip after its end, a haste those up to a round trip after it). A held key must walk from the press to the
/// release at the world's pace: its first step and the release count as steps, so that a key
/// that stops short or never steps breaks it, and its median is no slower than the world's
/// slowest step; but for what the world waited for a step that no client could have sent sooner.
class TGridWalkJoins
{
public:
    TGridWalkJoins(const TGridWalkCase &Case, qint64 ClickAt) : m_Case(Case), m_ClickAt(ClickAt) {}

    /// The largest gap between two steps over the median, and the first fault, if any.
    std::pair<double, std::string> judge(const std::vector<TGridWorldStep> &Steps,
                                         const std::optional<TKeyAtTheWorld> &Key) const
    {
        std::vector<TGap> gaps;
        // At a pace shorter than the usual, 15% of a step no longer covers how a world late at
        // random varies: each gap is judged without the lateness it added by chance. (A world on
        // its beat takes a step that waited for the client at the next beat, which that wait
        // reckons with.)
        const bool shortPace = m_Case.worldTick() == 0 && m_Case.latenessSpread() > 0 &&
                               m_Case.m_PaceMs < TGridWalkCase::StepMs;
        for (std::size_t step = 1; step < Steps.size(); ++step) {
            gaps.push_back({Steps[step - 1].m_At, Steps[step].m_At, "the world's step " + std::to_string(step + 1),
                            Steps[step - 1].m_StepMs - m_Case.m_PaceMs,
                            Key ? keysWaitForTheClient(Steps, step, *Key, m_Case.worldTick()) : busyMachinesWait(Steps, step),
                            shortPace ? Steps[step].m_LateByChance : 0});
        }
        std::vector<qint64> sorted;
        for (const TGap &gap : gaps) {
            sorted.push_back(gap.length());
        }
        std::sort(sorted.begin(), sorted.end());
        if (!Key && sorted.size() < 3) {
            return {0, {}};
        }
        // Too few steps tell no pace of their own: the world's is the measure then.
        const qint64 median = sorted.size() >= 3 ? sorted[sorted.size() / 2] : slowestWorldStep();
        std::string fault;
        if (Key) {
            // A delay that keeps rising makes each step meet more of it than the one before.
            const qint64 risePerStep = std::max<qint64>(m_Case.m_Line == EGridLine::Ramp ? m_Case.m_Change : 0, 0) *
                                       slowestWorldStep() / 1000;
            if (median * 100 > (slowestWorldStep() + risePerStep) * 105) {
                fault = "the key's steps come " + std::to_string(median) + " ms apart (median), the world's slowest " +
                        std::to_string(slowestWorldStep()) + " ms";
            }
            const auto taken = std::find_if(Steps.begin(), Steps.end(), [&Key](const TGridWorldStep &Step) {
                return Step.m_At >= Key->m_PressArrives;
            });
            const auto last = std::find_if(Steps.rbegin(), Steps.rend(), [&Key](const TGridWorldStep &Step) {
                return Step.m_At <= Key->m_ReleaseArrives;
            });
            const qint64 first = taken == Steps.end() ? Key->m_ReleaseArrives : taken->m_At;
            gaps.insert(gaps.begin(), {Key->m_PressArrives, first, "the key's first step"});
            // A step the world takes after the release came walks the key up to it; without one the
            // key's walk ended before, and the release counts as its next step.
            if (last == Steps.rbegin() || Steps.empty()) {
                gaps.push_back({Steps.empty() ? Key->m_PressArrives : last->m_At, Key->m_ReleaseArrives,
                                "the key's release", Steps.empty() ? 0 : last->m_StepMs - m_Case.m_PaceMs,
                                Steps.empty() ? 0 : releasesWaitForTheClient(Steps, *Key, m_Case.worldTick())});
            }
        }
        const std::optional<std::size_t> ownJoin = risesOwnJoin(gaps, median);
        for (std::size_t gap = 0; gap < gaps.size() && fault.empty(); ++gap) {
            const TGap &at = gaps[gap];
            if (isTheEventsOwn(at) || (ownJoin && *ownJoin == gap)) {
                continue;
            }
            const qint64 fall = m_Case.fallAfter(at.m_To - m_ClickAt);
            if (at.length() * 100 > median * 115 + (fall + rampsRise(at)) * 100) {
                fault = at.m_What + " came " + std::to_string(at.m_To - at.m_From) + " ms after the one before, at " +
                        std::to_string(at.m_To) + " ms" +
                        (at.m_LongerStep != 0 ? ", a step of " + std::to_string(m_Case.m_PaceMs + at.m_LongerStep) + " ms" : "") +
                        "; median " + std::to_string(median) + " ms" +
                        (fall > 0 ? ", the delay fallen by " + std::to_string(fall) : "");
            }
        }
        const double largest = sorted.empty() ? 0 : static_cast<double>(sorted.back()) / static_cast<double>(median);
        return {largest, fault};
    }

    /// A held key's step reaches the world no sooner than a client can send it: once the key is
    /// held past the keyboard's delay (a key let go sooner asks for one step), and once the
    /// client has heard of the world's step two before it; for the character is drawn no more
    /// than a step ahead of what the world is known to have walked, and the key sends no more
    /// than the step after the one drawn, so that a key let go walks no further. On a line whose
    /// round trip is longer than the two steps before, or on steps shorter than the keyboard's
    /// delay, the world waits for the step: how much longer than it was ready for it. A world that
    /// steps on a beat (Tick) takes the step at its first beat after it came.
    static qint64 keysWaitForTheClient(const std::vector<TGridWorldStep> &Steps, std::size_t Step,
                                       const TKeyAtTheWorld &Key, qint64 Tick)
    {
        const std::optional<qint64> arrives = keysStepAtTheEarliest(Steps, Step, Key, Tick);
        return arrives ? std::max<qint64>(*arrives - (Steps[Step - 1].m_At + Steps[Step - 1].m_StepMs), 0) : 0;
    }

private:
    /// When the key's step of that number, the one after the world's last where there is none,
    /// could have been taken by the world at the earliest; none where the client never heard of
    /// the world's step two before it.
    static std::optional<qint64> keysStepAtTheEarliest(const std::vector<TGridWorldStep> &Steps, std::size_t Step,
                                                       const TKeyAtTheWorld &Key, qint64 Tick)
    {
        qint64 sendable = Key.m_RepeatsFrom;
        if (Step >= 2) {
            if (!Steps[Step - 2].m_HeardAt) {
                return std::nullopt;
            }
            sendable = std::max(sendable, *Steps[Step - 2].m_HeardAt);
        }
        // Sent then, it would have taken as long on the line as the message that did, or as the
        // world's last step's where it was never sent.
        const TGridWorldStep &line = Steps[std::min(Step, Steps.size() - 1)];
        return TGridWalkCase::atTheBeat(sendable + line.m_ArrivedAt - line.m_SentAt, Tick);
    }
    /// The key's release, counted as its next step, came after the world was ready for that step;
    /// but where no client could have sent that step sooner than the release came, the world
    /// would have waited for it until then all the same.
    static qint64 releasesWaitForTheClient(const std::vector<TGridWorldStep> &Steps, const TKeyAtTheWorld &Key,
                                           qint64 Tick)
    {
        const std::optional<qint64> arrives = keysStepAtTheEarliest(Steps, Steps.size(), Key, Tick);
        return arrives ? std::max<qint64>(std::min(*arrives, Key.m_ReleaseArrives) -
                                              (Steps.back().m_At + Steps.back().m_StepMs),
                                          0)
                       : 0;
    }

    /// A busy machine reads the world's news up to a frame late, and cannot tell how late. A
    /// stretch aimed sooner by the most that could be would, where the news was read as it came,
    /// reach the world before it began the step it still had to take, and replace it: a step drawn
    /// back, and a join three times as long. So the world's wait for a stretch counts less what it
    /// would not have waited had the client read the news it had when the stretch was due to go
    /// out (the world ready for it, less the way there) as that news came.
    qint64 busyMachinesWait(const std::vector<TGridWorldStep> &Steps, std::size_t Step) const
    {
        const TGridWorldStep &stretch = Steps[Step];
        if (m_Case.m_Line != EGridLine::SlowFrames || stretch.m_SentAt == Steps[Step - 1].m_SentAt) {
            return 0;
        }
        const qint64 ready = Steps[Step - 1].m_At + Steps[Step - 1].m_StepMs;
        const qint64 dueToGo = ready - (stretch.m_ArrivedAt - stretch.m_SentAt);
        qint64 readLate = 0;
        for (std::size_t before = 0; before < Step; ++before) {
            const TGridWorldStep &news = Steps[before];
            if (news.m_HeardAt && news.m_NewsArrivedAt && *news.m_HeardAt < dueToGo) {
                readLate = *news.m_HeardAt - *news.m_NewsArrivedAt;
            }
        }
        const qint64 arrives = TGridWalkCase::atTheBeat(stretch.m_ArrivedAt - readLate, m_Case.worldTick());
        return std::clamp<qint64>(stretch.m_At - std::max(ready, arrives), 0, readLate);
    }

    struct TGap
    {
        qint64 m_From;
        qint64 m_To;
        std::string m_What;
        /// How much longer than the player's usual step the world's step took.
        qint64 m_LongerStep = 0;
        /// How long the world waited for a step that no client could have sent sooner.
        qint64 m_WaitForTheClient = 0;
        /// How much later the world took the step than its least lateness, where that is not judged.
        qint64 m_LateByChance = 0;

        qint64 length() const { return m_To - m_From - m_LongerStep - m_WaitForTheClient - m_LateByChance; }
    };

    /// The world's step at its latest: its time and the most its lateness and ticks add.
    qint64 slowestWorldStep() const
    {
        return m_Case.m_PaceMs + (m_Case.m_World == EGridWorld::Late5 ? 5 : m_Case.latenessSpread());
    }
    qint64 eventAt() const { return std::max<qint64>(m_ClickAt + m_Case.m_EventAfter, 1); }
    /// A stall or a hold-up: the client hears of the world, and the world of the client, again a
    /// round trip after it ends; a gap begun before then is the event's own. A haste: what the
    /// client sent before it heard of it reaches the world at the old pace, up to a round trip
    /// after the world began to walk faster.
    bool isTheEventsOwn(const TGap &Gap) const
    {
        const qint64 roundTrip = 2 * (m_Case.m_DelayEachWay + m_Case.jitterEachWay());
        switch (m_Case.m_Line) {
        case EGridLine::Stall:
        case EGridLine::HeldUp:
            return Gap.m_To > eventAt() && Gap.m_From < eventAt() + m_Case.m_Change + roundTrip;
        case EGridLine::Speed:
            return m_Case.m_Change > 100 && Gap.m_To > eventAt() && Gap.m_From < eventAt() + roundTrip;
        default:
            return false;
        }
    }
    /// A rise of the delay makes the join that its first message crosses late, the more so where
    /// the walk waits to hear how far it rose: the first gap after it beyond the pace, if any.
    std::optional<std::size_t> risesOwnJoin(const std::vector<TGap> &Gaps, qint64 Median) const
    {
        if (m_Case.m_Line != EGridLine::StepChange || m_Case.m_Change <= 0) {
            return std::nullopt;
        }
        for (std::size_t gap = 0; gap < Gaps.size(); ++gap) {
            if (Gaps[gap].m_To > eventAt() && Gaps[gap].length() * 100 > Median * 115) {
                return gap;
            }
        }
        return std::nullopt;
    }
    /// A rising ramp: how much the delay rose over the gap and the time the walk needs to believe
    /// a rise, two round trips of the pings, before it; a message sent on a figure measured then
    /// meets that much more.
    qint64 rampsRise(const TGap &Gap) const
    {
        if (m_Case.m_Line != EGridLine::Ramp || m_Case.m_Change <= 0) {
            return 0;
        }
        const qint64 roundTrip = 2 * (m_Case.delayAfter(Gap.m_To - m_ClickAt) + m_Case.jitterEachWay());
        return m_Case.delayAfter(Gap.m_To - m_ClickAt) -
               m_Case.delayAfter(Gap.m_From - 2 * roundTrip - m_ClickAt);
    }
    const TGridWalkCase &m_Case;
    qint64 m_ClickAt;
};

} // namespace velmo::input::test
