#include "ProtobufMessageHelpers.h"
#include "velmoprotobuf/messages-common.pb.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;

QStringList repeatedStringToQStringList(const google::protobuf::RepeatedPtrField<std::string> &strings)
{
    QStringList list;
    list.reserve(strings.size());
    for (const std::string &text : strings) {
        list.append(QString::fromStdString(text));
    }
    return list;
}

QStringList convertChannelParticipantsToQStringList(const proto::ChatChannelParticipants &participants)
{
    return repeatedStringToQStringList(participants.participants());
}

QStringList convertChannelInviteesToQStringList(const proto::ChatChannelParticipants &participants)
{
    return repeatedStringToQStringList(participants.invitees());
}

bool serializedMessagesEqual(const google::protobuf::MessageLite &first, const google::protobuf::MessageLite &second)
{
    return first.SerializeAsString() == second.SerializeAsString();
}

std::optional<quint32> getObjectPositionIndex(const proto::ObjectPosition &position,
                                              const proto::ObjectIdentifier &identifier)
{
    switch (position.position_case()) {
    case proto::ObjectPosition::kWorldmapObjectPosition:
        return position.worldmap_object_position().stack_position();
    case proto::ObjectPosition::kInventoryObjectPosition:
        return static_cast<quint32>(position.inventory_object_position().inventory_slot());
    case proto::ObjectPosition::kContainerObjectPosition:
        if (position.container_object_position().slot_case() == proto::ContainerObjectPosition::kSlotIndex) {
            return position.container_object_position().slot_index();
        }
        return std::nullopt;
    case proto::ObjectPosition::kUnknownPosition:
        if (position.unknown_position() && identifier.has_data()) {
            return identifier.data();
        }
        return std::nullopt;
    case proto::ObjectPosition::POSITION_NOT_SET:
        break;
    }
    return std::nullopt;
}

} // namespace velmo::protocol
