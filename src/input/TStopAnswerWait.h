#pragma once
#include "shared/TimeUnits.h"
namespace velmo::input {

/// The walk's bookkeeping around the stops it sends to the server. A stop that would cut the step
/// drawn ahead waits until the server has carried that step out; once sent, the walk waits for the
/// stop's answer (a snap back, or the player standing) at most a measured round trip and a step
/// before it plans anew. Snap backs that answer these stops are told apart from refusals of steps.
/// No clock of its own: every question comes with the session clock's time.
class TStopAnswerWait
{
public:
    /// What the walk does next while a stop is due or on its way.
    enum class ENext
    {
        Wait,
        SendStop,
        PlanAnew,
    };
    struct TNext
    {
        ENext m_Next;
        /// Until when to wait.
        shared::TMilliseconds m_Until;
    };
    /// What a snap back means for the walk.
    enum class ESnapBack
    {
        /// The server refused a step.
        Refusal,
        /// The answer to an earlier stop: the newest one is still to be sent or answered.
        EarlierStop,
        /// The answer the walk waits for: the server stands where it last put the player.
        EndsTheWait,
        /// A stop's answer that came after the walk had planned anew: the step drawn ahead since
        /// stays, unless nothing comes for it either until takeBackAt.
        LateAnswer,
    };

    /// The round trip to the server that the connection last measured with its pings.
    void setRoundTripTime(shared::TMilliseconds RoundTrip) { m_RoundTrip = RoundTrip; }
    /// A step was drawn ahead now and takes this long.
    void stepDrawn(shared::TMilliseconds Now, shared::TMilliseconds StepTime);
    /// A stop is due or on its way; no new path is planned meanwhile.
    bool isWaiting() const { return m_Waiting; }
    /// A stop is due once the step drawn ahead is carried out.
    bool isStopDeferred() const { return m_Deferred; }
    /// A stop is due, but sent now it could cut the step drawn ahead, and the player drawn there
    /// would have to go back.
    void deferStop();
    void stopSent(shared::TMilliseconds Now);
    /// The walk plans anew or ends: nothing is awaited any longer.
    void endWait();
    /// While waiting: whether the walk waits on, sends the deferred stop, or plans anew.
    TNext next(shared::TMilliseconds Now, bool StepDrawnAhead) const;
    ESnapBack onSnapBack(shared::TMilliseconds Now, bool StepDrawnAhead);
    /// The server moved the player along a path sent after the stops: it has read them all.
    void onPathStepCarriedOut();
    shared::TMilliseconds takeBackAt() const { return m_TakeBackAt; }
    /// True once, when the step drawn ahead after a late answer counts as refused.
    bool isTakeBackDue(shared::TMilliseconds Now);

private:
    /// How long after sending something the server's answer may still come: a round trip and a step.
    shared::TMilliseconds answerTime() const;

    bool m_Waiting = false;
    bool m_Deferred = false;
    shared::TMilliseconds m_RoundTrip{0};
    /// How long the step drawn last takes.
    shared::TMilliseconds m_StepTime{0};
    /// When the step drawn ahead was drawn.
    shared::TMilliseconds m_StepDrawnAt{0};
    /// Stops sent that the server has not answered yet: the next snap backs are their answers, not
    /// refusals of steps. Each such snap back answers one; a move along a path sent later shows
    /// that the server has read them all.
    int m_UnansweredStops = 0;
    /// Until when a stop's answer is awaited before the player counts as standing where the
    /// server last put it.
    shared::TMilliseconds m_AnswerDue{0};
    /// After a snap back that may have been a late stop's answer or a refusal of the step drawn
    /// ahead since: when that step, still unanswered, counts as refused (0: no such wait).
    shared::TMilliseconds m_TakeBackAt{0};
};

} // namespace velmo::input
