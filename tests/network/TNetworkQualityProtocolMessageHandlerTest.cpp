#include <algorithm>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "support/TManualClock.h"

using namespace velmo::network;
namespace proto = velmo::protobuf::protocol;
using velmo::testsupport::TManualClock;

namespace {

enum class EEvent
{
    LoginSuccess,
    Frame, ///< The session's per-frame check.
    ServerPing,
    PingBack,
    GameMessage, ///< Any other server message.
};

struct TStep
{
    qint64 m_Time;
    EEvent m_Event;
};

/// Frames every 1,000 ms from first to last, as the session's frame loop would call the check.
std::vector<TStep> framesFrom(qint64 first, qint64 last)
{
    std::vector<TStep> frames;
    for (qint64 time = first; time <= last; time += 1000) {
        frames.push_back({time, EEvent::Frame});
    }
    return frames;
}

struct TScenario
{
    const char *m_Label;
    std::vector<std::vector<TStep>> m_Steps; ///< Merged by time; equal times keep their order.
    std::vector<std::string> m_Expected;     ///< "ping@t", "pingback@t", "timeout@t", "recovered@t".
    qint64 m_RoundTripTime;
};
void PrintTo(const TScenario &scenario, std::ostream *os)
{
    *os << scenario.m_Label;
}

/// The handler on a clock the test sets, with every signal it emits noted with its time.
class TNetworkQualityTest : public ::testing::Test
{
protected:
    TNetworkQualityTest()
    {
        auto record = [this](const char *what) {
            m_Log.push_back(std::string(what) + "@" + std::to_string(m_pClock->getMilliseconds().count()));
        };
        QObject::connect(&m_Handler, &TNetworkQualityProtocolMessageHandler::sendPingMessage, &m_Handler,
                         [record] { record("ping"); });
        QObject::connect(&m_Handler, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage, &m_Handler,
                         [record] { record("pingback"); });
        QObject::connect(&m_Handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred, &m_Handler,
                         [record] { record("timeout"); });
        QObject::connect(&m_Handler, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered, &m_Handler,
                         [record] { record("recovered"); });
    }

    /// Delivers a server message the way the queue does: receivedMessage, then its own signal.
    template <typename TPayload> void deliver(void (TNetworkQualityProtocolMessageHandler::*handle)(const TPayload &))
    {
        auto message = std::make_shared<proto::GameserverMessage>();
        message->MutableExtension(TPayload::payload);
        m_Handler.handleMessage(message);
        if (handle != nullptr) {
            (m_Handler.*handle)(message->GetExtension(TPayload::payload));
        }
    }

