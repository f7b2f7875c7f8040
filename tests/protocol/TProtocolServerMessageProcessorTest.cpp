/*
 * Feeds raw server bytes through a TProtocolServerMessageProcessor and checks what reaches its
 * sink. The harness owns the byte stream and the translator; a call of processGameserverMessage
 * takes one message from the stream, attaches the caller's value and passes the envelope on, here
 * into m_Received. The strict flag decides what becomes of an unknown code: an exception, or an
 * envelope under extension 300. The later tests check the layout table and the code validity check
 * directly, without a processor.
 */
#include <vector>
#include <QStringList>
#include <gtest/gtest.h>
#include "ProtobufText.h"
#include "ProtocolTestSupport.h"
#include "protocol/GameserverMessageCodes.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolMessageQueueConfiguration.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "protocol/TServerMessageLayouts.h"
#include "protocol/TUnknownGameserverException.h"
#include "protocol/TWireReader.h"

namespace velmo::protocol::test {
namespace proto = velmo::protobuf::protocol;
namespace {

// Both numbers lie above 255, so they cannot collide with an extension numbered after a one-byte
// message code.
constexpr int UnknownExtension = 300;
constexpr int ExtraDataExtension = 1000;

class TProtocolServerMessageProcessorTest : public ::testing::Test
{
protected:
    // The sink captures the fixture, so a processor must not outlive the test. Processors made in
    // one test share m_Harness and its read position, and append to the same m_Received.
    TProtocolServerMessageProcessor processor(bool strict)
    {
        return TProtocolServerMessageProcessor(
            m_Harness.sharedTranslator(),
            [this](std::shared_ptr<proto::GameserverMessage> message) { m_Received.push_back(std::move(message)); },
            strict);
    }

