#pragma once
#include "protocol/WorldMapCoordinate.h"
namespace velmo::protobuf::protocol {
class Coordinate;
}
namespace velmo::protocol {

TWorldMapCoordinate fromProtobufCoordinate(const protobuf::protocol::Coordinate &coordinate);
/// Sets all three components, so each is present afterwards.
void setProtobufCoordinate(protobuf::protocol::Coordinate &coordinate, const TWorldMapCoordinate &position);

} // namespace velmo::protocol
