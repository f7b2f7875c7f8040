/*
 * Checks how the read position moves across message borders, on a stream that grows and on one
 * that ends too early, for both kinds of device.
 */
#include <gtest/gtest.h>
#include "ProtobufText.h"
#include "ProtocolTestSupport.h"

namespace velmo::protocol::test {
namespace {

class TWireReaderTest : public ::testing::TestWithParam<EStreamDevice>
{
protected:
    TTranslatorHarness m_Harness{GetParam()};
};

TEST_P(TWireReaderTest, messagesShouldBeReadOneAfterTheOtherAsTheyArrive)
{
    // The first message is 1 byte, the second 1 + 4, and the third, appended later, 1 + 2 + 4,
    // hence the positions 1, 6 and 13.
    m_Harness.setBytes(TWire{29}.u8(163).u32(5));
    EXPECT_EQ(m_Harness.translate()->type(), 29);
    EXPECT_EQ(m_Harness.position(), 1);
    // A frame arrives between two messages; the stream grows behind the read position.
    m_Harness.appendBytes(TWire{21}.str("Caf\xe9"));
    EXPECT_EQ(payloadText(*m_Harness.translate(), 163), "creature_id: 5");
    EXPECT_EQ(m_Harness.position(), 6);
    // The wire carries é as the single byte 0xE9; the payload must hold it as UTF-8.
    EXPECT_EQ(payloadText(*m_Harness.translate(), 21), canonicalPayloadText(21, R"(message: "Café")"));
    EXPECT_EQ(m_Harness.position(), 13);
}

TEST_P(TWireReaderTest, aFailingValueShouldLeaveThePositionBehindTheLastWholeValue)
{
    // Code, four bytes and two bytes are whole values, 7 bytes together. The last byte only begins
    // the next value and must stay unread.
    m_Harness.setBytes(TWire{143}.u32(5).u16(220).u8(1));
    EXPECT_THROW(m_Harness.translate(), std::runtime_error);
    EXPECT_EQ(m_Harness.position(), 7);
}

INSTANTIATE_TEST_SUITE_P(Devices, TWireReaderTest,
                         ::testing::Values(EStreamDevice::Buffer, EStreamDevice::PlainDevice),
                         [](const ::testing::TestParamInfo<EStreamDevice> &info) {
                             return info.param == EStreamDevice::Buffer ? "Buffer" : "PlainDevice";
                         });

} // namespace
} // namespace velmo::protocol::test
