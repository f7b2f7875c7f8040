/*
 * Exercises the VIP list's action handler and action provider without a server. The handler tests
 * pass game actions in and collect, in one list of strings, both the storage's signals and the
 * messages the handler would send, so the order between the two is checked as well. The provider
 * tests go the other way: they ask for the actions offered for the widget, a group or a VIP and
 * compare their type codes in order.
 */
#include <memory>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "creatures/TVipGameActionHandler.h"
#include "creatures/TVipStorage.h"
#include "game/TVipWidgetGameActionProvider.h"
#include "game/TPremiumTimeStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddNewVip.h"
#include "input/actions/TGameActionAddNewVipGroup.h"
#include "input/actions/TGameActionOpenEditVipGroupDialog.h"
#include "input/actions/TGameActionRemoveVip.h"
#include "input/actions/TGameActionRemoveVipGroup.h"
#include "input/actions/TGameActionReportCharacter.h"
#include "creatures/TGameActionRequestVipDataUpdate.h"
#include "input/actions/TGameActionRequestVipGroupUpdate.h"
#include "support/TManualClock.h"

namespace velmo::creatures {
namespace {

using namespace protobuf::protocol;
using TCodes = std::vector<int>;

// Reduces a list of actions to their type codes in the same order, so that one vector comparison
// checks content, order and length together.
TCodes codesOf(const game::TVipWidgetGameActionProvider::TGameActions &actions)
{
    TCodes codes;
    for (const auto &pAction : actions) {
        codes.push_back(pAction->getType());
    }
    return codes;
}

// Turns the one operation set in the message into text. A message with no operation set gets a
// text of its own, so it shows up as a mismatch.
std::string describe(const GameclientMessageBuddyGroup &message)
{
    switch (message.operation_case()) {
    case GameclientMessageBuddyGroup::kAdd:
        return "group add " + message.add().name();
    case GameclientMessageBuddyGroup::kEdit:
        return "group edit " + std::to_string(message.edit().group_id()) + " " + message.edit().name();
    case GameclientMessageBuddyGroup::kRemove:
        return "group remove " + std::to_string(message.remove().group_id());
    default:
        return "group without operation";
    }
}

class TVipGameActionHandlerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The storage is filled before the signals are connected, so these calls leave no entries
        // in the event list and each test starts with it empty.
        m_pStorage->addOrUpdateVip(7, "Mira", "healer", 2, false, EVipState::Online, {1});
        m_pStorage->addOrUpdateVip(9, "Odo", "", 0, true, EVipState::Offline, {});
        m_pStorage->setVipGroups({{3, "Friends", true}, {4, "Guild", false}}, 5);
        // One ordered record of what the storage announces and what the handler sends.
        QObject::connect(m_pStorage.get(), &TVipStorage::vipDataRemoved, m_pStorage.get(),
                         [this](TCharacterID id) { m_Events.push_back("removed " + std::to_string(id)); });
        QObject::connect(m_pStorage.get(), &TVipStorage::vipDataChangedOrAdded, m_pStorage.get(),
                         [this](const TVipData &vip) { m_Events.push_back("changed " + std::to_string(vip.characterId)); });
        QObject::connect(&m_Handler, &TVipGameActionHandler::sendAddBuddy, &m_Handler,
                         [this](const GameclientMessageAddBuddy &message) { m_Events.push_back("add " + message.name()); });
        QObject::connect(&m_Handler, &TVipGameActionHandler::sendRemoveBuddy, &m_Handler,
                         [this](const GameclientMessageRemoveBuddy &message) {
                             m_Events.push_back("remove " + std::to_string(message.creature_id()));
                         });
        QObject::connect(&m_Handler, &TVipGameActionHandler::sendEditBuddy, &m_Handler,
                         [this](const GameclientMessageEditBuddy &message) {
                             m_Events.push_back("edit");
                             // The event text carries no details, so the whole message is copied
                             // for the test to inspect.
                             m_LastEdit = message;
                         });
        QObject::connect(&m_Handler, &TVipGameActionHandler::sendBuddyGroup, &m_Handler,
                         [this](const GameclientMessageBuddyGroup &message) { m_Events.push_back(describe(message)); });
    }

    std::shared_ptr<TVipStorage> m_pStorage = std::make_shared<TVipStorage>();
    TVipGameActionHandler m_Handler{m_pStorage};
    std::vector<std::string> m_Events;
    GameclientMessageEditBuddy m_LastEdit;
};

