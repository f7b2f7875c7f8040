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

bool TPlayerMovementIntentHandler::isWalkingTheStepsSent() const
{
    // A stop or a refusal has the world stand, and is told otherwise.
    return !m_StopWait.isWaiting() && !m_StopWait.hasUnansweredStops() && !m_AwaitingTheWordOnStepsKept;
}

std::size_t TPlayerMovementIntentHandler::stepsBeforeTheLastStretch() const
{
    // The last message begins with its first step: all of it is on its way while steps sent
    // before it are. A single step goes out alone, and the world queues it behind what it has.
    const std::vector<TSentStep> onTheirWay = sentStepsOnTheirWay();
    std::size_t last = 0;
    for (std::size_t step = 1; step < onTheirWay.size(); ++step) {
        if (onTheirWay[step].m_Index == 0) {
            last = step;
        }
    }
    return isWalkingTheStepsSent() && last > 0 && onTheirWay.size() - last >= 2 ? last : 0;
}

std::size_t TPlayerMovementIntentHandler::stepsSkippedToTheLastStretch(qint32 Dx, qint32 Dy) const
{
    const std::vector<TStep> steps = stepsOnTheirWay();
    const auto leads = [Dx, Dy](const TStep &Step) { return Step.m_Dx == Dx && Step.m_Dy == Dy; };
    const std::vector<TSentStep> sent = sentStepsOnTheirWay();
    const std::size_t before = stepsBeforeTheLastStretch();
    if (before > 0 && leads(steps[before]) &&
        (m_LastStretchReadFirst || (!leads(steps.front()) && !isSoonerThanAnyAnswer(sent[before].m_SentAt)))) {
        // The stretch's first step: the world read the stretch before it began those sent before
        // it, as the answer to a ping behind the stretch showed, or as the way of the move shows.
        return before;
    }
    // The step after the one expected, both the last stretch's: where a step it replaced and its
    // first led the same way, the walk took the move of the one for the other's, and the world
    // shows itself a step further on where the stretch turns.
    const bool stretchesOn = steps.size() >= 2 && sent[1].m_Index > 0 && sent[1].m_SentAt == sent[0].m_SentAt;
    return isWalkingTheStepsSent() && stretchesOn && !leads(steps[0]) && leads(steps[1]) &&
                   !isSoonerThanAnyAnswer(sent[1].m_SentAt)
               ? 1
               : 0;
}

void TPlayerMovementIntentHandler::onStepsSkippedToTheLastStretch(std::size_t Skipped, qint32 Dx, qint32 Dy)
{
    // A stretch replaces what the world has not begun when it reads it, and is walked from the
    // field the world stands on then: the one the first of the replaced steps leads from. So it
    // goes where a stretch left on a reckoning of the world's pace that the world belied after it
    // went: a slowing of the player the walk had not heard of yet, or steps that came sooner than
    // the world's lateness made them. The steps skipped are forgotten, and the stretch's own lead
    // on from that field: the move is judged as the stretch's, the next stretch is planned from
    // where it truly ends, and nothing more is drawn that the world will not walk. A step drawn
    // ahead among them is the stretch's where it leads the way of the move, and drawn as it is;
    // else it is forgotten as drawn: the move has put the player creature where the world has it.
    const auto pPlayer = player();
    if (!pPlayer || Skipped == 0) {
        return;
    }
    std::size_t dropped = Skipped;
    const bool drawnIsTheMove = m_DrawnStep.isStep(Dx, Dy);
    if (hasStepDrawnAhead()) {
        m_DrawnStep.forget();
        --dropped;
    }
    // As after a refusal of the first of them, but the world walks on.
    m_Plan.skipSteps(dropped, playerPosition(*pPlayer));
    if (drawnIsTheMove && m_Plan.hasStepsLeft()) {
        m_DrawnStep.draw(Dx, Dy, m_Plan.nextSent());
        m_Plan.advance();
    }
}

void TPlayerMovementIntentHandler::heedAChangeOfSpeed()
{
    const auto pPlayer = player();
    if (!pPlayer) {
        return;
    }
    const bool slower = m_SpeedSeen && pPlayer->getSpeed() < *m_SpeedSeen;
    m_SpeedSeen = pPlayer->getSpeed();
    if (slower) {
        leaveOffWhatTheLastStretchMayHaveReplaced();
    }
}

void TPlayerMovementIntentHandler::leaveOffWhatTheLastStretchMayHaveReplaced()
{
    // The world tells of the change in order with its moves: the steps on their way it has not
    // been seen to begin take the new time, and it may begin the last of those sent before the
    // stretch later than the stretch reaches it, however well the stretch was aimed by the pace
    // the world had.
    const std::size_t before = stepsBeforeTheLastStretch();
    if (before == 0) {
        return;
    }
    const shared::TMilliseconds stretchSentAt = sentStepsOnTheirWay()[before].m_SentAt;
    std::size_t first = before;
    while (first > 0 && stretchSentAt < m_Timing.stepSurelyBegunAt(first - 1)) {
        --first;
    }
    const std::size_t uncertain = before - first;
    const std::vector<TStep> steps = stepsOnTheirWay();
    if (uncertain == 0 || steps.size() - before <= uncertain) {
        return;
    }
    // Where they and the stretch lead one way, the world walks the same fields whichever it did:
    // where they turn, its moves show which, as they lead the way of one or the other.
    const TStep way = steps[first];
    if (!std::all_of(steps.begin() + static_cast<std::ptrdiff_t>(first), steps.end(),
                     [&way](const TStep &Step) { return Step.m_Dx == way.m_Dx && Step.m_Dy == way.m_Dy; })) {
        return;
    }
    // The next stretch must reach the world after it has surely begun the step before those left
    // off, and before it may begin the first of them, had it walked them all; else it is left to
    // the world's word, as before.
    const std::size_t firstLeftOff = steps.size() - uncertain;
    const shared::TMilliseconds due =
        m_Timing.stepBeginsAt(firstLeftOff, m_Timing.roundTrip()) - TStepSendTiming::AimBeforeDue;
    if (std::max(now(), m_Timing.stepSurelyBegunAt(firstLeftOff - 1)) >= due) {
        return;
    }
    m_Plan.leaveOffTheLast(uncertain);
    m_NextStretchReplaces = true;
    callBackAt(now() + shared::TMilliseconds(1));
}

bool TPlayerMovementIntentHandler::keyStepAheadOfDrawing() const
{
    return m_Plan.isFromKey() && m_Plan.hasStepsLeft() && !m_StopWait.isWaiting();
}

} // namespace velmo::input
