/*
 * Checks the VIP list's storage directly, without a handler: what it keeps, how entries are found
 * and which signals it sends. The fixture writes game actions and state changes into one text
 * list, since their order matters; other signals are counted with spies in the tests that need
 * them. Entries and groups are both keyed by id, which decides what a repeated call overwrites and
 * the order in which they are listed.
 */
#include <memory>
#include <vector>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "velmoshared/ClientColors.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "creatures/TVipStorage.h"

namespace velmo::creatures {
namespace {

class TVipStorageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // One ordered record of the storage's announcements, so the test sees their order.
        QObject::connect(&m_Storage, &TVipStorage::publishGameAction, &m_Storage,
                         [this](std::shared_ptr<input::IGameAction> pAction) {
                             m_Events.push_back("action " + std::to_string(pAction->getType()));
                             // Kept beside the text so that a test can cast the action and read
                             // its contents.
                             m_Actions.push_back(pAction);
                         });
        QObject::connect(&m_Storage, &TVipStorage::vipStateChanged, &m_Storage,
                         [this](TCharacterID id, EVipState state) {
                             m_Events.push_back("state " + std::to_string(id) + " "
                                                + std::to_string(static_cast<int>(state)));
                         });
    }

    TVipStorage m_Storage;
    std::vector<std::string> m_Events;
    std::vector<std::shared_ptr<input::IGameAction>> m_Actions;
};

TEST_F(TVipStorageTest, ALoginOfANotifyingVipIsAnnouncedBeforeTheStateChanges)
{
    m_Storage.addOrUpdateVip(5, "Mira", "", 0, true, EVipState::Offline, {});

    m_Storage.setVipState(5, EVipState::Online);

    // Adding the VIP as offline left no event. The login then publishes the status line (83) and
    // the text message (132), and only afterwards the state change, where 1 is Online.
    EXPECT_EQ(m_Events, std::vector<std::string>({"action 83", "action 132", "state 5 1"}));
    const auto pStatusLine = std::dynamic_pointer_cast<input::TGameActionSetStatusLine>(m_Actions.at(0));
    const auto pMessage = std::dynamic_pointer_cast<input::TGameActionAddTextMessage>(m_Actions.at(1));
    ASSERT_TRUE(pStatusLine && pMessage);
    // Building the expected text through qtTrId keeps the check independent of the loaded
    // translation.
    EXPECT_EQ(pStatusLine->getText(), qtTrId("speech_volume_vip_has_logged_in").arg("Mira"));
    EXPECT_EQ(pMessage->getText(), pStatusLine->getText());
    EXPECT_EQ(pMessage->getColor(), shared::colors::DefaultText);
    EXPECT_EQ(pStatusLine->getColor(), shared::colors::DefaultText);
    EXPECT_EQ(m_Storage.vipById(5).state, EVipState::Online);
}

struct TStateCase
{
    const char *m_Description;
    bool m_Notify;
    EVipState m_From;
    EVipState m_To;
};

TEST_F(TVipStorageTest, OnlyAStepFromOfflineToOnlineWithNotificationIsAnnounced)
{
    const std::vector<TStateCase> cases{
        {"from the other state", true, EVipState::Other, EVipState::Online},
        {"notification off", false, EVipState::Offline, EVipState::Online},
        {"logging out", true, EVipState::Online, EVipState::Offline},
        {"staying online", true, EVipState::Online, EVipState::Online},
    };
    for (const TStateCase &row : cases) {
        SCOPED_TRACE(row.m_Description);
        m_Events.clear();
        // Writes over the entry of the previous row to set the starting state. Adding or updating
        // sends no vipStateChanged, so the one event expected below comes from setVipState.
        m_Storage.addOrUpdateVip(5, "Mira", "", 0, row.m_Notify, row.m_From, {});
        m_Storage.setVipState(5, row.m_To);
        // The state signal is sent even when the state stays the same, as in the last row.
        EXPECT_EQ(m_Events, std::vector<std::string>({"state 5 " + std::to_string(static_cast<int>(row.m_To))}));
    }
    m_Events.clear();
    // An unknown id is passed over without a signal.
    m_Storage.setVipState(99, EVipState::Online);
    EXPECT_TRUE(m_Events.empty());
}

