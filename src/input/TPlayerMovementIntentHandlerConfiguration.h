#pragma once
#include "shared/TimeUnits.h"
namespace velmo::input {

/// How early the live session may send the next step while the current one still runs
/// (config.ini section MOVEMENT).
struct TPlayerMovementIntentHandlerConfiguration
{
    shared::TMilliseconds m_MaxMillisecondsToFinishCurrentMovementBeforeSendNext{0};
    double m_MinPercentageOfCurrentMovementBeforeSendNext = 1.0;
};

} // namespace velmo::input
