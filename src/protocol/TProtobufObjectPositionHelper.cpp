/*
 * Flattens the variants of an object position into one x, y, z coordinate. The switch picks the
 * variant that is set, and containerSlotOf settles the z value for containers. Nothing is stored,
 * so equal input gives equal output.
 */
#include "TProtobufObjectPositionHelper.h"
#include "velmoprotobuf/messages-common.pb.h"
#include "protocol/ProtobufPositionHelpers.h"

namespace velmo::protocol {
namespace {

constexpr qint32 OffMapX = 65535;
constexpr qint32 ContainerIdOffset = 64;
constexpr qint32 SpecialSlot254 = 254;
constexpr qint32 SpecialSlot255 = 255;

// The order of the tests is the precedence: the 254 flag beats the 255 flag, and both beat
// slot_index. A flag that is present but false counts as absent. With nothing set the result is 0,
// the same as for slot index 0.
qint32 containerSlotOf(const protobuf::protocol::ContainerObjectPosition &container)
{
    if (container.has_special_slot_254() && container.special_slot_254()) {
        return SpecialSlot254;
    }
    if (container.has_special_slot_255() && container.special_slot_255()) {
        return SpecialSlot255;
    }
    if (container.has_slot_index()) {
        return static_cast<qint32>(container.slot_index());
    }
    return 0;
}

} // namespace

shared::TCoordinate
TProtobufObjectPositionHelper::toWorldMapCoordinate(const protobuf::protocol::ObjectPosition &position) const
{
    using protobuf::protocol::ObjectPosition;
    switch (position.position_case()) {
    case ObjectPosition::kWorldmapObjectPosition:
        return fromProtobufCoordinate(position.worldmap_object_position().position());
    case ObjectPosition::kInventoryObjectPosition:
        return {OffMapX, static_cast<qint32>(position.inventory_object_position().inventory_slot()), 0};
    case ObjectPosition::kContainerObjectPosition: {
        // Container 3 with slot index 5 gives 65535, 67, 5.
        const auto &container = position.container_object_position();
        // Added unsigned: an id near the top of the range must wrap, not overflow.
        return {OffMapX, static_cast<qint32>(container.container_id() + static_cast<quint32>(ContainerIdOffset)),
                containerSlotOf(container)};
    }
    case ObjectPosition::kUnknownPosition:
        // Only a true flag marks the position as off the map; false ends in the same default
        // coordinate as an unset position.
        if (position.unknown_position()) {
            return {OffMapX, 0, 0};
        }
        break;
    case ObjectPosition::POSITION_NOT_SET:
        break;
    }
    return {};
}

} // namespace velmo::protocol