TEST_F(TVipStorageTest, LookupsFindTheSmallestIdAndReturnTheEmptyRecordOtherwise)
{
    QSignalSpy added(&m_Storage, &TVipStorage::vipDataChangedOrAdded);
    m_Storage.addOrUpdateVip(30, "Mira", "late", 12, false, EVipState::Online, {1, 2});
    // Added later but with the smaller id, so a search in insertion order would return 30 instead
    // of 4.
    m_Storage.addOrUpdateVip(4, "Mira", "early", 10, false, EVipState::Offline, {});

    EXPECT_EQ(added.count(), 2);
    EXPECT_EQ(m_Storage.vipCount(), 2);
    EXPECT_EQ(m_Storage.vipByName("Mira").characterId, 4u);
    EXPECT_TRUE(m_Storage.vipByName("mira").isNull());
    // 12 is beyond the accepted icon range and is stored as 0; 10 is still accepted.
    EXPECT_EQ(m_Storage.vipById(30).iconId, 0);
    EXPECT_EQ(m_Storage.vipById(4).iconId, 10);
    EXPECT_EQ(m_Storage.vipById(30).groupIds, std::vector<quint8>({1, 2}));
    EXPECT_TRUE(m_Storage.vipById(31).isNull());
    ASSERT_EQ(m_Storage.allVips().size(), 2u);
    EXPECT_EQ(m_Storage.allVips().front().characterId, 4u);
}

TEST_F(TVipStorageTest, RemovingAnnouncesOnlyWhatExisted)
{
    QSignalSpy removed(&m_Storage, &TVipStorage::vipDataRemoved);
    m_Storage.addOrUpdateVip(4, "Mira", "", 0, false, EVipState::Offline, {});

    // Id 5 was never added and 4 is already gone at the third call, so only the second call sends
    // the signal.
    m_Storage.removeVip(5);
    m_Storage.removeVip(4);
    m_Storage.removeVip(4);

    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.at(0).at(0).value<TCharacterID>(), 4u);
    EXPECT_EQ(m_Storage.vipCount(), 0);
}

TEST_F(TVipStorageTest, SettingGroupsReplacesThemAllEachTime)
{
    QSignalSpy changed(&m_Storage, &TVipStorage::vipGroupDataChanged);
    m_Storage.setVipGroups({{3, "Friends", true}, {1, "Enemies", false}}, 5);
    // Drops both groups of the first call. The two new ones share id 2, so the later replaces the
    // earlier and one group is left.
    m_Storage.setVipGroups({{2, "Guild", false}, {2, "Guild again", true}}, 4);

    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(m_Storage.vipGroupCountValue(), 4);
    const std::vector<TVipGroupData> groups = m_Storage.allVipGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front().groupName, "Guild again");
    EXPECT_TRUE(groups.front().isEditable);
    EXPECT_EQ(m_Storage.vipGroupByName("Guild again").groupId, 2);

    // No group of that name: id 255, so that it is told apart from a group with id 0.
    m_Storage.setVipGroups({{0, "Family", true}}, 4);
    EXPECT_EQ(m_Storage.vipGroupByName("Family").groupId, 0);
    const TVipGroupData missing = m_Storage.vipGroupByName("Friends");
    // The cast makes the comparison hold for a signed byte as well, where the same bits read as
    // -1.
    EXPECT_EQ(static_cast<quint8>(missing.groupId), 255);
    EXPECT_TRUE(missing.groupName.isEmpty());
    EXPECT_FALSE(missing.isEditable);
}

} // namespace
} // namespace velmo::creatures
