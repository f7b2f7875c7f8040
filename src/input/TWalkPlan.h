#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <vector>
#include <QtGlobal>
#include "input/TSentStep.h"
#include "input/TStep.h"
#include "shared/TimeUnits.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::input {
class IPathSearchCostSource;

/// Where a walk leads and the stretch of steps on the way there: the target the player asked
/// for, and the path search's stretches of at most ten steps towards it, each planned from where
/// the player will stand. The target is kept while a stretch leads on towards it, and while the
/// last stretch ends on it, until the player stands there: should the server move the player
/// elsewhere, the next stretch still leads there. While the server may still walk on along a path
/// it had before a stop, the target is kept even where the player stands on it, for the walk back
/// should the server carry the player past.
class TWalkPlan
{
public:
    /// The move of a path step code (1 east, counter-clockwise to 8 south-east).
    static TStep stepOfPathCode(int Code);

    bool hasTarget() const { return m_HasTarget; }
    /// Whether there is a target, and it lies further than Field the way of Step.
    bool isTargetBeyond(const worldmap::TWorldMapCoordinate &Field, const TStep &Step) const
    {
        return m_HasTarget && (m_Target.getX() - Field.getX()) * Step.m_Dx + (m_Target.getY() - Field.getY()) * Step.m_Dy > 0;
    }
    /// Whether there is a target, and it is Field.
    bool isTarget(const worldmap::TWorldMapCoordinate &Field) const { return m_HasTarget && Field == m_Target; }
    /// Whether there is a target, and it lies no further than one straight step from Field: a field
    /// diagonally off takes two straight steps, where a press asks for one.
    bool isTargetWithinAStepOf(const worldmap::TWorldMapCoordinate &Field) const
    {
        return m_HasTarget && m_Target.getZ() == Field.getZ() &&
               std::abs(m_Target.getX() - Field.getX()) + std::abs(m_Target.getY() - Field.getY()) <= 1;
    }
    bool mayEndOnBlockedGoal() const { return m_MayEndOnBlockedGoal; }
    bool diagonalNeighbourDirect() const { return m_DiagonalNeighbourDirect; }
    /// A new target; FromKey: a movement key's step.
    void setTarget(const worldmap::TWorldMapCoordinate &Target, bool MayEndOnBlockedGoal, bool DiagonalNeighbourDirect,
                   bool FromKey = false);
    /// The target is a movement key's step.
    bool isFromKey() const { return m_HasTarget && m_FromKey; }
    /// The last target, reached, refused or still ahead, was a movement key's step.
    bool wasLastTargetFromKey() const { return m_FromKey; }
    /// The walk asks for nothing beyond the steps it sent: it ends where they end, a step of them
    /// refused or dropped ends it where the world stands.
    bool endsOnItsStepsSent() const { return m_HasTarget && m_EndsOnStepsSent; }
    void clearTarget() { m_HasTarget = false; }

