// Ties the server payload table to the message-type enumeration: the envelope tests check
// that the schema registers exactly the table's numbers, this checks that the table holds
// one payload for every type that names one.
#include <map>
#include <set>
#include <gtest/gtest.h>
#include "TEnvelopeTest.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace {

// The buddy-group data is the one payload whose extension number is not its type.
int extensionNumberOfType(int type)
{
    return type == EGameserverMessageType_BuddyGroupData ? 213 : type;
}

} // namespace

TEST(TGameserverRegistryTest, everyTypeThatNamesAPayloadShouldHaveExactlyOneExtension)
{
    const std::set<int> typesWithoutPayload = {0, 1, 2, 135};
    std::map<int, int> rowsPerNumber;
    std::map<int, int> typeOfNumber;
    for (const auto &payload : registeredPayloads(GameserverMessage())) {
        ++rowsPerNumber[payload.m_Number];
        typeOfNumber[payload.m_Number] = payload.m_Type;
    }

    int typesWithPayload = 0;
    for (int type = 0; type <= EGameserverMessageType_MAX; ++type) {
        if (!EGameserverMessageType_IsValid(type))
            continue;
        const int number = extensionNumberOfType(type);
        if (typesWithoutPayload.count(type) != 0) {
            EXPECT_EQ(rowsPerNumber.count(number), 0u) << "type " << type;
            continue;
        }
        ++typesWithPayload;
        EXPECT_EQ(rowsPerNumber[number], 1) << "type " << type;
        EXPECT_EQ(typeOfNumber[number], type) << "type " << type;
    }
    EXPECT_EQ(typesWithPayload, 111);
    EXPECT_EQ(rowsPerNumber.count(212), 0u);

    // The two payloads the client attaches itself are the only other extensions.
    std::set<int> otherNumbers;
    for (const auto &[number, rows] : rowsPerNumber) {
        EXPECT_EQ(rows, 1) << "extension " << number;
        if (!EGameserverMessageType_IsValid(number) && number != 213)
            otherNumbers.insert(number);
    }
    EXPECT_EQ(otherNumbers, (std::set<int>{300, 1000}));
}

} // namespace velmo::velmoprotobuf::test
