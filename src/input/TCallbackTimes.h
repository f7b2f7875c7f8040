#pragma once
#include <optional>
#include <set>
#include "shared/TimeUnits.h"
namespace velmo::input {

/// The times the walk asked to be called back at. The walk's single timer is started anew by
/// each request: asked for the earliest of them only, it is not put off by a request for a later
/// time, and once it has called back it is asked for the next one.
class TCallbackTimes
{
public:
    /// A call at When is wanted: answers the time to start the timer for, where that is now an
    /// earlier one.
    std::optional<shared::TMilliseconds> ask(shared::TMilliseconds When);
    /// The timer called back now: what was due is done.
    void calledBack(shared::TMilliseconds Now);
    /// The earliest time asked for and not called back yet.
    std::optional<shared::TMilliseconds> earliest() const;

private:
    std::set<shared::TMilliseconds> m_Times;
};

} // namespace velmo::input
