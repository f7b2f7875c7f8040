/*
 * Makes handlers throw and checks that the damage stays with one message, in both directions. With
 * a plain QObject::connect the exception reaches the queue, which logs the message as dropped and
 * goes on with the next. With connectHandler the exception is logged for that handler alone, and
 * the remaining handlers still get the message. The tests with plain connections run with and
 * without lag, because delivery then happens either inside the enqueue call or later from the
 * event loop.
 */
#include <stdexcept>
#include <gtest/gtest.h>
#include "support/TEventLoop.h"
#include "support/TLogCapture.h"
#include "QueueTestSupport.h"

namespace velmo::protocol::test {
namespace {
namespace pp = protobuf::protocol;
using testsupport::waitUntil;

// Server data can make a handler throw; the message is lost, the session goes on.
TEST(TProtocolMessageQueueFailureTest, throwingHandlerShouldCostOnlyItsOwnServerMessage)
{
    for (const qint64 lag : {0, 20}) {
        testsupport::TLogCapture log;
        // The first argument is the lag for server messages, the second the one for client
        // messages.
        auto queue = makeQueue(lag, 0);
        QStringList handled;
        QObject context;
        QObject::connect(queue.get(), &TProtocolMessageQueue::receivedLoginErrorMessage, &context,
                         [](const pp::GameserverMessageLoginError &) { throw std::out_of_range("no such creature"); });
        QObject::connect(queue.get(), &TProtocolMessageQueue::receivedPingMessage, &context,
                         [&] { handled << QStringLiteral("ping"); });

        auto failing = serverMessageWith({"GameserverMessageLoginError"});
        // The log entry names the type field, so it is set to match the payload.
        failing->set_type(pp::EGameserverMessageType_LoginError);
        // With no lag the handler runs inside this call, so an exception that got out would land
        // here. With a lag the call merely queues the message, and the proof is that the ping
        // below still arrives.
        EXPECT_NO_THROW(queue->enqueueGameserverMessage(failing));
        EXPECT_NO_THROW(queue->enqueueGameserverMessage(serverMessageWith({"GameserverMessagePing"})));
        ASSERT_TRUE(waitUntil([&] { return !handled.isEmpty(); })) << lag;

        // The failing message was queued ahead of the ping, so its entry is already in the log
        // once the ping has been handled.
        const QStringList warnings = log.criticals().filter("Dropped server message");
        ASSERT_EQ(warnings.size(), 1) << lag;
        EXPECT_TRUE(warnings.first().contains("EGameserverMessageType_LoginError")) << warnings.first().toStdString();
        EXPECT_TRUE(warnings.first().contains("no such creature"));
    }
}

// The session connects its handlers this way: one that throws keeps the message from nobody.
TEST(TProtocolMessageQueueFailureTest, aThrowingHandlerShouldNotKeepTheMessageFromTheOthers)
{
    testsupport::TLogCapture log;
    auto queue = makeQueue(0, 0);
    QStringList handled;
    QObject context;
    using Queue = TProtocolMessageQueue;
    // A failure at the generic signal must not hold back the typed one that follows for the same
    // message.
    queue->connectHandler(&Queue::receivedMessage, &context,
                          [](std::shared_ptr<pp::GameserverMessage>) { throw std::runtime_error("no quality"); });
    queue->connectHandler(&Queue::receivedPingMessage, &context,
                          [](const pp::GameserverMessagePing &) { throw std::out_of_range("no such creature"); });
    queue->connectHandler(&Queue::receivedPingMessage, &context,
                          [&](const pp::GameserverMessagePing &) { handled << QStringLiteral("second"); });
    // A handler may also take fewer arguments than the signal has, here none.
    queue->connectHandler(&Queue::receivedPingMessage, &context, [&] { handled << QStringLiteral("third"); });

    auto ping = serverMessageWith({"GameserverMessagePing"});
    ping->set_type(pp::EGameserverMessageType_Ping);
    EXPECT_NO_THROW(queue->enqueueGameserverMessage(ping));

    EXPECT_EQ(handled, QStringList({QStringLiteral("second"), QStringLiteral("third")}));
    const QStringList errors = log.criticals();
    // One entry for each throwing handler, in the order of the signals. The first names the type
    // field's value, the second the payload's message type, which is how the two can be told
    // apart.
    ASSERT_EQ(errors.size(), 2) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors[0].contains("EGameserverMessageType_Ping") && errors[0].contains("no quality"))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains("GameserverMessagePing") && errors[1].contains("no such creature"))
        << errors[1].toStdString();
    EXPECT_TRUE(log.warnings().isEmpty());
}

TEST(TProtocolMessageQueueFailureTest, throwingClientProcessorShouldCostOnlyItsOwnClientMessage)
{
    for (const qint64 lag : {0, 20}) {
        testsupport::TLogCapture log;
        // This time the lag is on the client side.
        auto queue = makeQueue(0, lag);
        std::vector<pp::EGameclientMessageType> written;
        QObject context;
        QObject::connect(queue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess, &context,
                         [&](std::shared_ptr<pp::GameclientMessage> message) {
                             // Throwing before the push keeps the talk message out of the list, so
                             // the list holds just what was processed to the end.
                             if (message->type() == pp::EGameclientMessageType_Talk)
                                 throw std::length_error("text too long for the wire");
                             written.push_back(message->type());
                         });

        EXPECT_NO_THROW(queue->sendTalkMessage(pp::GameclientMessageTalk{}));
        EXPECT_NO_THROW(queue->sendPing(pp::GameclientMessagePing{}));
        // As the talk message is first in the queue, waiting for any entry also waits until its
        // failure is over.
        ASSERT_TRUE(waitUntil([&] { return !written.empty(); })) << lag;

        EXPECT_EQ(written, std::vector<pp::EGameclientMessageType>({pp::EGameclientMessageType_Ping}));
        const QStringList warnings = log.criticals().filter("Dropped client message");
        ASSERT_EQ(warnings.size(), 1) << lag;
        EXPECT_TRUE(warnings.first().contains("EGameclientMessageType_Talk")) << warnings.first().toStdString();
    }
}

} // namespace
} // namespace velmo::protocol::test
