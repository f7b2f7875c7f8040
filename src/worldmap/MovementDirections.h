#pragma once
#include <QtGlobal>
namespace velmo::worldmap {
class TWorldMapCoordinate;

/// 0 north, 1 north-east, 2 east, ... 7 north-west for a step to a neighbouring field on the
/// same floor; 8 for none; 9 north, 10 east, 11 south, 12 west for anything farther or onto
/// another floor. North is decreasing y.
qint32 movementDirectionBetween(const TWorldMapCoordinate &From, const TWorldMapCoordinate &To);

} // namespace velmo::worldmap
