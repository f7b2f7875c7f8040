#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <gtest/gtest.h>
#include <google/protobuf/message_lite.h>

namespace velmo::velmoprotobuf::test {

/// One field of one message with a sample value, and the bytes that value must encode to.
struct TWireCase
{
    std::string m_Label; ///< "<Message>.<what>": the part before the first '.' is the message's name.
    std::function<std::unique_ptr<google::protobuf::MessageLite>()> m_Build;
    std::string m_Wire;
};

/// A case whose message is a default-constructed TMessage handed to fill.
template <typename TMessage, typename TFill>
TWireCase wireCase(std::string label, TFill fill, std::string wire)
{
    return {std::move(label),
            [fill] {
                auto message = std::make_unique<TMessage>();
                fill(*message);
                return std::unique_ptr<google::protobuf::MessageLite>(std::move(message));
            },
            std::move(wire)};
}

inline void PrintTo(const TWireCase &wireCase, std::ostream *os)
{
    *os << wireCase.m_Label;
}

/// Every schema file adds its cases with
/// INSTANTIATE_TEST_SUITE_P(<Area>, TWireRoundTripTest, ::testing::ValuesIn(<cases>), wireCaseName).
class TWireRoundTripTest : public ::testing::TestWithParam<TWireCase>
{
};

/// The label with every character that GoogleTest does not take in a name replaced by '_'.
std::string testNameOf(const std::string &label);

inline std::string wireCaseName(const ::testing::TestParamInfo<TWireCase> &info)
{
    return testNameOf(info.param.m_Label);
}

} // namespace velmo::velmoprotobuf::test
