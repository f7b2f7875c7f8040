/*
 * Keeps the target of a walk and the stretch of step codes towards it. The path and the record of
 * how each step went out run in parallel, one entry per step: one index parts the steps done from
 * those left, another marks where the steps planned last begin. Once a target is set, planning
 * takes a search, fresh or stored ahead, puts its steps behind any kept ones and decides whether
 * the target stands. The new steps must then be stamped with their send time. Refused or skipped
 * steps move the rest onto another field.
 */
#include "TWalkPlan.h"
#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include "input/pathsearch/PathSearch.h"

namespace velmo::input {

TStep TWalkPlan::stepOfPathCode(int Code)
{
    static constexpr TStep steps[] = {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    // Code 0 would index before the array. North is decreasing y, so code 3 reads steps[2], {0,
    // -1}, one field north.
    if (Code < 1 || Code > 8) {
        throw std::invalid_argument("path step out of range");
    }
    return steps[Code - 1];
}

// The stretch is left alone: steps already sent stay in m_Path until the next plan.
void TWalkPlan::setTarget(const worldmap::TWorldMapCoordinate &Target, bool MayEndOnBlockedGoal,
                          bool DiagonalNeighbourDirect, bool FromKey)
{
    m_FromKey = FromKey;
    m_EndsOnStepsSent = false;
    m_Target = Target;
    m_HasTarget = true;
    m_ReachesTarget = false;
    m_MayEndOnBlockedGoal = MayEndOnBlockedGoal;
    m_DiagonalNeighbourDirect = DiagonalNeighbourDirect;
    // A stored search is matched by its start alone, so one made towards the old target would be
    // taken for the new one.
    m_SearchedAhead.reset();
}

int TWalkPlan::planFrom(const worldmap::TWorldMapCoordinate &Start, const IPathSearchCostSource &Costs,
                        bool NotThereYet, bool AfterStepsLeft)
{
    // Copied out first, as m_Path and m_Sent are replaced below.
    std::vector<int> kept;
    std::vector<TSentStep> keptSent;
    if (AfterStepsLeft) {
        kept.assign(m_Path.begin() + static_cast<std::ptrdiff_t>(m_NextIndex), m_Path.end());
        keptSent.assign(m_Sent.begin() + static_cast<std::ptrdiff_t>(m_NextIndex), m_Sent.end());
    }
    std::vector<int> steps;
    const int result = search(Start, Costs, steps);
    qint32 endX = Start.getX();
    qint32 endY = Start.getY();
    for (const int step : steps) {
        endX += stepOfPathCode(step).m_Dx;
        endY += stepOfPathCode(step).m_Dy;
    }
    // With steps left and none found, the stretch stays as it is. Otherwise the steps done fall
    // away: of 10 steps with 7 done, 3 are kept, m_NewFrom becomes 3, and 4 found steps make a
    // path of 7.
    if (!AfterStepsLeft || !steps.empty()) {
        m_Path = kept;
        m_Sent = keptSent;
        m_NextIndex = 0;
        m_NewFrom = kept.size();
        worldmap::TWorldMapCoordinate field = Start;
        for (std::size_t index = 0; index < steps.size(); ++index) {
            const TStep step = stepOfPathCode(steps[index]);
            const worldmap::TWorldMapCoordinate next(field.getX() + step.m_Dx, field.getY() + step.m_Dy, field.getZ());
            m_Path.push_back(steps[index]);
            // The time is a placeholder until newStepsSent; the index counts within the new steps,
            // not within m_Path.
            m_Sent.push_back({shared::TMilliseconds(0), index, field, next});
            field = next;
        }
    }
    m_ReachesTarget = result == PathSearchWholePath && endX == m_Target.getX() && endY == m_Target.getY();
    if (result == PathSearchNoStep && Start == m_Target) {
        // Drawn there already, or the steps left end there: the last stretch ends on it.
        m_ReachesTarget = true;
        reached(NotThereYet);
    } else if (result != PathSearchFirstPartOfPath && !m_ReachesTarget) {
        // No way leads there.
        clearTarget();
    }
    return result;
}

int TWalkPlan::search(const worldmap::TWorldMapCoordinate &Start, const IPathSearchCostSource &Costs,
                      std::vector<int> &Steps)
{
    if (hasSearchedAheadFrom(Start) && !m_SearchedAhead->m_Used) {
        // Searched a moment ago from the end of the stretch before; only once, so that a walk
        // planned from there again sees the map as it is then.
        m_SearchedAhead->m_Used = true;
        Steps = m_SearchedAhead->m_Steps;
        return m_SearchedAhead->m_Result;
    }
    return findPathToCoordinate(Start.getX(), Start.getY(), Start.getZ(), m_Target.getX(), m_Target.getY(),
                                m_Target.getZ(), m_MayEndOnBlockedGoal, Steps, m_DiagonalNeighbourDirect, Costs);
}

void TWalkPlan::searchAhead(const worldmap::TWorldMapCoordinate &Start, const IPathSearchCostSource &Costs)
{
    TSearch ahead{Start, 0, {}, false};
    // Emptied before the search, which would otherwise answer with an unused result stored for the
    // same start.
    m_SearchedAhead.reset();
    ahead.m_Result = search(Start, Costs, ahead.m_Steps);
    m_SearchedAhead = std::move(ahead);
}

void TWalkPlan::newStepsSent(shared::TMilliseconds SentAt, bool ToAWorldThatMayWalk)
{
    // Kept steps in front of m_NewFrom hold on to the time they really went out.
    for (std::size_t index = m_NewFrom; index < m_Sent.size(); ++index) {
        m_Sent[index].m_SentAt = SentAt;
        m_Sent[index].m_ToAWorldThatMayWalk = ToAWorldThatMayWalk;
    }
}

void TWalkPlan::serverPutPlayerOn(const worldmap::TWorldMapCoordinate &Position, bool ServerMayWalkOn)
{
    if (isTarget(Position)) {
        reached(ServerMayWalkOn);
    }
}

// Clearing drops only the flag: m_Target and the stretch remain.
void TWalkPlan::reached(bool ServerMayWalkOn)
{
    if (!ServerMayWalkOn) {
        clearTarget();
    }
}

std::vector<TStep> TWalkPlan::stepsLeft() const
{
    std::vector<TStep> steps;
    for (std::size_t index = m_NextIndex; index < m_Path.size(); ++index) {
        steps.push_back(stepOfPathCode(m_Path[index]));
    }
    return steps;
}

worldmap::TWorldMapCoordinate TWalkPlan::endOfStepsLeft(const worldmap::TWorldMapCoordinate &Start) const
{
    worldmap::TWorldMapCoordinate end = Start;
    for (std::size_t index = m_NextIndex; index < m_Path.size(); ++index) {
        const TStep step = stepOfPathCode(m_Path[index]);
        end = {end.getX() + step.m_Dx, end.getY() + step.m_Dy, end.getZ()};
    }
    return end;
}

// Only the fields change, not the codes or send times: two steps east, moved to start at (6, 5),
// end at (8, 5). With no steps left the answer is Start.
worldmap::TWorldMapCoordinate TWalkPlan::rebaseStepsLeft(const worldmap::TWorldMapCoordinate &Start)
{
    worldmap::TWorldMapCoordinate field = Start;
    for (std::size_t index = m_NextIndex; index < m_Path.size(); ++index) {
        const TStep step = stepOfPathCode(m_Path[index]);
        const worldmap::TWorldMapCoordinate next(field.getX() + step.m_Dx, field.getY() + step.m_Dy, field.getZ());
        m_Sent[index].m_From = field;
        m_Sent[index].m_To = next;
        field = next;
    }
    m_SearchedAhead.reset();
    return field;
}

// Replaces whatever target was set; with no steps left the target becomes Start itself.
void TWalkPlan::endOnStepsLeft(const worldmap::TWorldMapCoordinate &Start)
{
    m_Target = rebaseStepsLeft(Start);
    m_HasTarget = true;
    m_ReachesTarget = true;
    m_EndsOnStepsSent = true;
}

void TWalkPlan::keepStepsAfterARefusal(std::size_t Dropped, const worldmap::TWorldMapCoordinate &Start)
{
    // The world dropped its walk as it refused, and reads these once it has, or dropped them too.
    for (std::size_t index = std::min(m_NextIndex + Dropped, m_Path.size()); index < m_Sent.size(); ++index) {
        m_Sent[index].m_ToAWorldThatMayWalk = false;
    }
    skipSteps(Dropped, Start);
}

void TWalkPlan::skipSteps(std::size_t Skipped, const worldmap::TWorldMapCoordinate &Start)
{
    m_NextIndex = std::min(m_NextIndex + Skipped, m_Path.size());
    // m_FromKey outlasts clearTarget, so a key's walk has a target again after this.
    if (m_FromKey || m_EndsOnStepsSent) {
        endOnStepsLeft(Start);
        return;
    }
    // The stretch after them is planned from where they end now.
    m_ReachesTarget = rebaseStepsLeft(Start) == m_Target;
}

void TWalkPlan::leaveOffTheLast(std::size_t Steps)
{
    // The inner limit keeps the unsigned subtraction from wrapping, the outer one spares the steps
    // done: of 10 steps with 7 done, leaving off 5 removes only 3.
    const std::size_t kept = std::max(m_Path.size() - std::min(Steps, m_Path.size()), m_NextIndex);
    m_Path.erase(m_Path.begin() + static_cast<std::ptrdiff_t>(kept), m_Path.end());
    m_Sent.erase(m_Sent.begin() + static_cast<std::ptrdiff_t>(kept), m_Sent.end());
    // newSteps builds its range from m_NewFrom, which must not lie past the end.
    m_NewFrom = std::min(m_NewFrom, kept);
    m_ReachesTarget = false;
    m_SearchedAhead.reset();
}

bool TWalkPlan::doStepsLeftLeadNearer() const
{
    const auto fieldsTo = [this](const worldmap::TWorldMapCoordinate &Field) {
        return std::abs(m_Target.getX() - Field.getX()) + std::abs(m_Target.getY() - Field.getY());
    };
    for (std::size_t index = m_NextIndex; index < m_Sent.size(); ++index) {
        // Distance is the sum of both axes: from (0, 0) to (1, 1) with the target at (3, 0) it
        // stays 3, so that step fails. No steps left counts as true.
        if (fieldsTo(m_Sent[index].m_To) >= fieldsTo(m_Sent[index].m_From)) {
            return false;
        }
    }
    return true;
}

void TWalkPlan::clearPath()
{
    m_Path.clear();
    m_Sent.clear();
    m_NextIndex = 0;
    m_NewFrom = 0;
}

// m_FromKey survives, which wasLastTargetFromKey relies on.
void TWalkPlan::clear()
{
    m_SearchedAhead.reset();
    clearTarget();
    clearPath();
}

} // namespace velmo::input
