/*
 * Converts a protocol coordinate into a map coordinate by way of shared::TCoordinate, leaving the
 * reading of the message to the protocol helper.
 */
#include "ProtobufWorldMapCoordinate.h"
#include "protocol/ProtobufPositionHelpers.h"

namespace velmo::worldmap {

TWorldMapCoordinate fromProtobufCoordinate(const protobuf::protocol::Coordinate &Coordinate)
{
    const shared::TCoordinate position = protocol::fromProtobufCoordinate(Coordinate);
    return {position.getX(), position.getY(), position.getZ()};
}

} // namespace velmo::worldmap
