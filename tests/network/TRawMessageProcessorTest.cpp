/*
 * Checks that one readyRead makes the raw message processor hand over message after message until
 * the stream is empty, each with the clock's time in milliseconds taken just before it. A small
 * length-prefixed format takes the place of a real protocol: its processor reads from the same
 * stream the test fills, records each body with the time it was given and moves the shared clock
 * on. The tests compare these records and what is left in the stream, also when a message throws
 * or reads nothing.
 */
#include <stdexcept>
#include <gtest/gtest.h>
#include "network/IGameserverMessageProcessor.h"
#include "network/TRawMessageProcessor.h"
#include "network/TUnencryptedRawMessageStream.h"
#include "support/TManualClock.h"

using namespace velmo::network;
using velmo::testsupport::TManualClock;

namespace {

struct TProcessedMessage
{
    QByteArray m_Body;
    quint64 m_Time;
    bool operator==(const TProcessedMessage &other) const { return m_Body == other.m_Body && m_Time == other.m_Time; }
};
void PrintTo(const TProcessedMessage &message, std::ostream *os)
{
    *os << '"' << message.m_Body.toStdString() << "\"@" << message.m_Time;
}

/// Messages of a length byte and that many bytes; each takes the clock 7 ms further, as if
/// translating it took time. A body "!" (21) fails, a body "?" is not read at all.
class TLengthPrefixedMessages : public IGameserverMessageProcessor
{
public:
    TLengthPrefixedMessages(std::shared_ptr<TUnencryptedRawMessageStream> stream, std::shared_ptr<TManualClock> clock)
        : m_pStream(std::move(stream)), m_pClock(std::move(clock))
    {
    }

    void processGameserverMessage(quint64 extraValue) override
    {
        // peek does not move the read position, so returning here leaves the stream exactly as it
        // was.
        if (m_pStream->peek(2) == QByteArray("\x01?")) {
            return;
        }
        const int length = static_cast<quint8>(m_pStream->read(1).at(0));
        const QByteArray body = m_pStream->read(length);
        // The body is already read when this throws, so the broken message is gone and only what
        // follows it stays in the stream.
        if (body == "!") {
            throw std::runtime_error("broken message");
        }
        m_Processed.push_back({body, extraValue});
        m_pClock->setMilliseconds(m_pClock->getMilliseconds().count() + 7);
    }

    std::vector<TProcessedMessage> m_Processed;

private:
    std::shared_ptr<TUnencryptedRawMessageStream> m_pStream;
    std::shared_ptr<TManualClock> m_pClock;
};

class TRawMessageProcessorTest : public ::testing::Test
{
protected:
    void arrive(const QByteArray &messages)
    {
        m_pStream->appendMessage(messages);
        // The processing runs inside this emit, so the records are complete, or the exception has
        // come through, by the time arrive ends.
        Q_EMIT m_pStream->readyRead();
    }

    std::shared_ptr<TUnencryptedRawMessageStream> m_pStream = std::make_shared<TUnencryptedRawMessageStream>();
    std::shared_ptr<TManualClock> m_pClock = std::make_shared<TManualClock>();
    std::shared_ptr<TLengthPrefixedMessages> m_pMessages =
        std::make_shared<TLengthPrefixedMessages>(m_pStream, m_pClock);
    // Declared last, since members are initialised in the order of declaration and this one takes
    // the three above.
    TRawMessageProcessor m_Processor{m_pStream, m_pMessages, m_pClock};
};

TEST_F(TRawMessageProcessorTest, everyMessageOfAFrameShouldBeProcessedWithTheTimeTakenJustBeforeIt)
{
    m_pClock->setMilliseconds(1000);
    // The last message is a single byte: it must not wait for the next frame.
    arrive(QByteArray::fromHex("01 61  02 6263  00"));

    // The clock starts at 1000 and moves 7 per message: 1000, 1007, 1014.
    const std::vector<TProcessedMessage> expected{{"a", 1000}, {"bc", 1007}, {"", 1014}};
    EXPECT_EQ(m_pMessages->m_Processed, expected);
    EXPECT_EQ(m_pStream->size(), 0);
    EXPECT_EQ(m_pStream->pos(), 0);
}

TEST_F(TRawMessageProcessorTest, aFailingMessageShouldPropagateAndLeaveTheRestUnread)
{
    EXPECT_THROW(arrive(QByteArray::fromHex("01 61  01 21  01 62")), std::runtime_error);
    EXPECT_EQ(m_pMessages->m_Processed, (std::vector<TProcessedMessage>{{"a", 0}}));
    EXPECT_EQ(m_pStream->readAll(), QByteArray::fromHex("01 62"));
}

TEST_F(TRawMessageProcessorTest, aProcessorThatReadsNothingShouldRaiseInsteadOfSpinning)
{
    EXPECT_THROW(arrive(QByteArray("\x01?")), std::logic_error);
}

} // namespace
