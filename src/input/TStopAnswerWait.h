#pragma once
#include <algorithm>
#include <deque>
#include <vector>
#include <QtGlobal>
#include "input/TStep.h"
#include "input/TStepSendTiming.h"
#include "shared/TimeUnits.h"
namespace velmo::input {

/// The walk's bookkeeping around the stops it sends to the server. A stop goes out at once,
/// unless by the server's pace the step drawn ahead has not reached it yet: then the stop is held
/// until the server has taken that step. The server may still carry out the steps it had before
/// it reads the stop, and then answers with a snap back if it dropped any, or with nothing. The walk waits for that answer before it plans anew
/// from where the server stands: a snap back, the last of those steps carried out, or, from a
/// server that drops steps without a word, a measured round trip and a step without news.
/// Moves and snap backs are told apart by what they answer: a step the server had before a
/// stop, a stop, or the walk sent since. No clock of its own: every question comes with the
/// session clock's time.
class TStopAnswerWait
{
public:
    /// How much later than its pace a server's step timer and the frames that show its moves may be.
    static constexpr shared::TMilliseconds ServerTimerSlack{50};

    /// What the walk does next while a stop is on its way.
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
        /// The answer to an earlier stop: a newer one is still to be answered.
        EarlierStop,
        /// The answer the walk waits for: the server stands where it last put the player.
        EndsTheWait,
        /// A stop's answer that came after the walk had planned anew from where the server last
        /// put the player: the server stands there.
        LateAnswer,
    };
    /// What a move of the player means for the walk.
    enum class EMove
    {
        /// A step of the walk sent last, or of no walk at all.
        Current,
        /// A step the server had before it read a stop.
        BeforeAStop,
    };

    /// Waits by the round trip and the step time the walk's timing has.
    explicit TStopAnswerWait(const TStepSendTiming &Timing) : m_Timing(Timing) {}
    /// A step was drawn ahead, sent for SentFor (the time its turn at the server began, however
    /// late it is drawn).
    void stepDrawn(shared::TMilliseconds SentFor) { m_StepSentFor = SentFor; }
    /// The server carried out the step drawn ahead: how late it was tells how far the server's
    /// pace lags behind the one drawn.
    void stepDrawnCarriedOut(shared::TMilliseconds Now);
    /// When the step drawn ahead counts as one the server never got to take, should no move have
    /// confirmed it: a round trip, a step and the slack of the server's timer after its time.
    shared::TMilliseconds stepDrawnLostAt() const;
    /// A stop is due or on its way; no new path is planned meanwhile.
    bool isWaiting() const { return m_Waiting; }
    /// Going by the server's pace so far, the step drawn ahead has reached the server and been
    /// carried out: a stop sent now leaves it be.
    bool isStepDrawnAtTheServer(shared::TMilliseconds Now) const { return stepTakenAt() <= Now; }
    /// A stop is due, but sent now it would likely drop the step drawn ahead, and the character
    /// drawn there would have to go back: it waits until the server has taken that step by its
    /// pace, or for that step's move if it comes first.
    void deferStop();
    bool isStopDeferred() const { return m_Deferred; }
    /// Stops the server has not answered yet, whether or not the walk still waits for them.
    bool hasUnansweredStops() const { return !m_Stops.empty(); }
    /// A stop was sent now. The server may still carry out these steps before it reads it, the
    /// first of them drawn ahead when StepDrawnAhead.
    void stopSent(shared::TMilliseconds Now, std::vector<TStep> StepsOnTheirWay, bool StepDrawnAhead);
    /// The walk plans anew or ends: nothing is awaited any longer.
    void endWait();
    /// While waiting: whether the walk waits on or plans anew.
    TNext next(shared::TMilliseconds Now, bool StepDrawnAhead) const;
    /// The server had the step drawn ahead before it read the newest stop, by its pace, and yet
    /// no move of it came: the line is held up, and where the server stands is not known.
    bool isMoveOfTheStepDrawnOwed(bool StepDrawnAhead) const { return StepDrawnAhead && m_StepDrawnReachedTheServer; }
    ESnapBack onSnapBack();
    EMove onMove(shared::TMilliseconds Now, qint32 Dx, qint32 Dy);
    /// Forgets every stop: the player was put elsewhere.
    void clear();

private:
    /// How long after sending something the server's answer may still come: a round trip and a
    /// step, and the lateness of the server's step timer.
    shared::TMilliseconds answerTime() const;
    /// When, going by the server's pace so far, the server has taken the step drawn ahead, so
    /// that a stop sent from then on reaches it behind that step.
    shared::TMilliseconds stepTakenAt() const;

    shared::TMilliseconds roundTrip() const { return m_Timing.roundTrip(); }
    shared::TMilliseconds stepTime() const { return m_Timing.stepTime(); }

    const TStepSendTiming &m_Timing;
    bool m_Waiting = false;
    bool m_Deferred = false;
    /// When the step drawn ahead was sent for: its turn at the server began then.
    shared::TMilliseconds m_StepSentFor{0};
    /// How much later than a round trip after it was sent for the server's move of the last step
    /// drawn came.
    shared::TMilliseconds m_Lag{0};
    /// Stops sent that the server has not answered yet, oldest first, each with the steps the
    /// server may still carry out before it reads it.
    std::deque<std::deque<TStep>> m_Stops;
    /// Until when the answer is awaited before the player counts as standing where the server
    /// last put it.
    shared::TMilliseconds m_AnswerDue{0};
    /// Going by the server's pace so far, it had carried out the step drawn ahead before it read
    /// the newest stop: silence means a stalled line, not a step dropped without a word.
    bool m_StepDrawnReachedTheServer = false;
};

} // namespace velmo::input
