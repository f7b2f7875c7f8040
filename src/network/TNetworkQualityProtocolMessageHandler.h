#pragma once
#include <cstddef>
#include <deque>
#include <limits>
#include <memory>
#include <QObject>
#include "shared/TimeUnits.h"
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::shared {
class IClockService;
}
namespace velmo::network {

/// Keeps a logged-in game-server connection alive: answers the server's pings, pings the
/// server when no ping-back has come for a while, and whenever asked, reports the answer to each
/// ping, and a silent server, and its recovery. The connection is ordered, so the answers come in
/// the order of the pings: each answer is the oldest outstanding ping's, unless the server never
/// answered that one. As an answer does not say which ping it answers, its round trip is measured
/// only where it was the only ping on its way; where the pings on their way were overdue and
/// another went out over them, the next answer may be either's, and ends both. At most a few
/// pings asked for are on their way at a time; the pings that keep the connection alive go out
/// when due all the same. GUI thread only.
class TNetworkQualityProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    explicit TNetworkQualityProtocolMessageHandler(std::shared_ptr<shared::IClockService> clock);
    ~TNetworkQualityProtocolMessageHandler() override;

    /// Milliseconds between the last answered ping and its answer; 0 from the login success until
    /// the first answer.
    qint64 getRoundTripTime() const { return m_RoundTripTime; }
    /// Once per frame while logged in: sends a ping when one is due, reports a time-out.
    void checkPingTimeout();

public Q_SLOTS:
    /// Every received server message.
    virtual void handleMessage(std::shared_ptr<velmo::protobuf::protocol::GameserverMessage> message);
    virtual void handleLoginSuccessMessage(const velmo::protobuf::protocol::GameserverMessageLoginSuccess &message);
    virtual void handlePingMessage(const velmo::protobuf::protocol::GameserverMessagePing &message);
    virtual void handlePingBackMessage(const velmo::protobuf::protocol::GameserverMessagePingBack &message);
    virtual void requestPing();
    virtual void requestPingBack();
    /// Sends a ping now, besides those that keep the connection alive: its answer tells that the
    /// server has read everything sent before it. None while as many as are allowed are on their
    /// way, nor right after an answer that ended more than its own ping, while the answers of the
    /// others may still come.
    void pingNow();
    /// The same, where the pings on their way are overdue: the server may never answer the oldest.
    /// The next answer is then taken for the oldest one's as to what it proves, and ends this one
    /// too, whose answer it may be.
    void pingOverUnanswered();

Q_SIGNALS:
    void sendPingBackMessage(const velmo::protobuf::protocol::GameclientMessagePingBack &message);
    void sendPingMessage(const velmo::protobuf::protocol::GameclientMessagePing &message);
    void pingTimeoutOccurred();
    void pingTimeoutRecovered();
    /// A ping went out At, right behind whatever was sent before it.
    void pingSent(velmo::shared::TMilliseconds At);
    /// The answer to the ping sent at SentAt came now; it ends every ping sent up to EndsUpTo as
    /// well (sent over it while it was overdue, or to keep the connection alive right behind it),
    /// whose answer it may be instead.
    void pingAnswered(velmo::shared::TMilliseconds SentAt, velmo::shared::TMilliseconds EndsUpTo);

private:
    /// At most this many pings are on their way: a server that answers none gets no more.
    static constexpr std::size_t MaxPingsOnTheirWay = 8;
    /// Answers held up together come this close after each other.
    static constexpr qint64 AnswersTogetherWithin = 100;

    struct TPing
    {
        qint64 m_SentAt;
        /// It went out over pings that were overdue.
        bool m_OverUnanswered;
        /// Keep-alive pings that went out right behind it while no more could be told apart.
        std::size_t m_PingsBehind;
        /// When the last of those went out; when it did, where none did.
        qint64 m_LastBehindAt;
    };

    qint64 now() const;
    /// Sends a ping unless as many as allowed are on their way, or its answer could be taken for
    /// one an answer before ended: whether it went out.
    bool ping(qint64 time, bool OverUnanswered);
    /// Sends a keep-alive ping that ping() refused, and notes it so that its answer answers
    /// nothing more: the walk never hears of it.
    void pingBehindTheOthers(qint64 time);

    static constexpr qint64 Never = std::numeric_limits<qint64>::max();

    std::shared_ptr<shared::IClockService> m_pClock;
    qint64 m_RoundTripTime = 0;
    /// The pings that keep the connection alive, sent and not answered.
    unsigned m_PendingPings = 0;
    /// The pings not answered yet, oldest first.
    std::deque<TPing> m_OutstandingPings;
    /// An answer ended this many pings besides its own: their answers, should they come soon
    /// behind it, answer nothing more.
    std::size_t m_AnswersOfEndedPings = 0;
    qint64 m_EndedPingsAnsweredUntil = 0;
    /// When the last of those went out.
    qint64 m_LastEndedPingSentAt = 0;
    /// The answers still to come of keep-alive pings sent right behind the one answered last.
    std::size_t m_AnswersOfPingsBehind = 0;
    qint64 m_PingBase = Never;
    qint64 m_Deadline = Never;
    bool m_TimedOut = false;
};

} // namespace velmo::network
