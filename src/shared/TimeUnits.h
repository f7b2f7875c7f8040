#pragma once
#include <chrono>
#include <QtGlobal>
// Durations passed between services: signed 64-bit counts.
namespace velmo::shared {

using TMilliseconds = std::chrono::duration<qint64, std::milli>;
using TMicroseconds = std::chrono::duration<qint64, std::micro>;
using TSeconds = std::chrono::duration<qint64>;

} // namespace velmo::shared
