#pragma once
#include <functional>
namespace velmo::testsupport {

/// How long a wait for something that comes lasts at most when the caller names no time. A login,
/// a server's answer or a layout takes a fraction of a second on an idle machine and many times
/// that where eight tests share two busy cores (a login answered in 0.2 s idle was seen to take
/// over 5 s so): only what never comes fails, and the wait ends as soon as it comes. A check that
/// something does not come names its own, short time.
constexpr int GenerousWaitMs = 30000;

/// Processes Qt events until the condition holds or the time-out passes; true if it held. A few
/// turns of the event loop run however late the time-out is noticed: a check that something
/// does not come within the time gives it a chance even where the thread was descheduled past
/// the time-out.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = GenerousWaitMs);

/// Processes Qt events for the given time, and at least a few turns.
void processEventsFor(int milliseconds);

} // namespace velmo::testsupport
