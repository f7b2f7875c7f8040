#pragma once
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::protobuf::protocol { class Coordinate; }
namespace velmo::worldmap {

/// The map field a protocol coordinate names.
TWorldMapCoordinate fromProtobufCoordinate(const protobuf::protocol::Coordinate &Coordinate);

} // namespace velmo::worldmap
