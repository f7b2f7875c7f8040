/*
 * Replays timelines of server messages, frame checks and ping requests against the network quality
 * handler and compares the signals it emits with an expected log. Each scenario lists its steps in
 * parts; the test merges them by time, sets a manual clock to each step and calls the handler,
 * whose signals are noted with the clock's time. No real time passes, so pings, time-outs and
 * round trips come out exact to the millisecond.
 */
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
    // Starts the pinging afresh: earlier pings are forgotten, and a time-out still in force is
    // reported as recovered.
    LoginSuccess,
    // Keep-alive pings and time-outs show up at these checks alone, so their logged times fall on
    // the frame grid of a scenario.
    Frame, ///< The session's per-frame check.
    ServerPing,
    PingBack,
    GameMessage, ///< Any other server message.
    // May be held back, when eight pings are on their way or while an answer could not be told
    // apart from an older one.
    PingNow,     ///< A ping asked for.
    PingOverUnanswered, ///< A ping asked for over overdue ones.
};

// The field order matters, since scenarios fill steps by position: time first, then event.
struct TStep
{
    qint64 m_Time;
    EEvent m_Event;
};

/// The event every Every ms from first to last.
std::vector<TStep> everyFrom(EEvent Event, qint64 first, qint64 last, qint64 Every)
{
    std::vector<TStep> steps;
    // Both ends are included: 100 to 900 in steps of 100 gives nine events, and equal ends give
    // one. Every must be above zero, or the loop would not end.
    for (qint64 time = first; time <= last; time += Every) {
        steps.push_back({time, Event});
    }
    return steps;
}

/// Frames every 1,000 ms from first to last, as the session's frame loop would call the check.
std::vector<TStep> framesFrom(qint64 first, qint64 last)
{
    return everyFrom(EEvent::Frame, first, last, 1000);
}

