#pragma once
#include "shared/TimeUnits.h"
namespace velmo::protocol {

/// The simulated network lag of one game session's protocol message queue; 0 delivers at once.
struct TProtocolMessageQueueConfiguration
{
    shared::TMilliseconds m_SimulatedGameserverLag{0};
    shared::TMilliseconds m_SimulatedGameclientLag{0};
};

} // namespace velmo::protocol
