#pragma once
#include <functional>
namespace velmo::testsupport {

/// Processes Qt events until the condition holds or the time-out passes; true if it held.
bool waitUntil(const std::function<bool()> &condition, int timeoutMs = 5000);

/// Processes Qt events for the given time.
void processEventsFor(int milliseconds);

} // namespace velmo::testsupport
