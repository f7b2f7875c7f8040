#include "TStopAnswerWait.h"
#include <algorithm>

namespace velmo::input {
namespace {

/// How long a line may stall, once the server had carried out the step drawn ahead before it
/// read the stop, before that step counts as lost.
constexpr shared::TMilliseconds LineStallAllowance{3000};

} // namespace

void TStopAnswerWait::stepDrawnCarriedOut(shared::TMilliseconds Now)
{
    m_Lag = std::max(Now - m_StepSentFor - roundTrip(), shared::TMilliseconds(0));
}

shared::TMilliseconds TStopAnswerWait::stepTakenAt() const
{
    // A server that keeps the pace drawn carries out each step a one-way trip after it was sent
    // for, and reads a stop a one-way trip after it was sent; one that lags, that much later. A
    // lag measured across a stall says nothing of the pace: a server at half the pace drawn is
    // the slowest reckoned with.
    return m_StepSentFor + std::min(m_Lag, stepTime()) + ServerTimerSlack;
}

shared::TMilliseconds TStopAnswerWait::stepDrawnLostAt() const
{
    return m_StepSentFor + answerTime();
}

void TStopAnswerWait::deferStop()
{
    m_Waiting = true;
    m_Deferred = true;
}

void TStopAnswerWait::stopSent(shared::TMilliseconds Now, std::vector<TStep> StepsOnTheirWay, bool StepDrawnAhead)
{
    m_Waiting = true;
    m_Deferred = false;
    // A stop sent while older ones are unanswered is read after them: their answer may be due
    // later still, the server having walked on since they left.
    m_AnswerDue = m_Stops.empty() ? Now + answerTime() : std::max(m_AnswerDue, Now + answerTime());
    m_StepDrawnReachedTheServer = StepDrawnAhead && isStepDrawnAtTheServer(Now);
    if (!StepsOnTheirWay.empty()) {
        // With none, the server has nothing to drop and answers with silence: nothing to wait for.
        m_Stops.emplace_back(StepsOnTheirWay.begin(), StepsOnTheirWay.end());
    }
}

void TStopAnswerWait::endWait()
{
    m_Waiting = false;
    m_Deferred = false;
}

void TStopAnswerWait::clear()
{
    m_Stops.clear();
    endWait();
}

shared::TMilliseconds TStopAnswerWait::answerTime() const
{
    // The server's step timer may fire a little late: a move that much later is still news
    // from before the stop, not a sign that it dropped the rest without a word.
    return roundTrip() + stepTime() + ServerTimerSlack;
}

TStopAnswerWait::TNext TStopAnswerWait::next(shared::TMilliseconds Now, bool StepDrawnAhead) const
{
    if (m_Deferred) {
        // Sent once the server has taken the step by its pace, the stop reaches it behind that
        // step and leaves it be. Waiting for the step's move as well would let the server walk on
        // meanwhile, and a stalled line brings that move late or not at all.
        if (StepDrawnAhead && !isStepDrawnAtTheServer(Now)) {
            return {ENext::Wait, stepTakenAt()};
        }
        return {ENext::SendStop, Now};
    }
    if (m_Stops.empty()) {
        return {ENext::PlanAnew, Now};
    }
    if (Now <= m_AnswerDue) {
        // Until the server has read the stop it may still move the player along the old path;
        // a path planned before would start on the wrong field.
        return {ENext::Wait, m_AnswerDue};
    }
    const shared::TMilliseconds stalledUntil = m_AnswerDue + LineStallAllowance;
    if (StepDrawnAhead && m_StepDrawnReachedTheServer && Now <= stalledUntil) {
        // The server had the step drawn ahead before the stop: its move and the stop's answer
        // are held up on the line.
        return {ENext::Wait, stalledUntil};
    }
    // No answer within a round trip and a step: the stop dropped the rest without a word, and
    // the player stands where the server last put it.
    return {ENext::PlanAnew, Now};
}

TStopAnswerWait::ESnapBack TStopAnswerWait::onSnapBack()
{
    if (m_Stops.empty()) {
        return ESnapBack::Refusal;
    }
    // The answer to the oldest stop still unanswered: the server dropped the steps it still had
    // and stands where it last put the player. No refusal, so it does not count towards ending
    // the walk, attack and follow.
    m_Stops.pop_front();
    if (!m_Stops.empty()) {
        return ESnapBack::EarlierStop;
    }
    return m_Waiting ? ESnapBack::EndsTheWait : ESnapBack::LateAnswer;
}

TStopAnswerWait::EMove TStopAnswerWait::onMove(shared::TMilliseconds Now, qint32 Dx, qint32 Dy)
{
    while (!m_Stops.empty()) {
        std::deque<TStep> &steps = m_Stops.front();
        if (steps.front().m_Dx == Dx && steps.front().m_Dy == Dy) {
            steps.pop_front();
            if (steps.empty()) {
                // Nothing left for the stop to drop: the server answers it with silence.
                m_Stops.pop_front();
            }
            // The server walks on, so it has not read the stop yet: the answer comes after the
            // next step at the earliest.
            m_AnswerDue = std::max(m_AnswerDue, Now + answerTime() + stepTime());
            return EMove::BeforeAStop;
        }
        // Not the step the server had next: that stop dropped the rest without a word.
        m_Stops.pop_front();
    }
    return EMove::Current;
}

} // namespace velmo::input
