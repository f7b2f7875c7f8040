#pragma once
#include <gtest/gtest.h>
namespace velmo::testsupport {

/// Names the test case a test process dies in. CTest runs a program's cases in a few processes
/// (GoogleTest's shards), so a case that crashes takes the rest of its shard with it; the line
/// "[  CRASHED ] <case> (signal N)" says which case it was, and the signal still ends the process.
class TCrashedCaseReport : public ::testing::EmptyTestEventListener
{
public:
    /// Adds the report to GoogleTest's listeners and takes the fatal signals; before RUN_ALL_TESTS.
    static void install();

private:
    void OnTestStart(const ::testing::TestInfo &test) override;
    void OnTestEnd(const ::testing::TestInfo &test) override;
    static void onSignal(int signalNumber);
};

} // namespace velmo::testsupport
