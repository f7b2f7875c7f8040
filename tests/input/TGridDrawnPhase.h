#pragma once
#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>
#include <QtGlobal>
#include "TGridWalkRecord.h"

namespace velmo::input::test {

/// What the line and the world's clock leave a drawing to err by: the line's delay and jitter
/// each way, and by how much the world's lateness varies from step to step.
struct TPhaseSlack
{
    qint64 m_DelayEachWay;
    qint64 m_JitterEachWay;
    qint64 m_LatenessSpread;
    /// How late the client may read news and draw: three of its frames, the longest it draws.
    qint64 m_Frames = ThreeFrames;
    /// Whiles in which the world keeps no pace a drawing could follow (a stall of the line, the
    /// client held up, a step refused or ignored, and a round trip and two steps after): what is
    /// drawn in them, or a stand that reaches into them, is not judged.
    std::vector<std::pair<qint64, qint64>> m_Unjudged = {};
    /// When the client heard of each snap back: one that may refuse the step on its way or cancel
    /// the world's walk before it, as a world's news alone tells, leaves the drawing standing until
    /// that news.
    std::vector<qint64> m_SnapBacksHeardAt = {};

    static constexpr qint64 ThreeFrames = 50;
};

/// Judges where the character is drawn against where the world has it once the client could know
/// of a change the world made (of the player's speed): from the second step drawn after that news,
/// and after the news of the walk's first step, each step drawn begins no sooner than a one-way
/// trip before the world began it (drawn as its message would go out) and no later than a one-way
/// trip after (drawn by the world's move at the latest), each by a slack more; and the character
/// stands no longer than the slack meanwhile, up to the last step drawn, but where the world waits
/// for a held key's steps, and but for the whiles in which the world keeps no pace to follow. The
/// slack is what no drawing can know ahead: the world's lateness, which varies from step to step
/// by its spread, the line's jitter both ways, and three of the client's frames. A drawing ahead keeps to the world's usual pace rather
/// than to each step's chance, which lets it lead by the spread once more.
class TGridDrawnPhase
{
public:
    /// HeldKey: the walk is a key's held one way.
    TGridDrawnPhase(const TPhaseSlack &Slack, qint64 ChangedAt, const std::vector<TGridWorldStep> &World,
                    const std::vector<TGridDrawnStep> &Drawn, const std::vector<TGridStand> &Stands, bool HeldKey)
        : m_Slack(Slack), m_ChangedAt(ChangedAt), m_World(World), m_Drawn(Drawn), m_Stands(Stands), m_HeldKey(HeldKey)
    {
    }

