#pragma once
#include <algorithm>
#include <string>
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
};

/// Judges where the character is drawn against where the world has it once the client could know
/// of a change the world made (of the player's speed): from the second step drawn after that news,
/// and after the news of the walk's first step, each step drawn begins no sooner than a one-way
/// trip before the world began it (drawn as its message would go out) and no later than a one-way
/// trip after (drawn by the world's move at the latest), each by a slack more; and the character
/// stands no longer than the slack meanwhile, up to the last step drawn, but where the world waits
/// for a held key's steps. The slack is what no
/// drawing can know ahead: the world's lateness, which varies from step to step by its spread, the
/// line's jitter both ways, and three frames. A drawing ahead keeps to the world's usual pace rather
/// than to each step's chance, which lets it lead by the spread once more.
class TGridDrawnPhase
{
public:
    /// HeldKey: the walk is a held key's.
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
        const qint64 slack = m_Slack.m_LatenessSpread + 2 * jitter + ThreeFrames;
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
            if (step.m_At >= judgedFrom &&
                (ahead > delay + slack + m_Slack.m_LatenessSpread || -ahead > delay + jitter + ThreeFrames)) {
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
            if (stand.m_From >= judgedFrom && stand.m_To <= m_Drawn.back().m_At && stand.m_To - stand.m_From > slack) {
                return "drawn standing from " + std::to_string(stand.m_From) + " to " + std::to_string(stand.m_To) +
                       " ms while the world walks on";
            }
        }
        return {};
    }

private:
    static constexpr qint64 ThreeFrames = 50;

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
