#include "TStepSendTiming.h"
#include <algorithm>
#include <limits>

namespace velmo::input {

std::vector<shared::TMilliseconds> TStepSendTiming::beginTimes(shared::TMilliseconds RoundTrip) const
{
    // The server begins each step once it is done with the one before, and not before the message
    // that asked for it has reached it: a message sent at the same time would reach it then.
    const shared::TMilliseconds by = m_RoundTripReckoned - RoundTrip;
    shared::TMilliseconds at = m_ReadyAt + by;
    if (m_ReadAt) {
        at = std::max(at, *m_ReadAt + by);
    }
    std::vector<shared::TMilliseconds> times;
    for (const TStepOnItsWay &step : m_StepsOnTheirWay()) {
        at = std::max(at, step.m_SentAt);
        times.push_back(at);
        at += pace(step.m_StepTime);
    }
    times.push_back(at);
    return times;
}

shared::TMilliseconds TStepSendTiming::firstStepBeginsAtByThePings() const
{
    // Held back by the round trip the moves leave, a message waits as much longer as the line's
    // delay rose since they last showed it, and the server walks on meanwhile. A rise of the
    // line's delay each way brings one move late by as much (the way back), beyond the server's
    // usual lateness: the pings' figure is believed that far. A busy world's answers, held up
    // while its moves keep their time, show no rise, and a stop sent by them would drop the step
    // drawn ahead. Nor where the world holds its answers up, which raises their figure as a rise
    // of the line would: the least the line has shown, which that lateness cannot raise.
    if (answers() == EAnswers::HeldUpByTheWorld) {
        return beginTimes(leastRoundTrip()).front();
    }
    const shared::TMilliseconds unusuallyLate =
        std::max(latenessAtMost() - m_Pace.lateness(firstStepTime()), shared::TMilliseconds(0));
    shared::TMilliseconds figure = std::min(m_RoundTrip.figure(), roundTrip() + 2 * unusuallyLate);
    if (m_ShownAtMost) {
        // Moves that came sooner than the server can step show the line fallen since the pings.
        figure = std::min(figure, *m_ShownAtMost);
    }
    return beginTimes(std::max(roundTrip(), figure)).front();
}

shared::TMilliseconds TStepSendTiming::lastStepBeginsAt() const
{
    const std::vector<shared::TMilliseconds> times = beginTimes(leastRoundTrip());
    return times.size() > 1 ? times[times.size() - 2] : times.back() - pace(lastStepTime());
}

shared::TMilliseconds TStepSendTiming::lastStepTime() const
{
    const std::vector<TStepOnItsWay> steps = m_StepsOnTheirWay();
    return steps.empty() ? m_Pace.lastStepTime().value_or(shared::TMilliseconds(0)) : steps.back().m_StepTime;
}

shared::TMilliseconds TStepSendTiming::firstStepTime() const
{
    const std::vector<TStepOnItsWay> steps = m_StepsOnTheirWay();
    return steps.empty() ? m_Pace.lastStepTime().value_or(shared::TMilliseconds(0)) : steps.front().m_StepTime;
}

void TStepSendTiming::serverStepped(shared::TMilliseconds Now, shared::TMilliseconds StepTime,
                                    const std::optional<TSentStep> &Sent)
{
    rebase();
    // The server waited for the message of this step, the first it asked for: the move came the
    // line's round trip after the message went out, and the server's lateness, no more. Queued
    // behind a step before, it would have come at the server's pace after that step's move.
    const std::optional<shared::TMilliseconds> lastMoveAt = m_Pace.lastMoveAt();
    const shared::TMilliseconds stepBefore = m_Pace.lastStepTime().value_or(StepTime);
    const bool waitedFor = Sent && Sent->m_Index == 0 &&
                           (!lastMoveAt || Now - *lastMoveAt > pace(stepBefore) + std::max(stepBefore / 6, m_RoundTrip.jitter()));
    const bool queued = m_Pace.moveSeen(Now, StepTime, Sent, roundTrip());
    const std::optional<shared::TMilliseconds> sampledAt = m_RoundTrip.figureSince();
    if (waitedFor) {
        // The server began the step as late after the message came as it is after a step before.
        m_LastWaitedForMove = TWaitedForMove{Sent->m_SentAt, Now - Sent->m_SentAt - m_Pace.lateness(StepTime),
                                             m_Pace.levelAt(Now).value_or(Now), Now - Sent->m_SentAt};
        m_ShownByMoves = TShownByMoves{Now - Sent->m_SentAt, m_Pace.levelAt(Now).value_or(Now), Sent->m_SentAt};
        if (m_FigureWithinMoves && isRiseSince(*m_FigureWithinMoves)) {
            m_FigureWithinMoves.reset();
        }
        m_AnswersHeldUpAtTheMove.reset();
    }
    judgeTheAnswersByTheMove();
    if (m_ShownByMoves && m_RoundTrip.figure() <= *roundTripShownByMoves() + RiseUnshownAtMost &&
        ((sampledAt && *sampledAt >= m_ShownByMoves->m_Since) || !isRiseSince(m_RoundTrip.figure()))) {
        m_FigureWithinMoves = m_RoundTrip.figure();
    }
    if (m_ShownByMoves && sampledAt && *sampledAt >= m_ShownByMoves->m_Since &&
        m_RoundTrip.figure() <= *roundTripShownByMoves() + RiseUnshownAtMost) {
        // The pings measured the line since, within what the moves show: a fall, a rise the moves
        // show too, or one as small as the steady climb of a line's delay, which the server's
        // pace takes in. A rise from here on is believed as far as the moves show it.
        // The level the moves came at when those pings went out.
        m_ShownByMoves = TShownByMoves{m_RoundTrip.figure(), m_Pace.levelAt(*sampledAt).value_or(Now), *sampledAt};
    } else if (m_ShownByMoves && sampledAt && *sampledAt > m_ShownByMoves->m_Since &&
               m_RoundTrip.jitter() <= SteadyPingsJitter && m_RoundTrip.isAnsweringSteadily(SteadyPingsJitter)) {
        // A steady climb the line's jitter once carried beyond that at one ping would never be
        // caught up with, each ping above the one before: where the pings answer steadily, each
        // fresh measure is believed as far as such a climb goes. A busy world's answers, held up
        // at random, are nothing like steady. The figure believed holds the moves' level as it is
        // now: counted again from the level the pings went out at, the moves' rise since would
        // raise the figure once more at every ping.
        m_ShownByMoves = TShownByMoves{*roundTripShownByMoves() + RiseUnshownAtMost,
                                       m_Pace.levelAt(Now).value_or(Now), *sampledAt};
    }
    // A move whose gap the line's jitter shortened is no fall of its delay; nor one read on time
    // after one a busy machine read up to a frame late: taken for a fall, it would hold the next
    // stretch back until the world had waited for it.
    m_ShownAtMost = m_Pace.roundTripAtMost(std::max(StepTime / 6, m_RoundTrip.jitter()) + clientHeldUpBy(Now));
    m_LastMoveReadLateBy = clientHeldUpBy(Now);
    m_ReadAt.reset();
    rebase();
    // The newest news of the server: it took this step a one-way trip ago, and takes the ones
    // left at its pace. A step queued behind the one before was taken no sooner than the server
    // was ready for it: a move that the line's jitter held up tells less than the one before.
    const shared::TMilliseconds readyAt = Now + pace(StepTime) - roundTrip();
    if (m_RoundTrip.isAnsweringSteadily(SteadyPingsJitter)) {
        m_JitterWhileSteady = m_RoundTrip.jitter();
    }
    m_ReadyAt = queued ? std::max(readyAt - aimJitter(), std::min(readyAt, m_ReadyAt + pace(StepTime)))
                       : readyAt;
}

void TStepSendTiming::stepsRead(shared::TMilliseconds Now)
{
    rebase();
    m_ReadAt = std::max(m_ReadAt.value_or(Now - roundTrip()), Now - roundTrip());
}

void TStepSendTiming::stepsDropped()
{
    rebase();
    m_ReadAt.reset();
}

void TStepSendTiming::rebase()
{
    const shared::TMilliseconds by = shift();
    m_ReadyAt += by;
    if (m_ReadAt) {
        *m_ReadAt += by;
    }
    m_RoundTripReckoned = roundTrip();
}

bool TStepSendTiming::isRiseSince(shared::TMilliseconds Figure) const
{
    // A move the world waited for came the round trip after its message, with the world's
    // lateness and the line's jitter both ways on top: a figure of pings sent before that message,
    // lower by more, measured the line before its delay rose, as it does while the player stands.
    // Kept as the nearer measure, it would hold every step after back until the world waited. No
    // more jitter than steady answers show: answers read late by a busy machine, or held up by a
    // busy world, spread far wider than the line.
    return m_ShownByMoves->m_RoundTrip - Figure > RiseUnshownAtMost + std::min(2 * aimJitter(), SteadyPingsJitter);
}

std::optional<shared::TMilliseconds> TStepSendTiming::roundTripShownByMoves() const
{
    if (!m_ShownByMoves) {
        return std::nullopt;
    }
    const std::optional<shared::TMilliseconds> lastMoveAt = m_Pace.lastMoveAt();
    const shared::TMilliseconds level =
        lastMoveAt ? m_Pace.levelAt(*lastMoveAt).value_or(m_ShownByMoves->m_Level) : m_ShownByMoves->m_Level;
    const shared::TMilliseconds slower = std::max(level - m_ShownByMoves->m_Level, shared::TMilliseconds(0));
    return m_ShownByMoves->m_RoundTrip + 2 * slower;
}

shared::TMilliseconds TStepSendTiming::roundTrip() const
{
    shared::TMilliseconds roundTrip = m_RoundTrip.figure();
    const std::optional<shared::TMilliseconds> shown = roundTripShownByMoves();
    const std::optional<shared::TMilliseconds> sampledAt = m_RoundTrip.figureSince();
    if (shown && sampledAt && m_ShownByMoves->m_Since > *sampledAt && m_StepsQueued()) {
        // The server waited for a step sent after the pings the figure comes from: the newer news.
        // Until the pings catch up, a step queued by the old figure would reach the server after it
        // was due, every step of a held key the server waits for; by this one, a step that comes
        // early waits its turn at the server, and the key walks no further for it than the step
        // after the one drawn.
        roundTrip = std::max(roundTrip, *shown);
    }
    if (m_ShownAtMost) {
        roundTrip = std::min(roundTrip, *m_ShownAtMost);
    }
    if (shown) {
        // The level of the moves rises with a world that takes each step a little late at random
        // as it does with the line back, and the moves cannot tell the two apart: their rise is
        // the line's where the pings show a rise of the same order (a line's delay rises both ways,
        // the moves showing the way back). Where the pings show far more, a busy world holds its
        // answers up, and the moves' level only wanders: the round trip stays what the moves
        // measured, a join at worst late by a rise that was real, where a figure too high would
        // send a stretch over the steps still queued.
        // Answers held up at random show no rise at all, whatever their figure: the moves' level
        // alone wanders by as much as a rise with a world late at random on a jittery line (90 ms
        // over six moves), and a stretch sent by it over the steps still queued costs three joins.
        const shared::TMilliseconds base = m_ShownByMoves->m_RoundTrip;
        const bool pingsShowTheRise = !m_RoundTrip.isAnsweringAtRandom(SteadyPingsJitter) &&
                                      m_RoundTrip.figure() - base <= 2 * (*shown - base) + RiseUnshownAtMost;
        // A move the world waited for came the round trip after its message and the world's
        // lateness too: the pings' figure, where it last kept within what the moves showed, is the
        // nearer measure.
        roundTrip = std::min(roundTrip, pingsShowTheRise ? *shown : std::min(base, m_FigureWithinMoves.value_or(base)));
    }
    return roundTrip;
}

shared::TMilliseconds TStepSendTiming::aimJitter() const
{
    // A busy world holds its answers up at random: their spread is the world's, not the line's,
    // and would send every stretch earlier; the line's is what the pings showed while they
    // answered steadily.
    const shared::TMilliseconds jitter = m_RoundTrip.jitter();
    return m_RoundTrip.isAnsweringAtRandom(SteadyPingsJitter) ? std::min(jitter, m_JitterWhileSteady.value_or(jitter)) : jitter;
}

shared::TMilliseconds TStepSendTiming::sendAheadAt() const
{
    // Not by the server's lateness: it may take the next step as soon as a step's time after the
    // last; and by as much sooner as the line's jitter may make the stretch, or the move the
    // reckoning comes from, later. Never so early that the stretch may reach the server before it
    // began its last step.
    const shared::TMilliseconds lastStep = lastStepTime();
    const shared::TMilliseconds clientLate = std::max(AimBeforeDue, longestFrameGap());
    if (m_StepsQueued()) {
        // A step queued behind those before replaces none, however early it comes: it is aimed
        // earlier by as late again as the client's turns, as the news the reckoning goes by came
        // to a busy machine that late too; and as early as a step's time where that takes more.
        return dueAt() - std::min(m_Pace.lateness(lastStep) + clientLate + longestFrameGap() + aimJitter(),
                                  pace(lastStep));
    }
    const shared::TMilliseconds aimed =
        dueAt() - std::min(m_Pace.lateness(lastStep) + clientLate + aimJitter(), pace(lastStep) / 2);
    // Where ping answers were held up, the round trip the aim goes by may be taken too high.
    return areAnswersTheLines() ? aimed : std::max(aimed, lastStepSurelyBegunAt());
}

shared::TMilliseconds TStepSendTiming::leastRoundTrip(bool AsTheMovesRise) const
{
    shared::TMilliseconds least = roundTrip();
    if (areAnswersTheLines()) {
        // The pings follow the line, a rise of its delay as well: the round trip they measure.
        return least;
    }
    // A move the server waited for went the way there and back once, as a ping does, but is not
    // held up where a busy server holds its answers up; pings sent before its message measured
    // the line before it, which may have been faster then.
    shared::TMilliseconds since{std::numeric_limits<shared::TMilliseconds::rep>::min()};
    if (m_LastWaitedForMove) {
        // As much more as the line back got slower since, as the moves show it, and the line
        // there as much, as a line's delay rises both ways; but not by what the moves' level
        // wanders by on its own, with the world's lateness at random and the line's jitter back:
        // taken for a rise, it would make the round trip too high, and send a stretch so early
        // that it replaced the last step queued.
        const std::optional<shared::TMilliseconds> lastMoveAt = m_Pace.lastMoveAt();
        const shared::TMilliseconds level =
            lastMoveAt ? m_Pace.levelAt(*lastMoveAt).value_or(m_LastWaitedForMove->m_Level) : m_LastWaitedForMove->m_Level;
        const shared::TMilliseconds wanders =
            std::max(latenessAtMost() - m_Pace.lateness(lastStepTime()), shared::TMilliseconds(0)) + LineJitterAtMost;
        const shared::TMilliseconds slower =
            std::max(level - m_LastWaitedForMove->m_Level - wanders, shared::TMilliseconds(0));
        least = std::min(least, m_LastWaitedForMove->m_RoundTrip + (AsTheMovesRise ? 2 * slower : shared::TMilliseconds(0)));
        since = m_LastWaitedForMove->m_SentAt;
    }
    if (const std::optional<shared::TMilliseconds> pings = m_RoundTrip.leastSince(since)) {
        least = std::min(least, *pings);
    }
    return least;
}

void TStepSendTiming::judgeTheAnswersByTheMove()
{
    if (!m_LastWaitedForMove || m_AnswersHeldUpAtTheMove) {
        return;
    }
    // The pings sent within a step of the message the server waited for measured the line as the
    // move did: where even the least of them took longer than the move, the world's lateness and
    // a rise of the line's delay as steep as a line's climbs aside, the world held them up, as it
    // may hold every answer up while it walks on time, however steadily. The verdict holds until
    // the server waits for a message again.
    const TWaitedForMove &move = *m_LastWaitedForMove;
    const shared::TMilliseconds within = pace(m_Pace.lastStepTime().value_or(shared::TMilliseconds(0)));
    const std::optional<shared::TMilliseconds> pings =
        m_RoundTrip.leastSentBetween(move.m_SentAt - within, move.m_SentAt + within);
    if (pings) {
        m_AnswersHeldUpAtTheMove = *pings > move.m_MovedAfter + RiseUnshownAtMost;
    }
}

TStepSendTiming::EAnswers TStepSendTiming::answers() const
{
    // The line's own hold-ups end with a fall of the answers' figure, which the pings alone show;
    // a busy world's may keep as steady as a line's, which only the move it waited for shows.
    if (m_AnswersHeldUpAtTheMove.value_or(false)) {
        return EAnswers::HeldUpByTheWorld;
    }
    return m_RoundTrip.isFreeOfHoldUps() ? EAnswers::TheLines : EAnswers::NotShownTheLines;
}

shared::TMilliseconds TStepSendTiming::stepSurelyBegunAt(std::size_t Step) const
{
    // Not by the reckoning of the server's usual pace, which aims a little early: by the latest
    // the server may begin each step. It began the step of its last move no later than the move
    // came, and each step after it no later than as late as the latest of its steps so far after
    // the one before, nor than that late after the step's message reached it; a message sent then
    // reaches it no sooner than the least round trip after the move.
    const shared::TMilliseconds lateAtMost = std::max(latenessAtMost(), shared::TMilliseconds(0));
    const std::optional<shared::TMilliseconds> lastMoveAt = m_Pace.lastMoveAt();
    std::optional<shared::TMilliseconds> begins;
    if (lastMoveAt) {
        // A busy machine may have read the move that much late.
        begins = *lastMoveAt - m_LastMoveReadLateBy - leastRoundTrip();
    }
    shared::TMilliseconds stepTime = m_Pace.lastStepTime().value_or(shared::TMilliseconds(0));
    const std::vector<TStepOnItsWay> steps = m_StepsOnTheirWay();
    for (std::size_t step = 0; step < steps.size() && step <= Step; ++step) {
        const shared::TMilliseconds read = steps[step].m_SentAt + lateAtMost;
        begins = begins ? std::max(*begins + stepTime + lateAtMost, read) : read;
        stepTime = steps[step].m_StepTime;
    }
    // The round trip the reckoning goes by may hold the line's jitter both ways, no more than a
    // line's however wide a busy world's answers spread; and the clocks of both read a tick off.
    // Where the world holds its answers up, they tell nothing of the line's jitter: the move it
    // waited for, which the least round trip comes from then, may have held a line's jitter at
    // its most both ways, and the world's lateness at its most.
    const shared::TMilliseconds heldIn =
        answers() == EAnswers::HeldUpByTheWorld
            ? 2 * LineJitterAtMost + std::max(lateAtMost - m_Pace.lateness(stepTime), shared::TMilliseconds(0))
            : 2 * std::min(aimJitter(), LineJitterAtMost);
    return begins.value_or(shared::TMilliseconds(0)) + heldIn + TimersOffAtMost;
}

shared::TMilliseconds TStepSendTiming::longestFrameGap() const
{
    return m_FrameGaps.empty() ? shared::TMilliseconds(0) : *std::max_element(m_FrameGaps.begin(), m_FrameGaps.end());
}

shared::TMilliseconds TStepSendTiming::clientHeldUpBy(shared::TMilliseconds Now) const
{
    const shared::TMilliseconds openGap = m_LastFrameAt ? Now - *m_LastFrameAt : shared::TMilliseconds(0);
    return std::max(std::max(openGap, longestFrameGap()) - AimBeforeDue, shared::TMilliseconds(0));
}

void TStepSendTiming::frameDrawn(shared::TMilliseconds Now)
{
    if (m_LastFrameAt) {
        m_FrameGaps.push_back(Now - *m_LastFrameAt);
        if (m_FrameGaps.size() > FrameGapsKept) {
            m_FrameGaps.pop_front();
        }
    }
    m_LastFrameAt = Now;
}

} // namespace velmo::input