    /// Plans the next stretch from Start, and answers the path search's result. NotThereYet: the
    /// server may still carry out steps it had before a stop, or has not been seen to take the
    /// step Start is drawn at the end of. AfterStepsLeft: the steps left stay in front of the new
    /// ones, as the server walks them before, and Start is where they end.
    int planFrom(const worldmap::TWorldMapCoordinate &Start, const IPathSearchCostSource &Costs,
                 bool NotThereYet, bool AfterStepsLeft = false);
    /// Searches the way on from Start now, for the next stretch planned from there: the search
    /// takes tens of milliseconds, on a busy machine hundreds, which would hold the stretch up
    /// where it is planned just as the server is due for it.
    void searchAhead(const worldmap::TWorldMapCoordinate &Start, const IPathSearchCostSource &Costs);
    /// Whether the way on from Start to the target has been searched ahead.
    bool hasSearchedAheadFrom(const worldmap::TWorldMapCoordinate &Start) const
    {
        return m_SearchedAhead && m_SearchedAhead->m_Start == Start;
    }
    /// The steps planned last go out at SentAt; ToAWorldThatMayWalk: the world may still be
    /// walking as they reach it.
    void newStepsSent(shared::TMilliseconds SentAt, bool ToAWorldThatMayWalk);
    /// The server put the player on Position.
    void serverPutPlayerOn(const worldmap::TWorldMapCoordinate &Position, bool ServerMayWalkOn);
    /// The last stretch planned ends on the target.
    bool reachesTarget() const { return m_ReachesTarget; }
    /// Step codes of the stretch (1 east ... 8 south-east).
    const std::vector<int> &path() const { return m_Path; }
    /// Those planned last, which are still to go out.
    std::vector<int> newSteps() const
    {
        return {m_Path.begin() + static_cast<std::ptrdiff_t>(m_NewFrom), m_Path.end()};
    }
    bool isEmpty() const { return m_Path.empty(); }
    /// Some steps of the stretch are neither drawn nor carried out yet.
    bool hasStepsLeft() const { return m_NextIndex < m_Path.size(); }
    /// The first of those.
    TStep nextStep() const { return stepOfPathCode(m_Path.at(m_NextIndex)); }
    /// How it went out: when, its place in its message, and where it leads.
    const TSentStep &nextSent() const { return m_Sent.at(m_NextIndex); }
    std::vector<TStep> stepsLeft() const;
    /// How those went out.
    std::vector<TSentStep> sentStepsLeft() const
    {
        return {m_Sent.begin() + static_cast<std::ptrdiff_t>(std::min(m_NextIndex, m_Sent.size())), m_Sent.end()};
    }
    /// Where the steps left end, the first of them taken from Start.
    worldmap::TWorldMapCoordinate endOfStepsLeft(const worldmap::TWorldMapCoordinate &Start) const;
    /// The walk ends where the steps left end, the first taken from Start: the steps of a key let
    /// go, a movement key's steps after one the server refused, or those of a walk given up.
    void endOnStepsLeft(const worldmap::TWorldMapCoordinate &Start);
    /// The server refused a step and dropped Dropped steps left with it: the rest, sent after it,
    /// lead on from Start, where it has the player, and reach a world that stands since. A
    /// movement key's walk, or one that ends on its
    /// steps sent, ends where they end; a walk to a target goes on towards it from there.
    void keepStepsAfterARefusal(std::size_t Dropped, const worldmap::TWorldMapCoordinate &Start);
    /// The world never takes the next Skipped steps and walks the rest from Start, where it has the
    /// player: as after a refusal, but the world read the rest while it walked.
    void skipSteps(std::size_t Skipped, const worldmap::TWorldMapCoordinate &Start);
    /// The last Steps steps of the stretch are left off the walk's reckoning, which no longer ends
    /// on the target: the next stretch, planned from where the others end, replaces them at the
    /// world, whether or not it was to walk them.
    void leaveOffTheLast(std::size_t Steps);
    /// Each of the steps left brings the player nearer the target, by the fields between.
    bool doStepsLeftLeadNearer() const;
    /// The next step is drawn or carried out.
    void advance() { ++m_NextIndex; }
    void clearPath();
    /// Neither target nor stretch.
    void clear();

private:
    /// A path search's result and steps from Start to the target.
    struct TSearch
    {
        worldmap::TWorldMapCoordinate m_Start;
        int m_Result = 0;
        std::vector<int> m_Steps;
        bool m_Used = false;
    };

    /// The player stands on the target.
    void reached(bool ServerMayWalkOn);
    /// The steps left lead on from Start: answers where they end.
    worldmap::TWorldMapCoordinate rebaseStepsLeft(const worldmap::TWorldMapCoordinate &Start);
    /// The path search from Start to the target, or the one searched ahead from there.
    int search(const worldmap::TWorldMapCoordinate &Start, const IPathSearchCostSource &Costs,
               std::vector<int> &Steps);

    worldmap::TWorldMapCoordinate m_Target;
    bool m_HasTarget = false;
    bool m_MayEndOnBlockedGoal = false;
    bool m_DiagonalNeighbourDirect = false;
    bool m_FromKey = false;
    bool m_EndsOnStepsSent = false;
    std::vector<int> m_Path;
    /// For each step, how it went out.
    std::vector<TSentStep> m_Sent;
    std::size_t m_NextIndex = 0;
    /// Where the steps planned last begin.
    std::size_t m_NewFrom = 0;
    bool m_ReachesTarget = false;
    /// Searched ahead towards the present target, once for its start.
    std::optional<TSearch> m_SearchedAhead;
};

} // namespace velmo::input
