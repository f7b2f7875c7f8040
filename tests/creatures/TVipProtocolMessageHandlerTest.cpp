/*
 * Builds the server's buddy messages by hand, passes them to the handler and reads the result back
 * from the storage. It covers three paths: a full entry, a status change for an existing entry,
 * and the list of groups. Some ids are wider than the stored fields to show what is kept of them.
 */
#include <memory>
#include <stdexcept>
#include <gtest/gtest.h>
#include "velmoprotobuf/server-messages.pb.h"
#include "creatures/TVipProtocolMessageHandler.h"
#include "creatures/TVipStorage.h"

namespace velmo::creatures {
namespace {

namespace proto = protobuf::protocol;

class TVipProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Status is a plain int so that tests can pass values the handler refuses. The second group
    // id, 0x103, does not fit a byte and is stored as 3.
    static proto::GameserverMessageBuddyData buddyData(quint32 id, int status, quint32 iconId)
    {
        proto::GameserverMessageBuddyData message;
        proto::BuddyInfo *pBuddy = message.mutable_buddy();
        pBuddy->set_creature_id(id);
        pBuddy->set_name("M\xc3\xa4ra");
        pBuddy->set_description("from the guild");
        pBuddy->set_icon_id(iconId);
        pBuddy->set_notify_login(true);
        pBuddy->set_status(static_cast<proto::EBuddyStatus>(status));
        pBuddy->add_group_ids(2);
        pBuddy->add_group_ids(0x103);
        return message;
    }

    std::shared_ptr<TVipStorage> m_pStorage = std::make_shared<TVipStorage>();
    TVipProtocolMessageHandler m_Handler{m_pStorage};
};

TEST_F(TVipProtocolMessageHandlerTest, AnEntryIsStoredAsSentWithItsIconAndGroupsCutToTheirRange)
{
    // An icon id is cut to its low byte first and checked against the range afterwards: 0x105
    // becomes 5 and is kept, while 11 is too large and becomes 0.
    m_Handler.handleBuddyData(buddyData(42, 1, 0x105));
    m_Handler.handleBuddyData(buddyData(43, 0, 11));

    const TVipData vip = m_pStorage->vipById(42);
    EXPECT_EQ(vip.name, QString::fromUtf8("M\xc3\xa4ra"));
    EXPECT_EQ(vip.description, "from the guild");
    EXPECT_EQ(vip.iconId, 5);
    EXPECT_TRUE(vip.notifyOnLogin);
    EXPECT_EQ(vip.state, EVipState::Online);
    EXPECT_EQ(vip.groupIds, std::vector<quint8>({2, 3}));
    EXPECT_EQ(m_pStorage->vipById(43).iconId, 0);
}

TEST_F(TVipProtocolMessageHandlerTest, AStatusOutsideTheRangeIsRejectedBeforeAnythingChanges)
{
    m_Handler.handleBuddyData(buddyData(42, 0, 1));
    EXPECT_THROW(m_Handler.handleBuddyData(buddyData(42, 3, 7)), std::runtime_error);
    // Still icon 1, not 7: the status is converted before the entry is written.
    EXPECT_EQ(m_pStorage->vipById(42).iconId, 1);

    proto::GameserverMessageBuddyStatusChange change;
    change.mutable_buddy()->set_creature_id(42);
    change.mutable_buddy()->set_status(static_cast<proto::EBuddyStatus>(9));
    // Written out instead of using EXPECT_THROW because the error text, with its number, is
    // checked too.
    try {
        m_Handler.handleBuddyStatusChange(change);
        FAIL() << "no error";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "EBuddyStatus 9 couldn't be converted");
    }
    change.mutable_buddy()->set_status(proto::EBuddyStatus_2);
    m_Handler.handleBuddyStatusChange(change);
    EXPECT_EQ(m_pStorage->vipById(42).state, EVipState::Other);
}

TEST_F(TVipProtocolMessageHandlerTest, GroupsKeepTheirMessageOrderAndTheCountValue)
{
    proto::GameserverMessageBuddyGroupData message;
    for (const auto &[id, name, userDefined] :
         {std::tuple<quint32, const char *, bool>{3, "Friends", true}, {0x101, "Enemies", false}}) {
        proto::BuddyGroupInfo *pGroup = message.add_groups();
        pGroup->set_group_id(id);
        pGroup->set_name(name);
        pGroup->set_user_defined(userDefined);
    }
    message.set_value(5);

    m_Handler.handleBuddyGroupData(message);

    const std::vector<TVipGroupData> groups = m_pStorage->allVipGroups();
    ASSERT_EQ(groups.size(), 2u);
    // Sent second with id 0x101, yet listed first: the id is cut to 1, and the list comes back in
    // order of id, not of arrival.
    EXPECT_EQ(groups[0].groupId, 1);
    EXPECT_EQ(groups[0].groupName, "Enemies");
    EXPECT_FALSE(groups[0].isEditable);
    EXPECT_EQ(groups[1].groupName, "Friends");
    EXPECT_TRUE(groups[1].isEditable);
    // The message's own value is stored as it is; it is not the number of groups, which is 2 here.
    EXPECT_EQ(m_pStorage->vipGroupCountValue(), 5);
}

} // namespace
} // namespace velmo::creatures
