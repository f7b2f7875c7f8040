#include "TStopAnswerWait.h"
#include <algorithm>

namespace velmo::input {
namespace {

/// How long a line may stall before a step drawn ahead whose answer has not come counts as lost.
constexpr shared::TMilliseconds LineStallAllowance{2000};

} // namespace

void TStopAnswerWait::stepDrawn(shared::TMilliseconds Now, shared::TMilliseconds StepTime)
{
    m_StepDrawnAt = Now;
    m_StepTime = StepTime;
}

void TStopAnswerWait::deferStop()
{
    m_Waiting = true;
    m_Deferred = true;
}

void TStopAnswerWait::stopSent(shared::TMilliseconds Now)
{
    m_Deferred = false;
    m_Waiting = true;
    ++m_UnansweredStops;
    m_AnswerDue = Now + answerTime();
    m_TakeBackAt = shared::TMilliseconds(0);
}

void TStopAnswerWait::endWait()
{
    m_Waiting = false;
    m_Deferred = false;
}

shared::TMilliseconds TStopAnswerWait::answerTime() const
{
    return std::max(m_RoundTrip, shared::TMilliseconds(0)) + m_StepTime;
}

TStopAnswerWait::TNext TStopAnswerWait::next(shared::TMilliseconds Now, bool StepDrawnAhead) const
{
    if (m_Deferred) {
        // Nothing else was sent that could make the server drop the step drawn ahead, so its
        // move or refusal will come: on the server's own beat, which may be a step later, and
        // later still when the line stalls for a moment. Only a server that never answers it
        // meets the stop sooner or later.
        const shared::TMilliseconds due = m_StepDrawnAt + answerTime() + m_StepTime + LineStallAllowance;
        if (StepDrawnAhead && Now <= due) {
            return {ENext::Wait, due};
        }
        return {ENext::SendStop, Now};
    }
    if (m_UnansweredStops > 0 && Now <= m_AnswerDue) {
        // Until the server has read the stop it may still move the player along the old path;
        // a path planned before would start on the wrong field.
        return {ENext::Wait, m_AnswerDue};
    }
    // No answer within a round trip and a step: the stop cut the step drawn ahead without a word,
    // and the player stands where the server last put it.
    return {ENext::PlanAnew, Now};
}

TStopAnswerWait::ESnapBack TStopAnswerWait::onSnapBack(shared::TMilliseconds Now, bool StepDrawnAhead)
{
    if (m_UnansweredStops == 0) {
        return ESnapBack::Refusal;
    }
    // The answer to one of the walk's own stops: the server dropped the rest of the path and stands
    // where it last put the player. No refusal, so it does not count towards ending the walk,
    // attack and follow.
    --m_UnansweredStops;
    if (m_Deferred || (m_Waiting && m_UnansweredStops > 0)) {
        // The step drawn ahead belongs to a path sent since.
        return ESnapBack::EarlierStop;
    }
    if (m_Waiting) {
        return ESnapBack::EndsTheWait;
    }
    if (!StepDrawnAhead) {
        return ESnapBack::EarlierStop;
    }
    m_TakeBackAt = Now + answerTime();
    return ESnapBack::LateAnswer;
}

void TStopAnswerWait::onPathStepCarriedOut()
{
    if (!m_Waiting) {
        m_UnansweredStops = 0;
        m_TakeBackAt = shared::TMilliseconds(0);
    }
}

bool TStopAnswerWait::isTakeBackDue(shared::TMilliseconds Now)
{
    if (m_TakeBackAt.count() == 0 || m_Waiting || Now <= m_TakeBackAt) {
        return false;
    }
    m_TakeBackAt = shared::TMilliseconds(0);
    return true;
}

} // namespace velmo::input
