/*
 * Converts map coordinates component by component between the protobuf message, filled with
 * unsigned numbers, and the signed TWorldMapCoordinate.
 */
#include "ProtobufCoordinates.h"
#include "velmoprotobuf/messages-common.pb.h"

namespace velmo::protocol {

TWorldMapCoordinate fromProtobufCoordinate(const protobuf::protocol::Coordinate &coordinate)
{
    return TWorldMapCoordinate(static_cast<qint32>(coordinate.x()), static_cast<qint32>(coordinate.y()),
                               static_cast<qint32>(coordinate.z()));
}

void setProtobufCoordinate(protobuf::protocol::Coordinate &coordinate, const TWorldMapCoordinate &position)
{
    // A negative component wraps, -1 becoming 4294967295, and fromProtobufCoordinate turns it back
    // into -1.
    coordinate.set_x(static_cast<quint32>(position.getX()));
    coordinate.set_y(static_cast<quint32>(position.getY()));
    coordinate.set_z(static_cast<quint32>(position.getZ()));
}

} // namespace velmo::protocol