    void run(const TStep &step)
    {
        m_pClock->setMilliseconds(step.m_Time);
        switch (step.m_Event) {
        case EEvent::LoginSuccess:
            deliver<proto::GameserverMessageLoginSuccess>(
                &TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage);
            break;
        case EEvent::Frame:
            m_Handler.checkPingTimeout();
            break;
        case EEvent::ServerPing:
            deliver<proto::GameserverMessagePing>(&TNetworkQualityProtocolMessageHandler::handlePingMessage);
            break;
        case EEvent::PingBack:
            deliver<proto::GameserverMessagePingBack>(&TNetworkQualityProtocolMessageHandler::handlePingBackMessage);
            break;
        case EEvent::GameMessage:
            deliver<proto::GameserverMessageLoginAdvice>(nullptr);
            break;
        }
    }

    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    TNetworkQualityProtocolMessageHandler m_Handler{m_pClock};
    std::vector<std::string> m_Log;
};

class TNetworkQualityScenarioTest : public TNetworkQualityTest, public ::testing::WithParamInterface<TScenario>
{
};

TEST_P(TNetworkQualityScenarioTest, shouldPingAndReportAsScheduled)
{
    std::vector<TStep> steps;
    for (const std::vector<TStep> &part : GetParam().m_Steps) {
        steps.insert(steps.end(), part.begin(), part.end());
    }
    std::stable_sort(steps.begin(), steps.end(), [](const TStep &a, const TStep &b) { return a.m_Time < b.m_Time; });
    for (const TStep &step : steps) {
        run(step);
    }
    EXPECT_EQ(m_Log, GetParam().m_Expected);
    EXPECT_EQ(m_Handler.getRoundTripTime(), GetParam().m_RoundTripTime);
}

INSTANTIATE_TEST_SUITE_P(
    Timelines, TNetworkQualityScenarioTest,
    ::testing::Values(TScenario{"silent server: three pings, then one time-out",
                                {{{0, EEvent::LoginSuccess}}, framesFrom(0, 30000)},
                                {"ping@0", "ping@5000", "ping@10000", "timeout@15000"},
                                0},
                      TScenario{"a ping-back makes the next ping wait 15 s",
                                {{{0, EEvent::LoginSuccess}, {1000, EEvent::PingBack}}, framesFrom(0, 17000)},
                                {"ping@0", "ping@16000"},
                                1000},
                      TScenario{"game traffic after a ping-back brings the next ping to 5 s after it",
                                {{{0, EEvent::LoginSuccess}, {1000, EEvent::PingBack}, {2000, EEvent::GameMessage}},
                                 framesFrom(0, 8000)},
                                {"ping@0", "ping@7000"},
                                1000},
                      TScenario{"any message after a time-out recovers once, a server ping too",
                                {{{0, EEvent::LoginSuccess},
                                  {15500, EEvent::ServerPing},
                                  {15600, EEvent::GameMessage},
                                  {15700, EEvent::ServerPing}},
                                 framesFrom(0, 15000)},
                                {"ping@0", "ping@5000", "ping@10000", "timeout@15000", "recovered@15500",
                                 "pingback@15500", "pingback@15700"},
                                0},
                      TScenario{"server pings are answered before the login success, and nothing else happens",
                                {{{100, EEvent::ServerPing}, {200, EEvent::ServerPing}}, framesFrom(0, 20000)},
                                {"pingback@100", "pingback@200"},
                                0},
                      TScenario{"the round trip of the only outstanding ping",
                                {{{20000, EEvent::LoginSuccess}, {20000, EEvent::Frame}, {20080, EEvent::PingBack}}},
                                {"ping@20000"},
                                80},
                      TScenario{"an answer while two pings are outstanding leaves the round trip",
                                {{{0, EEvent::LoginSuccess}, {5080, EEvent::PingBack}}, framesFrom(0, 5000)},
                                {"ping@0", "ping@5000"},
                                0},
                      TScenario{"a new login success re-arms the pinging after a time-out",
                                {{{0, EEvent::LoginSuccess}, {20500, EEvent::LoginSuccess}}, framesFrom(0, 21000)},
                                {"ping@0", "ping@5000", "ping@10000", "timeout@15000", "recovered@20500", "ping@21000"},
                                0}));

/// Round trips of pings that went out one at a time, each answered before the next: the smoothed
/// figure that the walk waits on must lie in the range.
struct TRoundTrips
{
    const char *m_Label;
    std::vector<qint64> m_Samples;
    qint64 m_Lowest;
    qint64 m_Highest;
};
void PrintTo(const TRoundTrips &roundTrips, std::ostream *os)
{
    *os << roundTrips.m_Label;
}

class TNetworkQualityRoundTripTest : public TNetworkQualityTest, public ::testing::WithParamInterface<TRoundTrips>
{
};

TEST_P(TNetworkQualityRoundTripTest, theSmoothedRoundTripShouldFollowTheLineButNotOneStalledPing)
{
    run({0, EEvent::LoginSuccess});
    EXPECT_EQ(m_Handler.getSmoothedRoundTripTime(), 0) << "before any sample";
    qint64 time = 0;
    for (const qint64 sample : GetParam().m_Samples) {
        const std::size_t sent = m_Log.size();
        run({time, EEvent::Frame});
        ASSERT_EQ(m_Log.size(), sent + 1) << "no ping due at " << time;
        run({time + sample, EEvent::PingBack});
        EXPECT_EQ(m_Handler.getRoundTripTime(), sample) << "the last sample stays as it is";
        // The next ping is due once the server has been quiet for a while after the answer.
        time += sample + 15000;
    }
    EXPECT_GE(m_Handler.getSmoothedRoundTripTime(), GetParam().m_Lowest);
    EXPECT_LE(m_Handler.getSmoothedRoundTripTime(), GetParam().m_Highest);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, TNetworkQualityRoundTripTest,
    ::testing::Values(TRoundTrips{"the first sample", {80}, 80, 80},
                      TRoundTrips{"a steady line", {100, 100, 100, 100}, 100, 100},
                      TRoundTrips{"one ping spanning a 2 s stall of a 100 ms line", {100, 100, 100, 2100}, 101, 400},
                      TRoundTrips{"the line again after the stall", {100, 100, 2100, 100, 100, 100, 100}, 101, 300},
                      TRoundTrips{"the first ping spanning a 2 s stall", {2100}, 1, 1000},
                      TRoundTrips{"a line that became slower for good",
                                  {100, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500},
                                  400, 500},
                      TRoundTrips{"a line that became faster for good",
                                  {500, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
                                  100, 200}));

TEST_F(TNetworkQualityTest, aNewLoginSuccessShouldStartTheSmoothedRoundTripAfresh)
{
    run({0, EEvent::LoginSuccess});
    run({0, EEvent::Frame});
    run({600, EEvent::PingBack});
    run({20000, EEvent::LoginSuccess});
    EXPECT_EQ(m_Handler.getSmoothedRoundTripTime(), 0);
    run({20000, EEvent::Frame});
    run({20040, EEvent::PingBack});
    EXPECT_EQ(m_Handler.getSmoothedRoundTripTime(), 40) << "the new connection's first sample sets it";
}

} // namespace
