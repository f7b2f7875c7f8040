/*
 * Checks how the stream keeps its bytes: new ones go to the end while the read position stays,
 * those already read can be dropped so that the unread rest starts at position 0, and appending
 * emits no readyRead, neither at once nor later.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "network/TUnencryptedRawMessageStream.h"
#include "support/TEventLoop.h"

using velmo::network::TUnencryptedRawMessageStream;

namespace {

TEST(TUnencryptedRawMessageStreamTest, appendMessageShouldKeepTheReadPosition)
{
    TUnencryptedRawMessageStream stream;
    ASSERT_TRUE(stream.isOpen());
    stream.appendMessage("abcd");
    EXPECT_EQ(stream.read(2), "ab");
    stream.appendMessage("ef");
    EXPECT_EQ(stream.pos(), 2);
    EXPECT_EQ(stream.readAllBytes(), "cdef");
}

TEST(TUnencryptedRawMessageStreamTest, discardReadBytesShouldKeepOnlyTheUnreadRest)
{
    TUnencryptedRawMessageStream stream;
    stream.appendMessage("abcdef");
    stream.read(4);
    stream.discardReadBytes();
    EXPECT_EQ(stream.pos(), 0);
    EXPECT_EQ(stream.data(), "ef");
    stream.appendMessage("g");
    EXPECT_EQ(stream.readAllBytes(), "efg");
    stream.discardReadBytes();
    EXPECT_EQ(stream.size(), 0);
}

TEST(TUnencryptedRawMessageStreamTest, appendMessageShouldNotAnnounceTheBytesLaterFromTheEventLoop)
{
    TUnencryptedRawMessageStream stream;
    QSignalSpy readyRead(&stream, &QIODevice::readyRead);
    stream.appendMessage("abc");
    // Without running the event loop, a signal queued for later could not show up and the check
    // below would prove nothing.
    velmo::testsupport::processEventsFor(20);
    EXPECT_TRUE(readyRead.isEmpty());
    EXPECT_EQ(stream.readAllBytes(), "abc");
}

} // namespace
