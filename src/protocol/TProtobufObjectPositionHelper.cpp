#include "TProtobufObjectPositionHelper.h"
#include "protocol/ProtobufCoordinates.h"
#include "velmoprotobuf/messages-common.pb.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

constexpr qint32 NotOnTheMap = 65535;
constexpr quint32 ContainerIdOffset = 64;

qint32 containerSlot(const proto::ContainerObjectPosition &container)
{
    if (container.has_special_slot_254() && container.special_slot_254()) {
        return 254;
    }
    if (container.has_special_slot_255() && container.special_slot_255()) {
        return 255;
    }
    if (container.has_slot_index()) {
        return static_cast<qint32>(container.slot_index());
    }
    return 0;
}

} // namespace

TWorldMapCoordinate TProtobufObjectPositionHelper::toWorldMapCoordinate(const proto::ObjectPosition &position) const
{
    switch (position.position_case()) {
    case proto::ObjectPosition::kWorldmapObjectPosition:
        return fromProtobufCoordinate(position.worldmap_object_position().position());
    case proto::ObjectPosition::kInventoryObjectPosition:
        return TWorldMapCoordinate(NotOnTheMap, position.inventory_object_position().inventory_slot(), 0);
    case proto::ObjectPosition::kContainerObjectPosition: {
        const proto::ContainerObjectPosition &container = position.container_object_position();
        return TWorldMapCoordinate(NotOnTheMap, static_cast<qint32>(container.container_id() + ContainerIdOffset),
                                   containerSlot(container));
    }
    case proto::ObjectPosition::kUnknownPosition:
        if (position.unknown_position()) {
            return TWorldMapCoordinate(NotOnTheMap, 0, 0);
        }
        break;
    case proto::ObjectPosition::POSITION_NOT_SET:
        break;
    }
    return TWorldMapCoordinate(0, 0, 0);
}

} // namespace velmo::protocol