TEST_F(TVipGameActionHandlerTest, RemovingAVipTakesItFromTheListBeforeTheServerIsAsked)
{
    m_Handler.handleGameAction(std::make_shared<input::TGameActionRemoveVip>("Mira"));

    // The storage's signal comes first and the request second. The action carries only the name,
    // so the handler has to look up id 7 before the entry is gone.
    EXPECT_EQ(m_Events, std::vector<std::string>({"removed 7", "remove 7"}));
    EXPECT_TRUE(m_pStorage->vipById(7).isNull());
}

TEST_F(TVipGameActionHandlerTest, RemovingANameNotOnTheListSendsAndChangesNothing)
{
    // Names are matched with case: "mira" does not find "Mira", so neither a signal nor a message
    // follows.
    m_Handler.handleGameAction(std::make_shared<input::TGameActionRemoveVip>("mira"));

    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(m_pStorage->vipCount(), 2);
}

TEST_F(TVipGameActionHandlerTest, AnEditIsStoredOnceAndSentWithoutNameAndState)
{
    TVipData edited = m_pStorage->vipById(7);
    edited.description = "Ärztin";
    edited.iconId = 4;
    edited.notifyOnLogin = true;
    edited.groupIds = {4, 3};

    m_Handler.handleGameAction(std::make_shared<creatures::TGameActionRequestVipDataUpdate>(edited));

    // A single "changed" means the storage was written once, and that happens before the message
    // goes out.
    EXPECT_EQ(m_Events, std::vector<std::string>({"changed 7", "edit"}));
    EXPECT_EQ(m_pStorage->vipById(7).description, "Ärztin");
    const BuddyInfo &buddy = m_LastEdit.buddy();
    EXPECT_EQ(buddy.creature_id(), 7u);
    EXPECT_EQ(buddy.description(), "Ärztin");
    EXPECT_EQ(buddy.icon_id(), 4u);
    EXPECT_TRUE(buddy.notify_login());
    // Comparing as vectors checks the order too: 4 before 3, as edited, not sorted.
    EXPECT_EQ(std::vector<quint32>(buddy.group_ids().begin(), buddy.group_ids().end()), std::vector<quint32>({4, 3}));
    // Name and state are left unset rather than sent empty, which the has_ checks can tell apart.
    EXPECT_FALSE(buddy.has_name());
    EXPECT_FALSE(buddy.has_status());
}

struct TSendCase
{
    const char *m_Description;
    std::shared_ptr<input::IGameAction> m_pAction;
    std::vector<std::string> m_Events;
};

TEST_F(TVipGameActionHandlerTest, AddsAndGroupRequestsReachTheServerWithoutTouchingTheList)
{
    // A group name is turned into its id, so "Friends" gives 3. A name without a group still sends
    // a request, with id 0. An action type the handler does not serve, and a null pointer, are
    // ignored without an event.
    const std::vector<TSendCase> cases = {
        {"add a VIP", std::make_shared<input::TGameActionAddNewVip>("Zed"), {"add Zed"}},
        {"add a group", std::make_shared<input::TGameActionAddNewVipGroup>("Team"), {"group add Team"}},
        {"remove a group by name", std::make_shared<input::TGameActionRemoveVipGroup>("Friends"),
         {"group remove 3"}},
        {"remove an unknown group", std::make_shared<input::TGameActionRemoveVipGroup>("Nobody"),
         {"group remove 0"}},
        {"rename a group", std::make_shared<input::TGameActionRequestVipGroupUpdate>(3, "Pals", true),
         {"group edit 3 Pals"}},
        {"another code", std::make_shared<input::TGameActionOpenEditVipGroupDialog>("Friends"), {}},
        {"no action", nullptr, {}},
    };
    for (const TSendCase &testCase : cases) {
        m_Events.clear();
        m_Handler.handleGameAction(testCase.m_pAction);
        EXPECT_EQ(m_Events, testCase.m_Events) << testCase.m_Description;
        EXPECT_EQ(m_pStorage->vipCount(), 2) << testCase.m_Description;
        // Still two groups even after the row that removes "Friends": group requests leave the
        // storage alone, unlike removing a VIP, which deletes the entry at once.
        EXPECT_EQ(m_pStorage->allVipGroups().size(), 2u) << testCase.m_Description;
    }
}

class TVipWidgetGameActionProviderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pStorage->addOrUpdateVip(7, "Mira", "", 0, false, EVipState::Online, {});
        m_pStorage->addOrUpdateVip(9, "Odo", "", 0, false, EVipState::Offline, {});
        // One VIP per state, so that the messaging test can show that Other is treated like
        // Offline.
        m_pStorage->addOrUpdateVip(11, "Pia", "", 0, false, EVipState::Other, {});
        m_pStorage->setVipGroups({{3, "Friends", true}, {4, "Guild", false}}, 5);
        m_Provider.setPremiumTimeStorage(m_pPremium);
    }

    std::shared_ptr<TVipStorage> m_pStorage = std::make_shared<TVipStorage>();
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremium =
        std::make_shared<game::TPremiumTimeStorage>(std::make_shared<testsupport::TManualClock>());
    game::TVipWidgetGameActionProvider m_Provider{m_pStorage};
};

