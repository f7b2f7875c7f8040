#pragma once
#include <functional>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace velmo::velmoprotobuf::test {

/// An enumeration of a schema and exactly the numbers it must accept.
struct TEnumCase
{
    std::string m_Name;
    std::function<bool(int)> m_IsValid;
    std::function<std::string(int)> m_ValueName; ///< only called for valid numbers
    std::vector<int> m_Values;
};

/// The numbers of inclusive ranges, {first, last} each; {n, n} is the single number n.
std::vector<int> valueRanges(std::initializer_list<std::pair<int, int>> ranges);

/// enumCase<EPvPMode>("EPvPMode", EPvPMode_IsValid, EPvPMode_Name, valueRanges({{0, 3}}))
template <typename TEnum>
TEnumCase enumCase(std::string name, bool (*isValid)(int), const std::string &(*valueName)(TEnum),
                   std::vector<int> values)
{
    return {std::move(name), isValid,
            [valueName](int value) { return valueName(static_cast<TEnum>(value)); },
            std::move(values)};
}

inline void PrintTo(const TEnumCase &enumCase, std::ostream *os)
{
    *os << enumCase.m_Name;
}

/// Cases come with INSTANTIATE_TEST_SUITE_P(<Area>, TEnumValuesTest, ..., enumCaseName).
class TEnumValuesTest : public ::testing::TestWithParam<TEnumCase>
{
};

inline std::string enumCaseName(const ::testing::TestParamInfo<TEnumCase> &info)
{
    return info.param.m_Name;
}

} // namespace velmo::velmoprotobuf::test
