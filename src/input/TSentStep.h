#pragma once
#include <cstddef>
#include "shared/TimeUnits.h"
namespace velmo::input {

/// A step the walk sent: when its message went out, its place in that message (0 the first), and
/// how long the step takes, reckoned once for the fields it leads between when it was planned.
struct TSentStep
{
    shared::TMilliseconds m_SentAt;
    std::size_t m_Index;
    shared::TMilliseconds m_StepTime;
};

} // namespace velmo::input
