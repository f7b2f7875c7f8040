#pragma once
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <gtest/gtest.h>
#include <google/protobuf/message_lite.h>

namespace velmo::velmoprotobuf::test {

/// Bytes as a peer may send them (invalid enum values, packed lists, repeated or
/// unregistered fields), what the parsed message writes out again, and what it must hold.
struct TReparseCase
{
    std::string m_Label; ///< "<Message>.<what>"
    std::function<std::unique_ptr<google::protobuf::MessageLite>()> m_Create;
    std::string m_Input;
    std::string m_Output;
    std::function<void(const google::protobuf::MessageLite &)> m_Check;
};

template <typename TMessage, typename TCheck>
TReparseCase reparseCase(std::string label, std::string input, std::string output, TCheck check)
{
    return {std::move(label),
            [] { return std::unique_ptr<google::protobuf::MessageLite>(std::make_unique<TMessage>()); },
            std::move(input), std::move(output),
            [check](const google::protobuf::MessageLite &message) {
                check(static_cast<const TMessage &>(message));
            }};
}

inline void PrintTo(const TReparseCase &reparseCase, std::ostream *os)
{
    *os << reparseCase.m_Label;
}

/// Cases come with INSTANTIATE_TEST_SUITE_P(<Area>, TReparseTest, ..., reparseCaseName).
class TReparseTest : public ::testing::TestWithParam<TReparseCase>
{
};

std::string reparseCaseName(const ::testing::TestParamInfo<TReparseCase> &info);

} // namespace velmo::velmoprotobuf::test
