#include "TEnumValuesTest.h"
#include <algorithm>

namespace velmo::velmoprotobuf::test {

std::vector<int> valueRanges(std::initializer_list<std::pair<int, int>> ranges)
{
    std::vector<int> values;
    for (const auto &[first, last] : ranges) {
        for (int value = first; value <= last; ++value)
            values.push_back(value);
    }
    return values;
}

// Message codes reach 254 and extension-only numbers 1000, so this span shows every number
// that must be refused as well as every one that must be taken.
TEST_P(TEnumValuesTest, enumerationShouldAcceptExactlyItsNumbersUnderPrefixedNames)
{
    const TEnumCase &enumCase = GetParam();
    for (int value = -2; value <= 1100; ++value) {
        const bool expected = std::find(enumCase.m_Values.begin(), enumCase.m_Values.end(), value)
            != enumCase.m_Values.end();
        EXPECT_EQ(enumCase.m_IsValid(value), expected) << "value " << value;
        if (expected) {
            EXPECT_EQ(enumCase.m_ValueName(value).rfind(enumCase.m_Name + "_", 0), 0u) << "value " << value;
        }
    }
}

} // namespace velmo::velmoprotobuf::test
