/*
 * Converts coordinates between protobuf and shared::TCoordinate, and picks from an object position
 * the one number that goes with its kind.
 */
#include "ProtobufPositionHelpers.h"
#include "velmoprotobuf/messages-common.pb.h"

namespace velmo::protocol {

using namespace protobuf::protocol;

shared::TCoordinate fromProtobufCoordinate(const Coordinate &coordinate)
{
    return shared::TCoordinate(static_cast<qint32>(coordinate.x()), static_cast<qint32>(coordinate.y()),
                               static_cast<qint32>(coordinate.z()));
}

void setProtobufCoordinate(Coordinate &coordinate, const shared::TCoordinate &position)
{
    coordinate.set_x(static_cast<quint32>(position.getX()));
    coordinate.set_y(static_cast<quint32>(position.getY()));
    coordinate.set_z(static_cast<quint32>(position.getZ()));
}

std::optional<quint32> getObjectPositionIndex(const ObjectPosition &position, const ObjectIdentifier &identifier)
{
    switch (position.position_case()) {
    case ObjectPosition::kWorldmapObjectPosition:
        return position.worldmap_object_position().stack_position();
    case ObjectPosition::kInventoryObjectPosition:
        return static_cast<quint32>(position.inventory_object_position().inventory_slot());
    case ObjectPosition::kContainerObjectPosition:
        // The slot is one of several alternatives. Without this test, slot_index() would yield its
        // default 0 for another alternative, which looks like a real slot.
        if (position.container_object_position().slot_case() == ContainerObjectPosition::kSlotIndex) {
            return position.container_object_position().slot_index();
        }
        return std::nullopt;
    case ObjectPosition::kUnknownPosition:
        // Both conditions are needed: the flag must be true, not merely present, and missing data
        // gives no number instead of 0.
        if (position.unknown_position() && identifier.has_data()) {
            return identifier.data();
        }
        return std::nullopt;
    case ObjectPosition::POSITION_NOT_SET:
        break;
    }
    // Reached when no position is set, or for a case value not listed above.
    return std::nullopt;
}

} // namespace velmo::protocol
