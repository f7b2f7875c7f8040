/*
 * Fixes when queued messages leave the queue. Without lag, delivery takes place inside the enqueue
 * or send call. With a lag, the first message starts a timer, later ones join its batch, and one
 * run then delivers everything waiting, including what a slot adds meanwhile. Server and client
 * messages have separate lags, and values a timer cannot take are clamped with a warning. The
 * recorder notes signals of both directions in one list, which is compared after the event loop
 * has run for a while.
 */
#include <limits>
#include <gtest/gtest.h>
#include <QElapsedTimer>
#include "support/TEventLoop.h"
#include "support/TLogCapture.h"
#include "QueueTestSupport.h"

namespace velmo::protocol::test {
namespace {
namespace pp = protobuf::protocol;
using testsupport::processEventsFor;
using testsupport::waitUntil;

const QString ReceivedSignal = QStringLiteral("receivedMessage");

TEST(TProtocolMessageQueueTimingTest, withoutLagDeliveryShouldHappenInsideTheEnqueueCall)
{
    // A default configuration has no lag.
    auto queue = std::make_shared<TProtocolMessageQueue>(std::make_shared<TProtocolMessageQueueConfiguration>());
    TQueueSignalRecorder recorder(*queue);
    queue->enqueueGameserverMessage(serverMessageWith({"GameserverMessagePing"}));
    EXPECT_EQ(recorder.m_Names, QStringList({ReceivedSignal, "receivedPingMessage"}));
    queue->sendPingBack(pp::GameclientMessagePingBack{});
    EXPECT_EQ(recorder.m_Names.last(), "clientMessageReadyToProcess");

    // Both queues are empty: nothing is left for a later turn of the event loop.
    processEventsFor(20);
    // Two names for the server message and one for the client message; a timer still running would
    // have added to them.
    EXPECT_EQ(recorder.m_Names.size(), 3);
}

TEST(TProtocolMessageQueueTimingTest, nullConfigurationShouldMeanNoLag)
{
    TProtocolMessageQueue queue(nullptr);
    TQueueSignalRecorder recorder(queue);
    queue.enqueueGameserverMessage(serverMessageWith({"GameserverMessagePing"}));
    // The client direction is tried as well, since it has a lag of its own to read from the
    // configuration.
    queue.sendPing(pp::GameclientMessagePing{});
    EXPECT_EQ(recorder.m_Names, QStringList({ReceivedSignal, "receivedPingMessage", "clientMessageReadyToProcess"}));
}

// The later messages come well inside the lag, and a timer they restarted would fire a lag after
// the last of them: both moments are measured, so a slow machine stretches the test, not its
// verdict.
TEST(TProtocolMessageQueueTimingTest, lagShouldCountFromTheFirstMessageOfABatch)
{
    // The two pauses are 800 ms each, so the last message is queued after about 1600 ms. Delivery
    // is due at about 4000 ms, whereas a restarted lag would end at about 5600 ms, far enough off
    // to tell the two apart.
    constexpr qint64 LagMs = 4000;
    auto queue = makeQueue(LagMs, 0);
    TQueueSignalRecorder recorder(*queue);
    QElapsedTimer clock;
    // Started ahead of the first enqueue, so the time measured at delivery includes the full lag.
    clock.start();
    queue->enqueueGameserverMessage(serverMessageWith({"GameserverMessagePing"}));
    processEventsFor(LagMs / 5);
    queue->enqueueGameserverMessage(serverMessageWith({"GameserverMessageLoginError"}));
    processEventsFor(LagMs / 5);
    queue->enqueueGameserverMessage(serverMessageWith({"GameserverMessagePingBack"}));
    const qint64 lastEnqueuedAfter = clock.elapsed();
    // If the machine was so slow that the lag had already run out, the empty list expected next
    // would prove nothing.
    ASSERT_LT(lastEnqueuedAfter, LagMs) << "the test itself came too late";
    EXPECT_TRUE(recorder.m_Names.isEmpty());

    ASSERT_TRUE(waitUntil([&] { return !recorder.m_Names.isEmpty(); }, 3 * LagMs));
    const qint64 deliveredAfter = clock.elapsed();
    // All three in the one run, in enqueue order.
    EXPECT_EQ(recorder.m_Names, QStringList({ReceivedSignal, "receivedPingMessage", ReceivedSignal,
                                             "receivedLoginErrorMessage", ReceivedSignal, "receivedPingBackMessage"}));
    EXPECT_GE(deliveredAfter, LagMs - 2);
    EXPECT_LT(deliveredAfter, lastEnqueuedAfter + LagMs) << "the later messages restarted the lag";
}

TEST(TProtocolMessageQueueTimingTest, clientMessageEnqueuedDuringTheLagShouldGoWithTheRunningTimer)
{
    auto queue = makeQueue(0, 150);
    TQueueSignalRecorder recorder(*queue);
    queue->sendPing(pp::GameclientMessagePing{});
    // Well within the 150 ms, so the timer of the first ping is still running.
    processEventsFor(60);
    queue->sendGoNorth(pp::GameclientMessageGoNorth{});
    EXPECT_TRUE(recorder.m_Names.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return !recorder.m_Names.isEmpty(); }));
    // The wait ended at the first signal. Had the second message started a timer of its own, it
    // would arrive about 60 ms later and be absent here.
    EXPECT_EQ(recorder.m_Names, QStringList({"clientMessageReadyToProcess", "clientMessageReadyToProcess"}));
}

