#pragma once
#include <optional>
#include <string>
#include <QStringList>
#include <QtGlobal>
#include <google/protobuf/repeated_ptr_field.h>
namespace google::protobuf {
class MessageLite;
}
namespace velmo::protobuf::protocol {
class ChatChannelParticipants;
class ObjectIdentifier;
class ObjectPosition;
} // namespace velmo::protobuf::protocol
namespace velmo::protocol {

/// Each entry read as UTF-8.
QStringList repeatedStringToQStringList(const google::protobuf::RepeatedPtrField<std::string> &strings);
QStringList convertChannelParticipantsToQStringList(const protobuf::protocol::ChatChannelParticipants &participants);
QStringList convertChannelInviteesToQStringList(const protobuf::protocol::ChatChannelParticipants &participants);

/// True when both serialise to the same bytes.
bool serializedMessagesEqual(const google::protobuf::MessageLite &first, const google::protobuf::MessageLite &second);

/// The small number that a client message writes after a position: the stack position on the
/// map, the inventory slot, the slot index in a container (when given), or, for an unknown
/// position, the object's data (when given).
std::optional<quint32> getObjectPositionIndex(const protobuf::protocol::ObjectPosition &position,
                                              const protobuf::protocol::ObjectIdentifier &identifier);

} // namespace velmo::protocol
