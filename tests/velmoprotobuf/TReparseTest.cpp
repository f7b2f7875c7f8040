/*
 * Parses each case's bytes into a fresh message, compares what it writes back, then runs the
 * case's own check on the parsed content.
 */
#include "TReparseTest.h"
#include "ProtocolWire.h"
#include "TWireRoundTripTest.h"

namespace velmo::velmoprotobuf::test {

std::string reparseCaseName(const ::testing::TestParamInfo<TReparseCase> &info)
{
    return testNameOf(info.param.m_Label);
}

TEST_P(TReparseTest, parsedMessageShouldHoldWhatItTookAndWriteTheRestBackUnchanged)
{
    const TReparseCase &reparseCase = GetParam();
    const auto message = reparseCase.m_Create();
    // The partial calls skip the check for missing required fields, so a case may hold a fragment
    // of a message.
    ASSERT_TRUE(message->ParsePartialFromString(reparseCase.m_Input));
    EXPECT_EQ(toHex(message->SerializePartialAsString()), toHex(reparseCase.m_Output));
    reparseCase.m_Check(*message);
}

} // namespace velmo::velmoprotobuf::test