TEST(TProtocolMessageQueueTimingTest, messageEnqueuedByASlotShouldGoOutInTheSameRun)
{
    for (const qint64 lag : {0, 50}) {
        auto queue = makeQueue(lag, 0);
        // Connected ahead of the slot below, and slots run in the order of connection, so the ping
        // is on record before the slot adds its message.
        TQueueSignalRecorder recorder(*queue);
        QObject context;
        QObject::connect(queue.get(), &TProtocolMessageQueue::receivedPingMessage, &context,
                         [&] { queue->enqueueGameserverMessage(serverMessageWith({"GameserverMessagePingBack"})); });
        queue->enqueueGameserverMessage(serverMessageWith({"GameserverMessagePing"}));
        ASSERT_TRUE(waitUntil([&] { return !recorder.m_Names.isEmpty(); })) << lag;
        // With the 50 ms lag the wait stops at the first delivery. A message put off to a new
        // timer would come 50 ms later, and the list would hold just two names.
        EXPECT_EQ(recorder.m_Names,
                  QStringList({ReceivedSignal, "receivedPingMessage", ReceivedSignal, "receivedPingBackMessage"}))
            << lag;
    }
}

TEST(TProtocolMessageQueueTimingTest, destroyingTheQueueShouldDropPendingMessagesSilently)
{
    auto queue = makeQueue(30, 30);
    // The recorder has to outlive the queue, because the slot for the destroyed signal writes into
    // it.
    auto recorder = std::make_unique<TQueueSignalRecorder>(*queue);
    queue->enqueueGameserverMessage(serverMessageWith({"GameserverMessagePing"}));
    queue->sendPing(pp::GameclientMessagePing{});
    QObject::connect(queue.get(), &QObject::destroyed, recorder.get(),
                     [&] { recorder->m_Names << QStringLiteral("destroyed"); });
    // Releases the queue while both timers are pending. The "destroyed" entry then proves that it
    // really went and that no other share kept it alive.
    queue.reset();
    // Longer than the 30 ms lag, so a delivery that survived the queue would show up.
    processEventsFor(80);
    EXPECT_EQ(recorder->m_Names, QStringList({"destroyed"}));
}

// A lag outside the range of a timer interval, and whether messages go out immediately once it has
// been clamped.
struct TLagCase
{
    const char *m_Label;
    qint64 m_LagMs;
    bool m_DeliveredAtOnce;
};

void PrintTo(const TLagCase &lagCase, std::ostream *stream)
{
    *stream << lagCase.m_Label;
}

class TLagClampTest : public ::testing::TestWithParam<TLagCase>
{
};

// Unclamped, 2^32 ms would wrap to a 0 ms interval (delivered at once) and 2^31 ms to a
// negative one (never delivered).
TEST_P(TLagClampTest, lagOutsideATimerIntervalShouldBeClampedWithAWarning)
{
    testsupport::TLogCapture log;
    // The same lag goes to both directions, which is why two warnings are expected below.
    auto queue = makeQueue(GetParam().m_LagMs, GetParam().m_LagMs);
    TQueueSignalRecorder recorder(*queue);
    queue->enqueueGameserverMessage(serverMessageWith({"GameserverMessagePing"}));
    queue->sendPing(pp::GameclientMessagePing{});
    processEventsFor(30);

    // Delivered at once, the ping gives two names and the client message one. Otherwise the
    // clamped lag is far longer than the 30 ms waited.
    EXPECT_EQ(recorder.m_Names.size(), GetParam().m_DeliveredAtOnce ? 3 : 0);
    EXPECT_EQ(log.warnings().filter("clamped").size(), 2) << log.warnings().join('\n').toStdString();
    // Qt itself warns with these words about a negative interval, so their absence shows that the
    // value was clamped before a timer saw it.
    EXPECT_TRUE(log.warnings().filter("Timers cannot").isEmpty());
}

// 2147483648 is one more than the largest int, and the largest qint64 would turn into -1 when cut
// to 32 bits. These must end up as a long lag, while -5 must become no lag at all.
INSTANTIATE_TEST_SUITE_P(Lags, TLagClampTest,
                         ::testing::Values(TLagCase{"just past int", 2147483648LL, false},
                                           TLagCase{"wraps to zero", 4294967296LL, false},
                                           TLagCase{"largest", std::numeric_limits<qint64>::max(), false},
                                           TLagCase{"negative", -5, true}));

} // namespace
} // namespace velmo::protocol::test
