#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>
#include "creatures/TCreature.h"
#include "input/TPlayerMovementIntentHandler.h"
#include "worldmap/TWorldMapStorage.h"

// What the walk reckons the server has done with the steps sent, from what it has heard: the
// moves, the pings and the line they measure.
namespace velmo::input {

bool TPlayerMovementIntentHandler::isNextStretchAhead() const
{
    return !m_StopWait.isWaiting() && m_Plan.hasTarget() && !m_Plan.reachesTarget();
}

std::optional<shared::TMilliseconds> TPlayerMovementIntentHandler::pingOverdueSince() const
{
    const std::optional<shared::TMilliseconds> oldestPing = m_Pings.oldestPingSentAt();
    if (!oldestPing || !m_RoundTrip.isMeasured()) {
        return std::nullopt;
    }
    return *oldestPing + m_RoundTrip.answerTime() + LineHeldUpAfter;
}

bool TPlayerMovementIntentHandler::isLineHeldUp() const
{
    const std::optional<shared::TMilliseconds> overdueSince = pingOverdueSince();
    if (!overdueSince || now() <= *overdueSince) {
        return false;
    }
    // A busy server may answer pings late while it walks on time. Its moves show the line
    // carrying both ways: they come at its pace, and the steps sent last have reached it.
    const std::optional<shared::TMilliseconds> lastMoveAt = m_Timing.lastMoveAt();
    const shared::TMilliseconds stepTime = m_Timing.lastStepTime();
    const bool movesOnTime =
        lastMoveAt && now() <= *lastMoveAt + m_Timing.pace(stepTime) + std::max(stepTime / 6, m_RoundTrip.jitter());
    const std::vector<TSentStep> onTheirWay = m_DrawnStep.sentStepsOnTheirWay(m_Plan);
    const std::optional<TSentStep> &lastMoveSent = m_Timing.lastMoveSent();
    const bool lastStepsArrived =
        onTheirWay.empty() || (lastMoveSent && lastMoveSent->m_SentAt >= onTheirWay.back().m_SentAt);
    return !(movesOnTime && lastStepsArrived);
}

bool TPlayerMovementIntentHandler::isNextStepDue() const
{
    // The server is due for the next step by what the walk has heard of it, unless the line is
    // held up: the steps sent last may be held up as well, and the server not walking them yet. A
    // stretch sent after them by the time they would be due could reach the server right behind
    // them, and replace them; a key's step goes out alone, behind those before, but not after one
    // onto a field someone stands on. Nor while steps sent after a refused one wait for the world's
    // word: it walks them from where it stands, or refuses them in turn. Nor while the server is
    // known to have left the first of them untaken: a server that neither walks nor refuses would
    // be sent a whole walk, stretch after stretch, each tried again once judged lost.
    return now() > m_Timing.sendAheadAt() && !m_AwaitingTheWordOnStepsKept && !isFirstStepOnItsWayLeftUntaken() &&
           (m_Plan.isFromKey() ? !isStepOntoSomeoneOnItsWay() : !isLineHeldUp());
}

bool TPlayerMovementIntentHandler::isStepOntoSomeoneOnItsWay() const
{
    // The character is not drawn stepping onto a field someone stands on, only shown where the
    // world has it: a key's step sent after one the world may yet take there would carry it two
    // fields past the field shown, should the key be let go as whoever stands there leaves. The
    // key walks on once the world has taken that step. The field the character is drawn stepping
    // onto holds only the character: it was free when drawn. A step drawn ahead while someone
    // stood there is still not shown once the map sees them go: the field shown stays the one
    // the world had, and the world may yet take that step, so the key still waits for its news.
    const auto pPlayer = player();
    if (!pPlayer) {
        return false;
    }
    if (hasStepDrawnAhead() && m_DrawnStep.endFrom(playerPosition(*pPlayer)) != pPlayer->getPosition()) {
        return true;
    }
    const std::vector<TSentStep> onTheirWay = m_DrawnStep.sentStepsOnTheirWay(m_Plan);
    return std::any_of(onTheirWay.begin(), onTheirWay.end(), [this, &pPlayer](const TSentStep &Step) {
        return Step.m_To != pPlayer->getPosition() && m_pWorldMapStorage->getWalkability(Step.m_To) != 0;
    });
}

shared::TMilliseconds TPlayerMovementIntentHandler::nextStepDrawnEarlyBy() const
{
    if (!m_Plan.isFromKey()) {
        return shared::TMilliseconds(0);
    }
    // At the turn nearest to its time; but where the world is due for the key's step after it,
    // which goes out as this one is drawn, at the last turn before its time: the next turn of a
    // busy machine may come too late for the world.
    return isNextStepDue() && m_HeldKey.isRepeating() ? m_Timing.longestFrameGap() : m_Timing.longestFrameGap() / 2;
}

bool TPlayerMovementIntentHandler::isNextStepToBeDrawn() const
{
    return now() > m_NextStepAllowedAt - nextStepDrawnEarlyBy();
}

bool TPlayerMovementIntentHandler::isStepDrawnOnTheWayTo(const worldmap::TWorldMapCoordinate &Target) const
{
    const auto pPlayer = player();
    if (!pPlayer) {
        return false;
    }
    const auto stepsTo = [&Target](const worldmap::TWorldMapCoordinate &Field) {
        return std::abs(Target.getX() - Field.getX()) + std::abs(Target.getY() - Field.getY());
    };
    return stepsTo(expectedPosition()) <= stepsTo(playerPosition(*pPlayer));
}

bool TPlayerMovementIntentHandler::isBackOntoTheServersField(const worldmap::TWorldMapCoordinate &Target) const
{
    // A stop that reaches the server before it begins the step drawn ahead ends the walk on the
    // field it stands on, with nothing more to walk; that step left to stand takes the server off
    // the field and back. So where the stop likely comes first, by the server's usual pace, it
    // goes at once and the drawing turns back. Not where it only may: should the server take the
    // step all the same, its move draws the character onto the field it turned back from, and
    // the walk back draws it off again, the step shown three times; left to stand, the step is
    // drawn once, and the world walks it there and back at worst.
    const auto pPlayer = player();
    return pPlayer && hasStepDrawnAhead() && canReckonTheServersSteps() && Target == playerPosition(*pPlayer) &&
           m_StopWait.isStopAheadByTheUsualPace(now());
}

bool TPlayerMovementIntentHandler::isLastStepSentBegun() const
{
    // Not before a ping has measured the line, nor while it is held up: the server may not be
    // walking them yet. A stop it needs not costs a round trip; a new way after steps it has
    // still to walk, those steps there and back. The server may take the last step as late as the
    // latest of its steps so far, as their moves show it through the line's jitter, where its pace
    // reckons with its usual lateness: it has surely begun that step only that much later, and as
    // much again for each step it begins before it since the last move heard of, each begun after
    // the one before was done. Moves the jitter held up only make the reckoning late.
    const shared::TMilliseconds lastStepTime = m_Timing.lastStepTime();
    const auto stepsToBegin = static_cast<shared::TMilliseconds::rep>(
        std::max<std::size_t>(m_DrawnStep.sentStepsOnTheirWay(m_Plan).size(), 1));
    const shared::TMilliseconds allowance =
        stepsToBegin * (m_Timing.latenessAtMost() - (m_Timing.pace(lastStepTime) - lastStepTime));
    return (m_Plan.hasStepsLeft() || hasStepDrawnAhead()) && !m_StopWait.isWaiting() && canReckonTheServersSteps() &&
           now() >= m_Timing.lastStepBeginsAt() + std::max(allowance, shared::TMilliseconds(0)) &&
           // A step onto someone may be refused however late: where the steps sent end is no
           // field to plan a new way from, and a stop costs less than a way from the wrong one.
           !isStepOntoSomeoneOnItsWay();
}

bool TPlayerMovementIntentHandler::keyStepAheadOfDrawing() const
{
    return m_Plan.isFromKey() && m_Plan.hasStepsLeft() && !m_StopWait.isWaiting();
}

} // namespace velmo::input
