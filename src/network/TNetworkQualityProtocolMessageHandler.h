#pragma once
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
/// server when no ping-back has come for a while, and whenever asked, times the round trip of
/// every ping and reports a silent server, and its recovery. The connection is ordered, so the
/// answers come in the order of the pings: each answer is the oldest outstanding ping's, and an
/// exact sample however many are outstanding. GUI thread only.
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
    /// server has read everything sent before it.
    void pingNow();

Q_SIGNALS:
    void sendPingBackMessage(const velmo::protobuf::protocol::GameclientMessagePingBack &message);
    void sendPingMessage(const velmo::protobuf::protocol::GameclientMessagePing &message);
    void pingTimeoutOccurred();
    void pingTimeoutRecovered();
    /// A ping went out At, right behind whatever was sent before it.
    void pingSent(velmo::shared::TMilliseconds At);
    /// The answer to the ping sent at SentAt came now.
    void pingAnswered(velmo::shared::TMilliseconds SentAt);

private:
    qint64 now() const;
    void ping(qint64 time);

    static constexpr qint64 Never = std::numeric_limits<qint64>::max();

    std::shared_ptr<shared::IClockService> m_pClock;
    qint64 m_RoundTripTime = 0;
    /// The pings that keep the connection alive, sent and not answered.
    unsigned m_PendingPings = 0;
    /// When each ping not answered yet went out, oldest first.
    std::deque<qint64> m_OutstandingPings;
    qint64 m_PingBase = Never;
    qint64 m_Deadline = Never;
    bool m_TimedOut = false;
};

} // namespace velmo::network
