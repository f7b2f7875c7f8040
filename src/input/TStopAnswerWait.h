#pragma once
#include <deque>
#include <optional>
#include <vector>
#include <QtGlobal>
#include "input/TSentStep.h"
#include "input/TStepSendTiming.h"
#include "shared/TimeUnits.h"
namespace velmo::input {

/// The walk's bookkeeping around the stops it sends to the server. A stop goes out at once,
/// unless by the server's pace the step drawn ahead has not reached it yet: then the stop is held
/// until the server has taken that step. The server may still carry out the steps it had before
/// it reads the stop, and then answers with a snap back if it dropped any, or with nothing. The
/// walk waits for news before it plans anew from where the server stands: a snap back, the last
/// of those steps carried out, or the answer to a ping sent behind the stop, which comes after
/// every move the server made before reading the stop and after its snap back. A line that stalls
/// only makes that news late: silence is never taken for an answer. Moves and snap backs are
/// told apart by what they answer: a step the server had before a stop, a stop, or the walk sent
/// since. No clock of its own: every question comes with the session clock's time.
class TStopAnswerWait
{
public:
    /// How much later than its pace a server's step may come: its step timer, the frames that show
    /// its moves, and the reckoning of its pace on a line whose delay moves.
    static constexpr shared::TMilliseconds ServerTimerSlack{100};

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
        /// Until when to wait; none: until news from the server.
        std::optional<shared::TMilliseconds> m_Until;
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
        /// The stop's answer, or a refusal of the first step the server had before it, which
        /// drops that step's message: the server stands where it last put the player, but may
        /// still walk the messages sent after that one before it reads the stop.
        RefusalBeforeTheStop,
    };
    /// What a move of the player means for the walk.
    enum class EMove
    {
        /// A step of the walk sent last, or of no walk at all.
        Current,
        /// A step the server had before it read a stop.
        BeforeAStop,
    };

    /// Holds stops back by the round trip the walk's timing has, and the step drawn ahead by its
    /// time there.
    explicit TStopAnswerWait(const TStepSendTiming &Timing) : m_Timing(Timing) {}
    /// A step was drawn ahead, the first on its way, sent for SentFor (the time its turn at the
    /// server began, however late it is drawn, as the timing reckons it now).
    void stepDrawn(shared::TMilliseconds SentFor);
    /// The server carried out the step drawn ahead: how late it was tells how far the server's
    /// pace lags behind the one drawn.
    void stepDrawnCarriedOut(shared::TMilliseconds Now);
    /// A stop is due or on its way; no new path is planned meanwhile.
    bool isWaiting() const { return m_Waiting; }
    /// Going by the server's pace so far, the step drawn ahead has reached the server and been
    /// carried out: a stop sent now leaves it be.
    bool isStepDrawnAtTheServer(shared::TMilliseconds Now) const { return stepTakenAt() <= Now; }
    /// Going by the server's usual pace, a stop sent now reaches it before it begins the step
    /// drawn ahead: where its steps come late at random, as likely as not.
    bool isStopAheadByTheUsualPace(shared::TMilliseconds Now) const
    {
        return Now < m_Timing.firstStepBeginsAtByThePings();
    }
    /// A stop sent now reaches the server before it begins the step drawn ahead, however late the
    /// line's jitter brings it: the stop drops that step.
    bool isStopAheadOfTheStepDrawn(shared::TMilliseconds Now, shared::TMilliseconds Jitter) const
    {
        return Now + Jitter <= m_StepSentFor;
    }
    /// A stop is due, but sent now it would likely drop the step drawn ahead, and the character
    /// drawn there would have to go back: it waits until the server has taken that step by its
    /// pace, or for that step's move if it comes first.
    void deferStop();
    bool isStopDeferred() const { return m_Deferred; }
    /// Stops the server has not answered yet, whether or not the walk still waits for them.
    bool hasUnansweredStops() const { return !m_Stops.empty(); }
    /// The stop that is the walk's message Message was sent now. The server may still carry out
    /// these steps, as they were sent, before it reads it.
    void stopSent(quint64 Message, std::vector<TSentStep> StepsOnTheirWay);
    /// The server has read the walk's messages up to Read, and every move it made before, and its
    /// answers, have come in: the stops among them are answered.
    void messagesRead(quint64 Read);
    /// The walk plans anew or ends: nothing is awaited any longer.
    void endWait();
    /// While waiting: whether the walk waits on or plans anew.
    TNext next(shared::TMilliseconds Now, bool StepDrawnAhead) const;
    ESnapBack onSnapBack();
    EMove onMove(qint32 Dx, qint32 Dy);
    /// Forgets every stop: the player was put elsewhere.
    void clear();

private:
    struct TStop
    {
        quint64 m_Message;
        /// The steps the server may still carry out before it reads the stop.
        std::deque<TSentStep> m_Steps;
    };

    /// When, going by the server's pace so far, the server has taken the step drawn ahead, so
    /// that a stop sent from then on reaches it behind that step.
    shared::TMilliseconds stepTakenAt() const;

    const TStepSendTiming &m_Timing;
    bool m_Waiting = false;
    bool m_Deferred = false;
    /// When the step drawn ahead was sent for, as the timing reckoned it when it was drawn: how
    /// late its move comes after that tells the lag.
    shared::TMilliseconds m_StepSentFor{0};
    /// How much later than a round trip after it was sent for the server's move of the last step
    /// drawn came.
    shared::TMilliseconds m_Lag{0};
    /// Stops sent that the server has not answered yet, oldest first.
    std::deque<TStop> m_Stops;
};

} // namespace velmo::input
