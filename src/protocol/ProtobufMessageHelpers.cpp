/*
 * Small helpers around protobuf messages: string lists are copied into Qt lists, and two messages
 * can be compared by their bytes.
 */
#include "ProtobufMessageHelpers.h"
#include "velmoprotobuf/messages-common.pb.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;

QStringList repeatedStringToQStringList(const google::protobuf::RepeatedPtrField<std::string> &strings)
{
    QStringList list;
    // The size is known, so the list needn't grow while filling; order and duplicates are kept.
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
    // Message types aren't compared: two different types that both serialise to nothing count as
    // equal.
    return first.SerializeAsString() == second.SerializeAsString();
}

} // namespace velmo::protocol
