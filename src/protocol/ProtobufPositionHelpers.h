#pragma once
#include <optional>
#include <QtGlobal>
#include "shared/TCoordinate.h"
namespace velmo::protobuf::protocol {
class Coordinate;
class ObjectIdentifier;
class ObjectPosition;
} // namespace velmo::protobuf::protocol
namespace velmo::protocol {

/// The map coordinate (x, y, z) of a protobuf coordinate.
shared::TCoordinate fromProtobufCoordinate(const protobuf::protocol::Coordinate &coordinate);
/// Sets x, y and z, so all three are present afterwards.
void setProtobufCoordinate(protobuf::protocol::Coordinate &coordinate, const shared::TCoordinate &position);

/// The number a client message carries after an object's position: the stack position on the
/// map, the inventory slot, the container slot index, or the object's data for an unknown
/// position; none for anything else.
std::optional<quint32> getObjectPositionIndex(const protobuf::protocol::ObjectPosition &position,
                                              const protobuf::protocol::ObjectIdentifier &identifier);

} // namespace velmo::protocol