    TTranslatorHarness m_Harness;
    std::vector<std::shared_ptr<proto::GameserverMessage>> m_Received;
};

TEST_F(TProtocolServerMessageProcessorTest, messageShouldBeHandedOnWithTheCallersValue)
{
    // Two messages that consist of their code alone; each call below must take exactly one byte.
    m_Harness.setBytes(TWire{29, 30});
    TProtocolServerMessageProcessor live = processor(true);
    live.processGameserverMessage(123456789012);
    // All 64 bits set: receive_time is signed, so the value has to come out as -1 rather than be
    // clamped or rejected.
    live.processGameserverMessage(0xFFFFFFFFFFFFFFFF);

    ASSERT_EQ(m_Received.size(), 2u);
    EXPECT_EQ(extensionNumbers(*m_Received[0]), (std::vector<int>{29, ExtraDataExtension}));
    EXPECT_EQ(m_Received[0]->GetExtension(proto::GameserverMessageExtraData::payload).receive_time(), 123456789012);
    EXPECT_EQ(payloadText(*m_Received[1], ExtraDataExtension), "receive_time: -1");
    EXPECT_EQ(m_Harness.position(), 2);
}

TEST_F(TProtocolServerMessageProcessorTest, strictModeShouldRaiseForAnUnknownCodeAndHandOnNothing)
{
    // 7 is no valid code, 135 is valid but has no payload, and 213 is only an extension number.
    // Strict mode treats the three alike.
    for (int code : {7, 135, 213}) {
        m_Harness.setBytes(TWire{code, 1, 2});
        try {
            processor(true).processGameserverMessage(5);
            // Reached only if nothing was thrown; without it a silent return would pass the test.
            ADD_FAILURE() << "no exception for code " << code;
        } catch (const TUnknownGameserverException &error) {
            EXPECT_EQ(std::string(error.what()), "Unknown Gameserver Message: " + std::to_string(code));
            EXPECT_EQ(error.getCode(), code);
        }
    }
    EXPECT_TRUE(m_Received.empty());
}

TEST_F(TProtocolServerMessageProcessorTest, lenientModeShouldHandOnAnUnknownCodeAndLeaveTheRestUnread)
{
    struct TUnknownCase
    {
        int m_Code;
        // The type expected in the envelope: the code itself if it is valid, otherwise 0. The raw
        // code survives in the payload of extension 300 either way.
        int m_Type;
    };
    // 135 is a valid code without a payload; 213 names a payload but is no code.
    for (const TUnknownCase &unknown : {TUnknownCase{7, 0}, TUnknownCase{135, 135}, TUnknownCase{213, 0}}) {
        m_Received.clear();
        m_Harness.setBytes(TWire{unknown.m_Code, 1, 2});
        processor(false).processGameserverMessage(5);

        ASSERT_EQ(m_Received.size(), 1u);
        EXPECT_EQ(m_Received[0]->type(), unknown.m_Type);
        EXPECT_EQ(extensionNumbers(*m_Received[0]), (std::vector<int>{UnknownExtension, ExtraDataExtension}));
        EXPECT_EQ(payloadText(*m_Received[0], UnknownExtension), "type: " + std::to_string(unknown.m_Code));
        // Only the code was consumed. The length of an unknown message cannot be told from its
        // bytes, so 1 and 2 stay in the stream.
        EXPECT_EQ(m_Harness.position(), 1);
    }
}

TEST_F(TProtocolServerMessageProcessorTest, failedTranslationShouldHandOnNothing)
{
    // Message 143 starts with a four-byte value and only three bytes follow the code. Lenient mode
    // excuses unknown codes, not truncated messages, so the half-filled envelope must not reach
    // the sink.
    m_Harness.setBytes(TWire{143, 5, 0, 0});
    EXPECT_THROW(processor(false).processGameserverMessage(5), std::runtime_error);
    EXPECT_TRUE(m_Received.empty());
}

TEST_F(TProtocolServerMessageProcessorTest, queueShouldDeliverWhatTheProcessorHandsOn)
{
    // No event loop runs in this test, so the count below is right only if the queue emits its
    // signal within the processing call.
    auto queue = std::make_shared<TProtocolMessageQueue>(std::make_shared<TProtocolMessageQueueConfiguration>());
    int pings = 0;
    QObject::connect(queue.get(), &TProtocolMessageQueue::receivedPingMessage, queue.get(),
                     [&pings](const proto::GameserverMessagePing &) { ++pings; });
    m_Harness.setBytes(TWire{29});

    TProtocolServerMessageProcessor(m_Harness.sharedTranslator(), queue, true).processGameserverMessage(5);

    EXPECT_EQ(pings, 1);
}

TEST_F(TProtocolServerMessageProcessorTest, processorShouldRefuseAMissingSink)
{
    EXPECT_THROW(TProtocolServerMessageProcessor(m_Harness.sharedTranslator(), TGameserverMessageSink(), true),
                 std::invalid_argument);
    // The typed null pointer selects the constructor that takes a queue, which has to refuse it
    // just as the other refuses an empty function.
    EXPECT_THROW(TProtocolServerMessageProcessor(m_Harness.sharedTranslator(), std::shared_ptr<TProtocolMessageQueue>(),
                                                 true),
                 std::invalid_argument);
}

// Reads the payload only; by the time a layout runs, the code has already been taken from the
// stream.
void readBuddyGroupValue(TProtobufServerMessageTranslator &translator, proto::GameserverMessageBuddyGroupData &message)
{
    message.set_value(translator.getReader().readUInt8());
}

TEST(TServerMessageLayoutsTest, buddyGroupDataShouldTravelUnderItsOwnExtensionNumber)
{
    TServerMessageLayouts layouts;
    // The table is keyed by the code, 212, while the extension, 213, comes from the payload type.
    // Looking up 213 must therefore find nothing.
    layouts.add<proto::GameserverMessageBuddyGroupData, &readBuddyGroupValue>(212);
    TTranslatorHarness harness;
    harness.setBytes(TWire{9});
    proto::GameserverMessage message;

    layouts.find(212)(harness.translator(), message);

    EXPECT_EQ(extensionNumbers(message), std::vector<int>{213});
    EXPECT_EQ(payloadText(message, 213), "value: 9");
    EXPECT_EQ(layouts.find(213), nullptr);
}

TEST(TServerMessageLayoutsTest, aSecondLayoutForACodeShouldBeRefused)
{
    TServerMessageLayouts layouts;
    layouts.add<proto::GameserverMessageBuddyGroupData, &readBuddyGroupValue>(212);
    // The inner parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((layouts.add<proto::GameserverMessageBuddyGroupData, &readBuddyGroupValue>(212)), std::logic_error);
}

TEST(GameserverMessageCodesTest, exactlyTheServersCodesShouldBeValid)
{
    // As the protocol lists them.
    const QString listed = "1, 2, 3, 10, 15, 20-23, 25, 29-31, 40, 100-114, 118-127, 130, 131, 133, 135, 140-151, "
                           "156-168, 170-174, 178-184, 190, 191, 200, 210-212, 220, 221, 223-225, 230-233, 235-238, "
                           "240-254";
    std::vector<int> expected;
    for (const QString &item : listed.split(", ")) {
        // A single number has no dash, so first and last are the same item: "25" gives 25 alone,
        // "20-23" gives 20, 21, 22 and 23.
        const QStringList bounds = item.split('-');
        for (int code = bounds.first().toInt(); code <= bounds.last().toInt(); ++code) {
            expected.push_back(code);
        }
    }
    std::vector<int> valid;
    for (int code = 0; code < 256; ++code) {
        // The check returns the code itself or 0 for invalid, so code 0 can never count as valid.
        const int result = isValidGameserverMessageType(static_cast<quint8>(code));
        if (result != 0) {
            EXPECT_EQ(result, code);
            valid.push_back(code);
        }
    }
    // Compares order too: the list must stay ascending, as the loop collects the codes that way.
    EXPECT_EQ(valid, expected);
    EXPECT_EQ(valid.size(), 114u);
}

} // namespace
} // namespace velmo::protocol::test
