#pragma once
#include <limits>
#include <memory>
#include <QObject>
#include "velmoprotobuf/client-messages.pb.h"
#include "velmoprotobuf/server-messages.pb.h"
namespace velmo::shared {
class IClockService;
}
namespace velmo::network {

/// Keeps a logged-in game-server connection alive: answers the server's pings, pings the
/// server when no ping-back has come for a while, times the round trip and reports a silent
/// server, and its recovery. GUI thread only.
class TNetworkQualityProtocolMessageHandler : public QObject
{
    Q_OBJECT
public:
    explicit TNetworkQualityProtocolMessageHandler(std::shared_ptr<shared::IClockService> clock);
    ~TNetworkQualityProtocolMessageHandler() override;

    /// Milliseconds between the last ping and its answer, when it was the only one outstanding;
    /// 0 from the login success until such an answer.
    qint64 getRoundTripTime() const { return m_RoundTripTime; }
    /// The round trip to count on when waiting for the server's answers: each new sample weighs
    /// an eighth against the figure so far (the first one after the login success sets it), and
    /// the figure stays at or below a second. A single ping held up by a line that stalls for a
    /// moment then moves it a little, where the last sample would stretch every wait to the
    /// stall's length until the next ping. 0 until the first sample.
    qint64 getSmoothedRoundTripTime() const { return m_SmoothedRoundTripTime; }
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

Q_SIGNALS:
    void sendPingBackMessage(const velmo::protobuf::protocol::GameclientMessagePingBack &message);
    void sendPingMessage(const velmo::protobuf::protocol::GameclientMessagePing &message);
    void pingTimeoutOccurred();
    void pingTimeoutRecovered();

private:
    qint64 now() const;

    static constexpr qint64 Never = std::numeric_limits<qint64>::max();

    std::shared_ptr<shared::IClockService> m_pClock;
    qint64 m_LastPingTime = 0;
    qint64 m_RoundTripTime = 0;
    qint64 m_SmoothedRoundTripTime = 0;
    bool m_HasRoundTripSample = false;
    unsigned m_PendingPings = 0;
    qint64 m_PingBase = Never;
    qint64 m_Deadline = Never;
    bool m_TimedOut = false;
};

} // namespace velmo::network