struct TScenario
{
    const char *m_Label;
    // A part may overlap another in time, so a few single events can be laid over a long run of
    // frames.
    std::vector<std::vector<TStep>> m_Steps; ///< Merged by time; equal times keep their order.
    /// "ping@t", "pingback@t", "timeout@t", "recovered@t", and "answer:s@t" for the answer at t to
    /// the ping sent at s, "answer:s..e@t" where it ends the pings sent up to e besides.
    std::vector<std::string> m_Expected;
    // The handler's value after the last step, in milliseconds. It stays 0 where no answer came
    // while exactly one ping was outstanding, since any other answer gives no sure measurement.
    qint64 m_RoundTripTime;
};
// Lets GoogleTest show a failing scenario by its label.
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
        // Takes the time from the clock at the moment of the signal, so an entry such as
        // "ping@5000" also proves when it was emitted. The lambda is copied into the connections
        // below.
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
        QObject::connect(&m_Handler, &TNetworkQualityProtocolMessageHandler::pingSent, &m_Handler,
                         [this](velmo::shared::TMilliseconds At) {
                             // The announced time must be the current one, because later answers
                             // name their ping by it. This signal is checked here but leaves no
                             // entry in the log.
                             EXPECT_EQ(At, m_pClock->getMilliseconds()) << "a ping told sent at another time";
                             // rfind with position 0 tests for a prefix, so "pingback@" does not
                             // pass for "ping@". The newest entry must be the ping itself, which
                             // fixes the order: first the send request, then the announcement.
                             EXPECT_FALSE(m_Log.empty() || m_Log.back().rfind("ping@", 0) != 0)
                                 << "a ping told sent before it went out";
                         });
        QObject::connect(&m_Handler, &TNetworkQualityProtocolMessageHandler::pingAnswered, &m_Handler,
                         [record](velmo::shared::TMilliseconds SentAt, velmo::shared::TMilliseconds EndsUpTo) {
                             // Equal times mean the answer ended a single ping, "answer:0@1000".
                             // Otherwise the range is written out: "answer:100..2000@2050" ends
                             // the pings of 100 and 2000 together.
                             const std::string ends = EndsUpTo == SentAt ? "" : ".." + std::to_string(EndsUpTo.count());
                             record(("answer:" + std::to_string(SentAt.count()) + ends).c_str());
                         });
    }

    /// Delivers a server message the way the queue does: receivedMessage, then its own signal.
    template <typename TPayload> void deliver(void (TNetworkQualityProtocolMessageHandler::*handle)(const TPayload &))
    {
        auto message = std::make_shared<proto::GameserverMessage>();
        // Creates the extension and marks it as present even though its fields keep their
        // defaults.
        message->MutableExtension(TPayload::payload);
        m_Handler.handleMessage(message);
        // Null stands for a message without a handler of its own, which then counts as received
        // traffic only. The general call above has to come first: a server ping after a time-out
        // logs "recovered" before "pingback".
        if (handle != nullptr) {
            (m_Handler.*handle)(message->GetExtension(TPayload::payload));
        }
    }

    void run(const TStep &step)
    {
        // Set before the event, so that the handler's reading of the clock and the logged time
        // both equal the step's time.
        m_pClock->setMilliseconds(step.m_Time);
        switch (step.m_Event) {
        case EEvent::LoginSuccess:
            deliver<proto::GameserverMessageLoginSuccess>(
                &TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage);
            break;
        case EEvent::Frame:
            // With a silent server, checks every second from 0 log pings at 0, 5000 and 10000 and
            // the time-out at 15000. Further checks log nothing until a message arrives or a new
            // login succeeds.
            m_Handler.checkPingTimeout();
            break;
        case EEvent::ServerPing:
            // Answered with a ping-back at once, also before the login success.
            deliver<proto::GameserverMessagePing>(&TNetworkQualityProtocolMessageHandler::handlePingMessage);
            break;
        case EEvent::PingBack:
            // Credited to the oldest outstanding ping; with none outstanding it logs nothing. For
            // pings at 0, 300 and 400, the answers at 450, 500 and 600 belong to them in that
            // order. The last finds one ping left, so the round trip is 600 - 400 = 200.
            deliver<proto::GameserverMessagePingBack>(&TNetworkQualityProtocolMessageHandler::handlePingBackMessage);
            break;
        case EEvent::GameMessage:
            // Any message type without a handler here would do. The payload type is spelled out
            // because it cannot be deduced from a null pointer.
            deliver<proto::GameserverMessageLoginAdvice>(nullptr);
            break;
        case EEvent::PingNow:
            // Does not shift the keep-alive schedule: with a ping asked for at 1000, the others
            // still go out at 5000 and 10000 and the time-out still comes at 15000.
            m_Handler.pingNow();
            break;
        case EEvent::PingOverUnanswered:
            // Sends although older pings are unanswered, and the next answer then ends them all.
            // With pings at 100 and 2000 and that answer at 2050, the newer ping's own answer may
            // follow up to 1900 ms later, by 3950. So a ping asked for at 3000 is held back and
            // one at 4100 goes out.
            m_Handler.pingOverUnanswered();
            break;
        }
    }

    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    // Gets the clock above, which therefore has to be declared first.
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
        // Parts are joined in the order listed, which decides the order of steps with equal times.
        steps.insert(steps.end(), part.begin(), part.end());
    }
    // Has to be stable. Login success and the first frame often share time 0, and the ping at 0
    // depends on the login coming first; an ordinary sort could swap them.
    std::stable_sort(steps.begin(), steps.end(), [](const TStep &a, const TStep &b) { return a.m_Time < b.m_Time; });
    for (const TStep &step : steps) {
        run(step);
    }
    // Compares the whole log, so a signal too many fails as surely as a missing one or a wrong
    // order.
    EXPECT_EQ(m_Log, GetParam().m_Expected);
    EXPECT_EQ(m_Handler.getRoundTripTime(), GetParam().m_RoundTripTime);
}

