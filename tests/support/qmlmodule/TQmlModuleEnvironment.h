#pragma once
#include <gtest/gtest.h>
namespace velmo::testsupport {

/// What the application does before its first view: the graphics pack from the program's
/// folder, then the module's QML types. Once per test program, as in the client.
class TQmlModuleEnvironment : public ::testing::Environment
{
public:
    void SetUp() override;
};

} // namespace velmo::testsupport
