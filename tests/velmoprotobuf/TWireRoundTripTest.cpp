/*
 * Builds each case's message, compares its bytes with the expected ones, then parses those bytes
 * into a second message and serialises again.
 */
#include "TWireRoundTripTest.h"
#include <cctype>
#include "ProtocolWire.h"

namespace velmo::velmoprotobuf::test {

std::string testNameOf(const std::string &label)
{
    std::string name = label;
    for (char &c : name) {
        // isalnum is undefined for negative values, hence the cast from a possibly signed char.
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

TEST_P(TWireRoundTripTest, messageShouldEncodeAsExpectedAndParseBackToTheSameBytes)
{
    const TWireCase &wireCase = GetParam();
    const auto message = wireCase.m_Build();
    const std::string messageName = wireCase.m_Label.substr(0, wireCase.m_Label.find('.'));
    EXPECT_EQ(message->GetTypeName(), "velmo.protobuf.protocol." + messageName);
    EXPECT_EQ(toHex(message->SerializeAsString()), toHex(wireCase.m_Wire));

    // New() creates an empty message of the same concrete type, which the caller owns.
    const std::unique_ptr<google::protobuf::MessageLite> parsed(message->New());
    ASSERT_TRUE(parsed->ParseFromString(wireCase.m_Wire));
    EXPECT_EQ(toHex(parsed->SerializeAsString()), toHex(wireCase.m_Wire));
}

} // namespace velmo::velmoprotobuf::test
