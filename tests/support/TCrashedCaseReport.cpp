#include "TCrashedCaseReport.h"
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace velmo::testsupport {

namespace {

constexpr std::array<int, 6> FatalSignals{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP};

// Written while no case runs, read by the signal handler, which may neither allocate nor lock:
// the whole report line but its signal number is ready before each case starts.
char s_Report[1024] = "[  CRASHED ] outside any test case";
std::size_t s_ReportLength = std::strlen(s_Report);

// A crash by a stack overflow leaves no stack to report on.
std::array<char, 64 * 1024> s_SignalStack;

void writeAll(const char *text, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(STDERR_FILENO, text, length);
        if (written <= 0) {
            return;
        }
        text += written;
        length -= static_cast<std::size_t>(written);
    }
}

void writeText(const char *text)
{
    writeAll(text, std::strlen(text));
}

} // namespace

void TCrashedCaseReport::install()
{
    ::testing::UnitTest::GetInstance()->listeners().Append(new TCrashedCaseReport);
    stack_t stack{};
    stack.ss_sp = s_SignalStack.data();
    stack.ss_size = s_SignalStack.size();
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = &TCrashedCaseReport::onSignal;
    action.sa_flags = SA_ONSTACK | SA_RESETHAND | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (const int signalNumber : FatalSignals) {
        ::sigaction(signalNumber, &action, nullptr);
    }
}

void TCrashedCaseReport::OnTestStart(const ::testing::TestInfo &test)
{
    const int length =
        std::snprintf(s_Report, sizeof s_Report, "[  CRASHED ] %s.%s", test.test_suite_name(), test.name());
    s_ReportLength = std::min(static_cast<std::size_t>(std::max(length, 0)), sizeof s_Report - 1);
}

void TCrashedCaseReport::OnTestEnd(const ::testing::TestInfo &test)
{
    const int length = std::snprintf(s_Report, sizeof s_Report, "[  CRASHED ] after %s.%s, outside any test case",
                                     test.test_suite_name(), test.name());
    s_ReportLength = std::min(static_cast<std::size_t>(std::max(length, 0)), sizeof s_Report - 1);
}

void TCrashedCaseReport::onSignal(int signalNumber)
{
    // The number by hand: printf is no function a signal handler may call.
    char number[16];
    std::size_t digits = 0;
    for (int rest = signalNumber; rest > 0 || digits == 0; rest /= 10) {
        number[sizeof number - 1 - digits++] = static_cast<char>('0' + rest % 10);
    }
    writeText("\n");
    writeAll(s_Report, s_ReportLength);
    writeText(" (signal ");
    writeAll(number + sizeof number - digits, digits);
    writeText("); the cases after it in this process did not run\n");
    // The handler was reset as it was called: the signal now ends the process as it would have.
    ::raise(signalNumber);
}

} // namespace velmo::testsupport
