#pragma once
#include <cstddef>
#include "shared/TimeUnits.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::input {

/// A step the walk sent: when its message went out, its place in that message (0 the first), and
/// the fields it leads between. How long it takes is reckoned whenever it is needed, at the
/// player's speed and on the ground as they are then.
struct TSentStep
{
    shared::TMilliseconds m_SentAt;
    std::size_t m_Index;
    worldmap::TWorldMapCoordinate m_From;
    worldmap::TWorldMapCoordinate m_To;
    /// The world may still have been walking as the message reached it, as far as the walk could
    /// tell: a snap back as soon as an answer to it could come may be a cancel of that walk. A
    /// world that stood has no walk to cancel: its snap back is a refusal.
    bool m_ToAWorldThatMayWalk = true;
};

} // namespace velmo::input
