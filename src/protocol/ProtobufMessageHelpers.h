#pragma once
#include <string>
#include <QStringList>
#include <QtGlobal>
#include <google/protobuf/repeated_ptr_field.h>
namespace google::protobuf {
class MessageLite;
}
namespace velmo::protobuf::protocol {
class ChatChannelParticipants;
} // namespace velmo::protobuf::protocol
namespace velmo::protocol {

/// Each entry read as UTF-8.
QStringList repeatedStringToQStringList(const google::protobuf::RepeatedPtrField<std::string> &strings);
QStringList convertChannelParticipantsToQStringList(const protobuf::protocol::ChatChannelParticipants &participants);
QStringList convertChannelInviteesToQStringList(const protobuf::protocol::ChatChannelParticipants &participants);

/// True when both serialise to the same bytes.
bool serializedMessagesEqual(const google::protobuf::MessageLite &first, const google::protobuf::MessageLite &second);

} // namespace velmo::protocol
