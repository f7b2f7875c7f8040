#include <algorithm>
#include "creatures/TCreature.h"
#include "input/TPlayerMovementIntentHandler.h"

// How the character drawn keeps in phase with the world: a step drawn ahead takes the time the
// world takes for it, and the drawing leads the world by no more than the line's way there.
namespace velmo::input {

void TPlayerMovementIntentHandler::retimeStepDrawnAhead()
{
    // The world tells of a change of the player's speed in order with its moves: heard of before
    // the move of the step drawn ahead, it came before the world began that step, which takes the
    // new time. Drawn on at the time it had when it was drawn, the step would end at the old pace,
    // and every step after it would be drawn that much out of phase with the world.
    const auto pPlayer = player();
    if (!pPlayer || !hasStepDrawnAhead()) {
        return;
    }
    const shared::TMilliseconds stepTime = stepDuration(playerPosition(*pPlayer), expectedPosition());
    const shared::TMilliseconds by = stepTime - m_DrawnStep.stepTime();
    if (by == shared::TMilliseconds(0)) {
        return;
    }
    m_DrawnStep.setStepTime(stepTime);
    if (pPlayer->getPosition() == expectedPosition()) {
        // From where it is drawn now: neither a stand at the old step's end, nor a jump.
        pPlayer->changeMovementEndTime(now().count(), pPlayer->getMovementEndTime() + by.count());
    }
    m_NextStepAllowedAt += by;
    keepTheDrawingInPhase();
    callBackAt(m_NextStepAllowedAt + shared::TMilliseconds(1));
}

void TPlayerMovementIntentHandler::keepTheDrawingInPhase()
{
    // Each step is drawn a step's time after the one before: the world takes its steps later by
    // its lateness, or at a time the walk learns of only from its moves, and the drawing, left to
    // itself, would run ahead of it by as much with every step, up to a step ahead of its news.
    // The next step is drawn no sooner than, sent then, a message would reach the world as it
    // begins that step, as the walk reckons it from the world's moves, and as far as the line's
    // jitter lets that reckoning err early; the step drawn now takes longer, so that the
    // character slows to the world's pace rather than stands. Half way there at a time: the
    // world's lateness varies from step to step, and the drawing keeps to its pace, not to each
    // step's chance, which would make one step drawn slow and the next fast. Reckoned by the
    // longer of the two round trips the walk knows, the pings' figure and the one it sends by:
    // either may stand below the line's for a while (the pings' figure believes a rise only once
    // two pings show it), and a round trip taken too short would hold the drawing, and a held
    // key's next step that waits for it, back behind a world on time.
    const auto pPlayer = player();
    // Where the answers do not follow the line, as a busy world's held up, a ping overdue tells
    // nothing of it: the moves still tell where the world is.
    const bool byThePings = m_Timing.areAnswersTheLines();
    const bool reckonable = byThePings ? canReckonTheServersSteps() : m_RoundTrip.isMeasured();
    if (!pPlayer || !reckonable || m_StopWait.isWaiting()) {
        return;
    }
    if (hasStepDrawnAhead() && !m_Plan.isFromKey()) {
        // The next step is drawn once the world's move of this one has come: the step is drawn on
        // until then rather than stood at its end, where the world's moves come a step apart and
        // more (a line whose round trip is longer than a step, a haste). By the shorter round trip
        // the walk knows: the move may come no sooner. Not a held key's step: the key's next step
        // goes out as this one's next is drawn, and would wait for news that may have come.
        const shared::TMilliseconds roundTrip = std::min(m_Timing.roundTrip(), m_RoundTrip.figure());
        drawUntil(m_Timing.stepBeginsAt(0, roundTrip) + roundTrip);
    }
    // But where the world holds its answers up, their figure and their spread are the world's, not
    // the line's, and would draw each step ahead of the world by as much as it holds them: by the
    // least round trip the line has shown, which they cannot raise, and with no allowance for a
    // jitter they cannot tell.
    const shared::TMilliseconds roundTrip =
        byThePings ? std::max(m_Timing.roundTrip(), m_RoundTrip.figure()) : m_Timing.leastRoundTrip(false);
    const shared::TMilliseconds jitter = byThePings ? m_RoundTrip.jitter() : shared::TMilliseconds(0);
    const shared::TMilliseconds inPhaseAt = m_Timing.stepBeginsAt(hasStepDrawnAhead() ? 1 : 0, roundTrip) - jitter;
    if (inPhaseAt > m_NextStepAllowedAt) {
        drawUntil(m_NextStepAllowedAt + (inPhaseAt - m_NextStepAllowedAt) / 2);
    }
}

void TPlayerMovementIntentHandler::drawUntil(shared::TMilliseconds NextAt)
{
    if (NextAt <= m_NextStepAllowedAt) {
        return;
    }
    const auto pPlayer = player();
    if (pPlayer && pPlayer->getMovementEndTime() < NextAt.count()) {
        pPlayer->changeMovementEndTime(now().count(), NextAt.count());
    }
    m_NextStepAllowedAt = NextAt;
}

} // namespace velmo::input