// The schedule behind the timelines: after a ping-back the next keep-alive ping waits 15 s, but
// other traffic after it brings that ping to 5 s after the traffic. A ping-back at 1000 gives
// 16000, and a game message at 2000 then gives 7000. A due ping still waits for the next frame
// check: a message at 9100 makes it due at 14100, and with frames each full second it goes out at
// 15000. The limit of eight outstanding pings holds back pings asked for, not keep-alive ones.
INSTANTIATE_TEST_SUITE_P(
    Timelines, TNetworkQualityScenarioTest,
    ::testing::Values(TScenario{"silent server: three pings, then one time-out",
                                {{{0, EEvent::LoginSuccess}}, framesFrom(0, 30000)},
                                {"ping@0", "ping@5000", "ping@10000", "timeout@15000"},
                                0},
                      TScenario{"a ping-back makes the next ping wait 15 s",
                                {{{0, EEvent::LoginSuccess}, {1000, EEvent::PingBack}}, framesFrom(0, 17000)},
                                {"ping@0", "answer:0@1000", "ping@16000"},
                                1000},
                      TScenario{"game traffic after a ping-back brings the next ping to 5 s after it",
                                {{{0, EEvent::LoginSuccess}, {1000, EEvent::PingBack}, {2000, EEvent::GameMessage}},
                                 framesFrom(0, 8000)},
                                {"ping@0", "answer:0@1000", "ping@7000"},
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
                                {"ping@20000", "answer:20000@20080"},
                                80},
                      TScenario{"an answer while two pings are outstanding is the older one's, and no sure "
                                "round trip",
                                {{{0, EEvent::LoginSuccess}, {5080, EEvent::PingBack}}, framesFrom(0, 5000)},
                                {"ping@0", "ping@5000", "answer:0@5080"},
                                0},
                      TScenario{"pings asked for go out at once, and their answers come in their order",
                                {{{0, EEvent::LoginSuccess},
                                  {300, EEvent::PingNow},
                                  {400, EEvent::PingNow},
                                  {450, EEvent::PingBack},
                                  {500, EEvent::PingBack},
                                  {600, EEvent::PingBack},
                                  {700, EEvent::PingBack}},
                                 framesFrom(0, 0)},
                                {"ping@0", "ping@300", "ping@400", "answer:0@450", "answer:300@500", "answer:400@600"},
                                200},
                      TScenario{"a ping the server never answers makes no later round trip too long",
                                {{{0, EEvent::LoginSuccess},
                                  {0, EEvent::Frame},
                                  {50, EEvent::PingBack},
                                  {100, EEvent::PingNow},
                                  {2000, EEvent::PingNow},
                                  {2050, EEvent::PingBack},
                                  {3000, EEvent::PingNow},
                                  {3050, EEvent::PingBack}}},
                                {"ping@0", "answer:0@50", "ping@100", "ping@2000", "answer:100@2050", "ping@3000",
                                 "answer:2000@3050"},
                                50},
                      // No ping goes out while the other's answer may still come, as much later as it
                      // went out later.
                      TScenario{"a ping over an overdue one: the next answer ends both, the one after is its own",
                                {{{0, EEvent::LoginSuccess},
                                  {0, EEvent::Frame},
                                  {50, EEvent::PingBack},
                                  {100, EEvent::PingNow},
                                  {2000, EEvent::PingOverUnanswered},
                                  {2050, EEvent::PingBack},
                                  {3000, EEvent::PingNow},
                                  {4100, EEvent::PingNow},
                                  {4170, EEvent::PingBack}}},
                                {"ping@0", "answer:0@50", "ping@100", "ping@2000", "answer:100..2000@2050", "ping@4100",
                                 "answer:4100@4170"},
                                70},
                      TScenario{"answers held up together after a ping over an overdue one: the second answers "
                                "nothing more",
                                {{{0, EEvent::LoginSuccess},
                                  {0, EEvent::Frame},
                                  {50, EEvent::PingBack},
                                  {100, EEvent::PingNow},
                                  {2000, EEvent::PingOverUnanswered},
                                  {4000, EEvent::PingBack},
                                  {4000, EEvent::PingNow},
                                  {4010, EEvent::PingBack},
                                  {6100, EEvent::PingNow},
                                  {6160, EEvent::PingBack}}},
                                {"ping@0", "answer:0@50", "ping@100", "ping@2000", "answer:100..2000@4000", "ping@6100",
                                 "answer:6100@6160"},
                                60},
                      TScenario{"a server that answers nothing gets no more than eight pings on their way",
                                {{{0, EEvent::LoginSuccess},
                                  {0, EEvent::Frame},
                                  {1000, EEvent::PingBack},
                                  {1100, EEvent::PingNow}},
                                 everyFrom(EEvent::PingNow, 100, 900, 100)},
                                {"ping@0", "ping@100", "ping@200", "ping@300", "ping@400", "ping@500", "ping@600",
                                 "ping@700", "answer:0@1000", "ping@1100"},
                                0},
                      // The walk's pings fill what the connection can tell apart: the keep-alive
                      // pings go out all the same, right behind them, and their answers, which come
                      // right behind those pings' own, answer nothing more.
                      TScenario{"the keep-alive pings go out when due while eight of the walk's are on their way",
                                {{{0, EEvent::LoginSuccess}, {13000, EEvent::PingNow}, {13060, EEvent::PingBack}},
                                 everyFrom(EEvent::PingNow, 100, 800, 100),
                                 everyFrom(EEvent::PingBack, 12000, 12090, 10),
                                 framesFrom(0, 14000)},
                                {"ping@0", "ping@100", "ping@200", "ping@300", "ping@400", "ping@500", "ping@600",
                                 "ping@700", "ping@5000", "ping@10000", "answer:0@12000", "answer:100@12010",
                                 "answer:200@12020", "answer:300@12030", "answer:400@12040", "answer:500@12050",
                                 "answer:600@12060", "answer:700..10000@12070", "ping@13000", "answer:13000@13060"},
                                60},
                      // The answer at 9050 ended both pings on their way; the other's answer never
                      // comes. The keep-alive ping due meanwhile goes out; its answer, which may be
                      // taken for the other's, answers nothing more, and no ping asked for goes out
                      // until it has surely come: then the next answer is the next ping's own.
                      TScenario{"the keep-alive ping goes out when due while an ended ping's answer may still come",
                                {{{0, EEvent::LoginSuccess},
                                  {0, EEvent::Frame},
                                  {50, EEvent::PingBack},
                                  {100, EEvent::PingNow},
                                  {9000, EEvent::PingOverUnanswered},
                                  {9050, EEvent::PingBack},
                                  {9100, EEvent::GameMessage},
                                  {15050, EEvent::PingBack},
                                  {18100, EEvent::PingNow},
                                  {24100, EEvent::PingNow},
                                  {24160, EEvent::PingBack}},
                                 framesFrom(10000, 25000)},
                                {"ping@0", "answer:0@50", "ping@100", "ping@9000", "answer:100..9000@9050", "ping@15000",
                                 "ping@24100", "answer:24100@24160"},
                                60},
                      TScenario{"pings asked for keep no silent server from timing out",
                                {{{0, EEvent::LoginSuccess}, {1000, EEvent::PingNow}, {16000, EEvent::PingNow}},
                                 framesFrom(0, 15000)},
                                {"ping@0", "ping@1000", "ping@5000", "ping@10000", "timeout@15000", "ping@16000"},
                                0},
                      TScenario{"a new login success forgets the pings of the connection before",
                                {{{0, EEvent::LoginSuccess},
                                  {100, EEvent::PingNow},
                                  {20000, EEvent::LoginSuccess},
                                  {20100, EEvent::PingNow},
                                  {20200, EEvent::PingBack}}},
                                {"ping@100", "ping@20100", "answer:20100@20200"},
                                100},
                      TScenario{"a new login success re-arms the pinging after a time-out",
                                {{{0, EEvent::LoginSuccess}, {20500, EEvent::LoginSuccess}}, framesFrom(0, 21000)},
                                {"ping@0", "ping@5000", "ping@10000", "timeout@15000", "recovered@20500", "ping@21000"},
                                0}));

} // namespace
