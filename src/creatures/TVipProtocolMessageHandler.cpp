/*
 * Translates the server's buddy messages into calls on the shared VIP storage. Each slot converts
 * the protobuf fields to the client's types, UTF-8 strings to QString and integers to narrower
 * ones, and ends in one storage call. The storage announces the change; nothing is emitted or
 * remembered here.
 */
#include "TVipProtocolMessageHandler.h"
#include <vector>
#include "velmoprotobuf/server-messages.pb.h"
#include "protocol/ProtocolEnumConverters.h"
#include "creatures/TVipStorage.h"

namespace velmo::creatures {

TVipProtocolMessageHandler::TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pVipStorage)
    : m_pVipStorage(std::move(pVipStorage))
{
}

void TVipProtocolMessageHandler::handleBuddyData(const protobuf::protocol::GameserverMessageBuddyData &Message)
{
    const protobuf::protocol::BuddyInfo &buddy = Message.buddy();
    const EVipState state = protocol::convertBuddyStatusFromProtobuf(buddy.status());
    std::vector<quint8> groupIds;
    groupIds.reserve(static_cast<size_t>(buddy.group_ids_size()));
    for (const quint32 groupId : buddy.group_ids()) {
        groupIds.push_back(static_cast<quint8>(groupId));
    }
    // This path replaces the whole entry, so a group missing from the message is gone from the VIP
    // too. It raises no login notice, even when the status turns to online.
    m_pVipStorage->addOrUpdateVip(buddy.creature_id(), QString::fromStdString(buddy.name()),
                                  QString::fromStdString(buddy.description()), static_cast<quint8>(buddy.icon_id()),
                                  buddy.notify_login(), state, groupIds);
}

void TVipProtocolMessageHandler::handleBuddyStatusChange(
    const protobuf::protocol::GameserverMessageBuddyStatusChange &Message)
{
    const protobuf::protocol::BuddyInfo &buddy = Message.buddy();
    // Only the id and the status of the record are read. Going through setVipState is what lets a
    // login be announced.
    m_pVipStorage->setVipState(buddy.creature_id(), protocol::convertBuddyStatusFromProtobuf(buddy.status()));
}

void TVipProtocolMessageHandler::handleBuddyGroupData(const protobuf::protocol::GameserverMessageBuddyGroupData &Message)
{
    std::vector<TVipGroupData> groups;
    groups.reserve(static_cast<size_t>(Message.groups_size()));
    for (const protobuf::protocol::BuddyGroupInfo &group : Message.groups()) {
        groups.push_back(TVipGroupData{static_cast<qint8>(group.group_id()), QString::fromStdString(group.name()),
                                       group.user_defined()});
    }
    // The list replaces the stored one, so a message without groups leaves none.
    m_pVipStorage->setVipGroups(groups, static_cast<int>(Message.value()));
}

} // namespace velmo::creatures
