#include "TStopAnswerWait.h"
#include <algorithm>
#include <iterator>

namespace velmo::input {

void TStopAnswerWait::stepDrawn(shared::TMilliseconds SentFor)
{
    m_StepSentFor = SentFor;
}

void TStopAnswerWait::stepDrawnCarriedOut(shared::TMilliseconds Now)
{
    // A move the client read late, held up by its own busy machine, shows no lag of the server.
    m_Lag = std::max(Now - m_StepSentFor - m_Timing.roundTrip() - m_Timing.clientHeldUpBy(Now), shared::TMilliseconds(0));
}

shared::TMilliseconds TStopAnswerWait::stepTakenAt() const
{
    // A server that keeps the pace drawn carries out each step a one-way trip after it was sent
    // for, and reads a stop a one-way trip after it was sent; one that lags, that much later, and
    // one whose steps come late at random as late as any of its last steps. A lag measured across
    // a stall says nothing of the pace: a server at half the pace drawn is the slowest reckoned
    // with.
    // The step's turn at the server as the line is measured now: a round trip measured anew since
    // the step was drawn moves it, and a rise the pings show, which the moves of steps queued long
    // before cannot show yet.
    return m_Timing.firstStepBeginsAtByThePings() +
           std::max(std::min(m_Lag, m_Timing.firstStepTime()), m_Timing.latenessAtMost()) + ServerTimerSlack;
}

void TStopAnswerWait::deferStop()
{
    m_Waiting = true;
    m_Deferred = true;
}

void TStopAnswerWait::stopSent(quint64 Message, std::vector<TSentStep> StepsOnTheirWay)
{
    m_Waiting = true;
    m_Deferred = false;
    if (!StepsOnTheirWay.empty()) {
        // With none, the server has nothing to drop and answers with silence: nothing to wait for.
        m_Stops.push_back({Message, {StepsOnTheirWay.begin(), StepsOnTheirWay.end()}});
    }
}

void TStopAnswerWait::messagesRead(quint64 Read)
{
    while (!m_Stops.empty() && m_Stops.front().m_Message <= Read) {
        m_Stops.pop_front();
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

TStopAnswerWait::TNext TStopAnswerWait::next(shared::TMilliseconds Now, bool StepDrawnAhead) const
{
    if (m_Deferred) {
        // Sent once the server has taken the step by its pace, the stop reaches it behind that
        // step and leaves it be. Waiting for the step's move as well would let the server walk on
        // meanwhile, and a stalled line brings that move late.
        if (StepDrawnAhead && !isStepDrawnAtTheServer(Now)) {
            return {ENext::Wait, stepTakenAt()};
        }
        return {ENext::SendStop, std::nullopt};
    }
    if (m_Stops.empty()) {
        return {ENext::PlanAnew, std::nullopt};
    }
    // Until the server has read the stop it may still move the player along the old path; a path
    // planned before would start on the wrong field.
    return {ENext::Wait, std::nullopt};
}

TStopAnswerWait::ESnapBack TStopAnswerWait::onSnapBack()
{
    if (m_Stops.empty()) {
        return ESnapBack::Refusal;
    }
    std::deque<TSentStep> &steps = m_Stops.front().m_Steps;
    const auto later = std::find_if(std::next(steps.begin()), steps.end(),
                                    [](const TSentStep &Step) { return Step.m_Index == 0; });
    if (later != steps.end()) {
        // The server reads the messages sent after the first step's after a refusal of that step,
        // and walks them, or refuses them in turn, before it reads the stop: the snap back may be
        // that refusal as well as the stop's answer. The stop is answered for sure by the answer
        // to the ping behind it, or by a snap back once no such message is left.
        steps.erase(steps.begin(), later);
        return ESnapBack::RefusalBeforeTheStop;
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

TStopAnswerWait::EMove TStopAnswerWait::onMove(qint32 Dx, qint32 Dy)
{
    while (!m_Stops.empty()) {
        std::deque<TSentStep> &steps = m_Stops.front().m_Steps;
        const TSentStep &next = steps.front();
        if (next.m_To.getX() - next.m_From.getX() == Dx && next.m_To.getY() - next.m_From.getY() == Dy) {
            steps.pop_front();
            if (steps.empty()) {
                // Nothing left for the stop to drop: the server answers it with silence.
                m_Stops.pop_front();
            }
            return EMove::BeforeAStop;
        }
        // Not the step the server had next: that stop dropped the rest without a word.
        m_Stops.pop_front();
    }
    return EMove::Current;
}

} // namespace velmo::input
