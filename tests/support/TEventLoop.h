#pragma once
#include <functional>
namespace velmo::testsupport {

/// Processes Qt events until the condition holds or the time-out passes; true if it held. A few
/// turns of the event loop run however late the time-out is noticed: a check that something
/// does not come within the time gives it a chance even where the thread was descheduled past
/// the time-out.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

/// Processes Qt events for the given time, and at least a few turns.
void processEventsFor(int milliseconds);

} // namespace velmo::testsupport
