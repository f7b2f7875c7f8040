#pragma once
#include "shared/TCoordinate.h"
namespace velmo::protocol {

/// A map field (x, y, floor z) as the protocol code hands it out. The world-map types derive
/// from shared::TCoordinate without members of their own, so they convert to this and back
/// without loss.
using TWorldMapCoordinate = shared::TCoordinate;

} // namespace velmo::protocol
