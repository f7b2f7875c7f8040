#pragma once
#include <gtest/gtest.h>
namespace velmo::testsupport {

/// Deletes, as each test case ends, what its fixture handed to deleteLater on the way out. CTest
/// runs a program's cases a few to a process: a window or an engine that goes with its fixture
/// leaves scene-graph textures and atlases waiting for deletion, and the next case's event loop
/// would reach them after what they point into is gone. Its own process ending took them before.
class TCaseLeftoversDeleted : public ::testing::EmptyTestEventListener
{
public:
    /// Adds the listener to GoogleTest's; before RUN_ALL_TESTS.
    static void install();

private:
    /// GoogleTest calls it once the fixture is destroyed.
    void OnTestEnd(const ::testing::TestInfo &test) override;
};

} // namespace velmo::testsupport