    /// The first step drawn or stand out of phase, if any.
    std::string judge() const
    {
        if (m_World.empty() || m_Drawn.empty() || !m_World.front().m_HeardAt) {
            return {};
        }
        const qint64 delay = m_Slack.m_DelayEachWay;
        const qint64 jitter = m_Slack.m_JitterEachWay;
        const qint64 frames = m_Slack.m_Frames;
        const qint64 slack = m_Slack.m_LatenessSpread + 2 * jitter + frames;
        const qint64 newsAt = std::max(m_ChangedAt + delay + jitter, *m_World.front().m_HeardAt);
        // From the second step drawn once the news came: the first may have begun at the old speed.
        const auto firstAfter = std::find_if(m_Drawn.begin(), m_Drawn.end(),
                                             [newsAt](const TGridDrawnStep &Step) { return Step.m_At >= newsAt; });
        if (firstAfter == m_Drawn.end() || firstAfter + 1 == m_Drawn.end()) {
            return {};
        }
        const qint64 judgedFrom = (firstAfter + 1)->m_At;
        std::size_t from = 0;
        qint64 shortestStep = 0;
        for (const TGridDrawnStep &step : m_Drawn) {
            const auto onto = std::find_if(m_World.begin() + static_cast<std::ptrdiff_t>(from), m_World.end(),
                                           [&step](const TGridWorldStep &World) { return World.m_To == step.m_To; });
            if (onto == m_World.end()) {
                continue;
            }
            from = static_cast<std::size_t>(onto - m_World.begin()) + 1;
            if (step.m_At >= judgedFrom) {
                shortestStep = shortestStep == 0 ? onto->m_StepMs : std::min(shortestStep, onto->m_StepMs);
            }
            const qint64 ahead = onto->m_At - step.m_At;
            if (step.m_At >= judgedFrom && !isUnjudged(step.m_At, step.m_At) &&
                (ahead > delay + slack + m_Slack.m_LatenessSpread || -ahead > delay + jitter + frames)) {
                return "drawn onto " + text(step.m_To) + " at " + std::to_string(step.m_At) +
                       " ms, the world began that step at " + std::to_string(onto->m_At) + " ms (" +
                       std::to_string(delay) + " ms each way)";
            }
        }
        // A held key sends no step further ahead than the one after the step drawn: on a line whose
        // round trip is longer than about one and two thirds of a step, the world waits for each,
        // and the drawing with it.
        if (m_HeldKey && 2 * delay * 3 >= shortestStep * 5) {
            return {};
        }
        for (const TGridStand &stand : m_Stands) {
            // Where the world stood too, a one-way trip before, the drawing stands in phase with it;
            // and it leaves a field no sooner than the news of the world's step onto it has come.
            const qint64 worldStood = worldStandsWithin(stand.m_From - delay - slack, stand.m_To - delay + jitter);
            if (stand.m_From >= judgedFrom && stand.m_To <= m_Drawn.back().m_At &&
                stand.m_To - stand.m_From - worldStood > slack && !isUnjudged(stand.m_From, stand.m_To) &&
                !isWaitForTheNews(stand, frames)) {
                return "drawn standing from " + std::to_string(stand.m_From) + " to " + std::to_string(stand.m_To) +
                       " ms while the world walks on";
            }
        }
        return {};
    }

private:
    /// How long the world stood between From and To: after each step's time, until its next step,
    /// or on after its last, as a world does that refuses every step from a field.
    qint64 worldStandsWithin(qint64 From, qint64 To) const
    {
        qint64 stood = 0;
        for (std::size_t step = 0; step < m_World.size(); ++step) {
            const qint64 standsFrom = std::max(m_World[step].m_At + m_World[step].m_StepMs, From);
            const qint64 standsTo = step + 1 < m_World.size() ? std::min(m_World[step + 1].m_At, To) : To;
            stood += std::max<qint64>(standsTo - standsFrom, 0);
        }
        return stood;
    }
    /// The stand ended as the news of the world's step onto the field it stood on came, a few frames
    /// after at the most; or it began as a snap back was heard, within a few frames, and ended as
    /// the news of a step of the world came.
    bool isWaitForTheNews(const TGridStand &Stand, qint64 Frames) const
    {
        const bool fromASnapBack =
            std::any_of(m_Slack.m_SnapBacksHeardAt.begin(), m_Slack.m_SnapBacksHeardAt.end(),
                        [&](qint64 HeardAt) { return std::abs(Stand.m_From - HeardAt) <= Frames; });
        const bool endsAtTheNews = std::any_of(m_World.begin(), m_World.end(), [&](const TGridWorldStep &Step) {
            return Step.m_HeardAt && *Step.m_HeardAt <= Stand.m_To && *Step.m_HeardAt >= Stand.m_To - Frames;
        });
        if (fromASnapBack && endsAtTheNews) {
            return true;
        }
        const auto stoodOn = std::find_if(m_Drawn.rbegin(), m_Drawn.rend(),
                                          [&Stand](const TGridDrawnStep &Step) { return Step.m_At <= Stand.m_From; });
        if (stoodOn == m_Drawn.rend()) {
            return false;
        }
        const auto onto = std::find_if(m_World.rbegin(), m_World.rend(), [&](const TGridWorldStep &Step) {
            return Step.m_To == stoodOn->m_To && Step.m_At <= Stand.m_To;
        });
        return onto != m_World.rend() && onto->m_HeardAt && *onto->m_HeardAt >= Stand.m_To - Frames;
    }
    bool isUnjudged(qint64 From, qint64 To) const
    {
        return std::any_of(m_Slack.m_Unjudged.begin(), m_Slack.m_Unjudged.end(),
                           [&](const std::pair<qint64, qint64> &While) { return To >= While.first && From < While.second; });
    }

    static std::string text(const worldmap::TWorldMapCoordinate &Field)
    {
        return std::to_string(Field.getX()) + "," + std::to_string(Field.getY());
    }

    TPhaseSlack m_Slack;
    qint64 m_ChangedAt;
    const std::vector<TGridWorldStep> &m_World;
    const std::vector<TGridDrawnStep> &m_Drawn;
    const std::vector<TGridStand> &m_Stands;
    bool m_HeldKey;
};

} // namespace velmo::input::test