TEST_F(TVipWidgetGameActionProviderTest, WidgetActionsEndWithTheEntriesTheFlagsChoose)
{
    struct TCase
    {
        bool m_Display;
        bool m_Groups;
        TCodes m_Codes;
    };
    // The first flag swaps 114 for 115 and the second swaps 117 for 116, independently of each
    // other; the first five codes are the same in all rows.
    for (const TCase &testCase : std::vector<TCase>{{false, false, {2, 101, 111, 112, 113, 114, 117}},
                                                    {true, true, {2, 101, 111, 112, 113, 115, 116}},
                                                    {true, false, {2, 101, 111, 112, 113, 115, 117}}}) {
        EXPECT_EQ(codesOf(m_Provider.actionsForWidget(testCase.m_Display, testCase.m_Groups)), testCase.m_Codes)
            << testCase.m_Display << testCase.m_Groups;
    }
}

TEST_F(TVipWidgetGameActionProviderTest, GroupActionsFollowPremiumAndTheGroupsFlag)
{
    struct TCase
    {
        const char *m_Description;
        bool m_Premium;
        QString m_Group;
        TCodes m_Codes;
    };
    const std::vector<TCase> cases = {
        {"free account, editable group", false, "Friends", {108, 109}},
        {"premium, editable group", true, "Friends", {106, 108, 109}},
        {"premium, fixed group", true, "Guild", {106}},
        {"premium, unknown group", true, "Nobody", {106}},
        {"premium, no group", true, "", {106}},
    };
    for (const TCase &testCase : cases) {
        // Set again for each row, since the provider keeps the premium storage it got in SetUp.
        // Code 106 depends on premium alone, while 108 and 109 need an editable group; "Guild", an
        // unknown name and an empty name all lack them.
        m_pPremium->updatePremiumTime(testCase.m_Premium, 0);
        EXPECT_EQ(codesOf(m_Provider.actionsForGroup(testCase.m_Group)), testCase.m_Codes) << testCase.m_Description;
    }
}

TEST_F(TVipWidgetGameActionProviderTest, WithoutAPremiumStorageNoGroupCanBeAdded)
{
    // Built without a premium storage, so the pointer stays null and the result equals that of a
    // free account: 106 is missing.
    game::TVipWidgetGameActionProvider provider(m_pStorage);

    EXPECT_EQ(codesOf(provider.actionsForGroup("Friends")), TCodes({108, 109}));
    EXPECT_EQ(provider.premiumTimeStorage(), nullptr);
    EXPECT_EQ(m_Provider.premiumTimeStorage(), m_pPremium);
}

TEST_F(TVipWidgetGameActionProviderTest, OnlyAnOnlineVipCanBeMessaged)
{
    struct TCase
    {
        QString m_Name;
        TCodes m_Codes;
    };
    const TCodes widget = {2, 101, 111, 112, 113, 114, 117};
    // Puts the codes of a row behind the widget codes, which open each VIP's list too. Both flags
    // passed below are false, hence the same seven codes as in the first widget row.
    const auto with = [&widget](TCodes tail) {
        TCodes codes = widget;
        codes.insert(codes.end(), tail.begin(), tail.end());
        return codes;
    };
    // Code 36 appears for "Mira" alone, the only one online. "Stranger" is not on the list and
    // gets the same entries as an offline VIP. With an empty name just the group codes 108 and 109
    // follow.
    const std::vector<TCase> cases = {
        {"Mira", with({108, 109, 46, 103, 104, 36, 128})},
        {"Odo", with({108, 109, 46, 103, 104, 128})},
        {"Pia", with({108, 109, 46, 103, 104, 128})},
        {"Stranger", with({108, 109, 46, 103, 104, 128})},
        {"", with({108, 109})},
    };
    for (const TCase &testCase : cases) {
        const auto actions = m_Provider.actionsForVip(testCase.m_Name, "Friends", false, false);
        EXPECT_EQ(codesOf(actions), testCase.m_Codes) << testCase.m_Name.toStdString();
        // Without a name there is no report action at the end; for the others it is the last one,
        // code 128, and must carry the name asked for.
        if (!testCase.m_Name.isEmpty()) {
            const auto pReport = std::dynamic_pointer_cast<input::TGameActionReportCharacter>(actions.back());
            ASSERT_TRUE(pReport);
            EXPECT_EQ(pReport->getCharacterName(), testCase.m_Name);
        }
    }
}

} // namespace
} // namespace velmo::creatures
