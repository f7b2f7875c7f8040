/*
 * Checks a hotkey action table that maps names to shared action objects. Each row of a static case
 * table becomes one parameterized test, which looks the name up and compares the action's numeric
 * type, dynamic class and constructor parameter with the row. Further tests on the same fixture
 * cover the name list, names that yield no action, and the channel object behind each chat channel
 * entry. The fixture builds the channels first and hands them to the table, so tests can compare
 * pointers. The row count is tied to the table's size, so a new named action needs a row as well.
 */
#include <functional>
#include <typeinfo>
#include <gtest/gtest.h>
#include "chat/THelpChannelIdentifier.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TLootChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAttackNextTarget.h"
#include "input/actions/TGameActionAttackPreviousTarget.h"
#include "input/actions/TGameActionChangeCharacter.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionClearOldestMessageFromMapwindow.h"
#include "input/actions/TGameActionCloseCurrentChatChannel.h"
#include "input/actions/TGameActionDisplayNextChatChannelTab.h"
#include "input/actions/TGameActionDisplayPreviousChatChannelTab.h"
#include "input/actions/TGameActionGetChatChannelList.h"
#include "input/actions/TGameActionOpenOptionDialog.h"
#include "input/actions/TGameActionQuitGame.h"
#include "input/actions/TGameActionRequestCopySelectedTextToClipboard.h"
#include "input/actions/TGameActionRequestOutfitsFromServer.h"
#include "input/actions/TGameActionSelectAllText.h"
#include "input/actions/TGameActionSetCombatMode.h"
#include "input/actions/TGameActionSetPvPMode.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionSwitchChatMode.h"
#include "input/actions/TGameActionToggleCreatureHudsVisible.h"
#include "input/actions/TGameActionToggleMounted.h"
#include "input/actions/TGameActionToggleServerLogSubscriptionInCurrentChatChannel.h"
#include "input/actions/TGameActionToggleWidget.h"
#include "input/THotkeyActionTable.h"

using namespace velmo;
using namespace velmo::input;

namespace {

using TIdentifier = std::shared_ptr<chat::TChatChannelIdentifierBase>;

// Must stay outside the parameters listed in the cases, which run from 0 to 5; otherwise an action
// without a parameter could pass for one that has it.
constexpr int NoContent = -100;

// The parameter an entry was built with, whatever its class.
int contentOf(const std::shared_ptr<IGameAction> &action)
{
    // The casts probe one class after another and the first match answers. EXPECT is used because
    // the function returns a value: a fatal ASSERT expands to a plain return and would not compile
    // here.
    if (auto widget = std::dynamic_pointer_cast<TGameActionToggleWidget>(action)) {
        EXPECT_EQ(widget->getTargetSidebar(), -1);
        return widget->getWidgetType();
    }
    if (auto page = std::dynamic_pointer_cast<TGameActionOpenOptionDialog>(action)) {
        return page->getPage();
    }
    if (auto combat = std::dynamic_pointer_cast<TGameActionSetCombatMode>(action)) {
        return combat->getCombatMode();
    }
    if (auto pvp = std::dynamic_pointer_cast<TGameActionSetPvPMode>(action)) {
        return pvp->getPvPMode();
    }
    if (auto chat = std::dynamic_pointer_cast<TGameActionSwitchChatMode>(action)) {
        return chat->getChatMode();
    }
    // The flag is mapped to an int so it fits the same column as the other parameters: the Logout
    // row expects 1, meaning isLogout() is true.
    if (auto quit = std::dynamic_pointer_cast<TGameActionQuitGame>(action)) {
        return quit->isLogout() ? 1 : 0;
    }
    // Reached for classes without a branch above, including TGameActionChatChannel, whose channel
    // is compared in a separate test. A new class with a parameter needs its own branch, or its
    // rows can only expect NoContent.
    return NoContent;
}

struct THotkeyCase
{
    const char *m_Name;
    int m_Type;
    // A reference is enough because type_info objects live until the program ends, so copies of a
    // row stay valid. It also means rows can be copied but not assigned.
    const std::type_info &m_Class;
    int m_Content;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// THotkeyCase. Failures then show the action name instead of a byte dump.
void PrintTo(const THotkeyCase &entry, std::ostream *os)
{
    *os << entry.m_Name;
}

// Several names may share type and class and differ only in the last column: the five ShowOptions
// rows are all type 66 and are told apart by pages 0, 2, 3, 4 and 5. Names starting with "Go" are
// left out because they have no action to compare.
const THotkeyCase s_Cases[] = {
    {"ToggleBattlelist", 60, typeid(TGameActionToggleWidget), 1},
    {"ToggleMounted", 54, typeid(TGameActionToggleMounted), NoContent},
    {"RequestOutfitsFromServer", 86, typeid(TGameActionRequestOutfitsFromServer), NoContent},
    {"Logout", 56, typeid(TGameActionQuitGame), 1},
    {"ShowOptionsGeneral", 66, typeid(TGameActionOpenOptionDialog), 0},
    {"ShowOptionsGraphics", 66, typeid(TGameActionOpenOptionDialog), 2},
    {"ShowOptionsMessages", 66, typeid(TGameActionOpenOptionDialog), 3},
    {"ShowOptionsHotkeys", 66, typeid(TGameActionOpenOptionDialog), 4},
    {"ShowOptionsHelp", 66, typeid(TGameActionOpenOptionDialog), 5},
    {"SelectAll", 118, typeid(TGameActionSelectAllText), NoContent},
    {"ClearOldestMessage", 84, typeid(TGameActionClearOldestMessageFromMapwindow), NoContent},
    {"OpenHelpChannel", 35, typeid(TGameActionChatChannel), NoContent},
    {"StopPlayer", 161, typeid(TGameActionSimple), NoContent},
    {"ToggleCreatureHudsVisible", 85, typeid(TGameActionToggleCreatureHudsVisible), NoContent},
    {"ShowDefaultChannel", 35, typeid(TGameActionChatChannel), NoContent},
    {"OpenServerChannel", 35, typeid(TGameActionChatChannel), NoContent},
    {"OpenNPCChannel", 35, typeid(TGameActionChatChannel), NoContent},
    {"OpenLootChannel", 35, typeid(TGameActionChatChannel), NoContent},
    {"OpenChannelList", 34, typeid(TGameActionGetChatChannelList), NoContent},
    {"CloseCurrentChannel", 38, typeid(TGameActionCloseCurrentChatChannel), NoContent},
    {"ToggleShowServermessagesInCurrentChannel", 42, typeid(TGameActionToggleServerLogSubscriptionInCurrentChatChannel),
     NoContent},
    {"NextChannel", 88, typeid(TGameActionDisplayNextChatChannelTab), NoContent},
    {"PreviousChannel", 89, typeid(TGameActionDisplayPreviousChatChannelTab), NoContent},
    {"AttackNextTarget", 134, typeid(TGameActionAttackNextTarget), NoContent},
    {"AttackPreviousTarget", 135, typeid(TGameActionAttackPreviousTarget), NoContent},
    {"ToggleVipWidget", 60, typeid(TGameActionToggleWidget), 2},
    {"ToggleSkillsWidget", 60, typeid(TGameActionToggleWidget), 0},
    {"TogglePreyWidget", 60, typeid(TGameActionToggleWidget), 4},
    {"MinimapFloorUp", 74, typeid(TGameActionSimple), NoContent},
    {"MinimapFloorDown", 75, typeid(TGameActionSimple), NoContent},
    {"MinimapZoomOut", 77, typeid(TGameActionSimple), NoContent},
    {"MinimapZoomIn", 76, typeid(TGameActionSimple), NoContent},
    {"MinimapScrollWest", 81, typeid(TGameActionSimple), NoContent},
    {"MinimapScrollEast", 79, typeid(TGameActionSimple), NoContent},
    {"MinimapScrollNorth", 78, typeid(TGameActionSimple), NoContent},
    {"MinimapScrollSouth", 80, typeid(TGameActionSimple), NoContent},
    {"MinimapCenter", 82, typeid(TGameActionSimple), NoContent},
    {"Copy", 119, typeid(TGameActionRequestCopySelectedTextToClipboard), NoContent},
    {"ChangeCharacter", 124, typeid(TGameActionChangeCharacter), NoContent},
    {"ShowIgnorelist", 130, typeid(TGameActionSimple), NoContent},
    {"NextHotkeyPreset", 159, typeid(TGameActionSimple), NoContent},
    {"PreviousHotkeyPreset", 160, typeid(TGameActionSimple), NoContent},
    {"ToggleFPSLagIndicator", 138, typeid(TGameActionSimple), NoContent},
    {"Bugreport", 141, typeid(TGameActionSimple), NoContent},
    {"ToggleFullscreen", 162, typeid(TGameActionSimple), NoContent},
    {"ShowLenshelp", 163, typeid(TGameActionSimple), NoContent},
    {"ShowPrey", 67, typeid(TGameActionSimple), NoContent},
    {"ShowQuestlog", 126, typeid(TGameActionSimple), NoContent},
    {"SetCombatModeBalanced", 97, typeid(TGameActionSetCombatMode), 2},
    {"SetCombatModeDefensive", 97, typeid(TGameActionSetCombatMode), 3},
    {"SetCombatModeOffensive", 97, typeid(TGameActionSetCombatMode), 1},
    {"SetPvPModeDove", 98, typeid(TGameActionSetPvPMode), 0},
    {"SetPvPModeRedFist", 98, typeid(TGameActionSetPvPMode), 3},
    {"SetPvPModeWhiteHand", 98, typeid(TGameActionSetPvPMode), 1},
    {"SetPvPModeYellowHand", 98, typeid(TGameActionSetPvPMode), 2},
    {"ChatModeTemporaryOn", 190, typeid(TGameActionSwitchChatMode), 2},
    {"ChatModeOff", 190, typeid(TGameActionSwitchChatMode), 0},
    {"ChatModeOn", 190, typeid(TGameActionSwitchChatMode), 1},
    {"PressEnterInChat", 51, typeid(TGameActionSimple), NoContent},
};

// GoogleTest creates a new fixture for each test, so no table is shared between tests. The TEST_F
// tests use it too, but they must not call GetParam(), which is only valid inside TEST_P.
class THotkeyActionTableTest : public ::testing::TestWithParam<THotkeyCase>
{
protected:
    static THotkeyActionTable::TChannelIdentifiers channels()
    {
        // The channels are passed by position, so their order has to match the fields of
        // TChannelIdentifiers.
        return {std::make_shared<chat::THelpChannelIdentifier>(), std::make_shared<chat::TLocalChatChannelIdentifier>(),
                std::make_shared<chat::TServerLogChannelIdentifier>(), std::make_shared<chat::TNpcChatChannelIdentifier>(),
                std::make_shared<chat::TLootChannelIdentifier>()};
    }
    // Has to be declared before m_Table: members are initialized in declaration order, and the
    // table is constructed from these channels.
    THotkeyActionTable::TChannelIdentifiers m_Channels = channels();
    THotkeyActionTable m_Table{m_Channels};
};

} // namespace

TEST_P(THotkeyActionTableTest, nameShouldGiveItsPrototype)
{
    const THotkeyCase &entry = GetParam();
    const std::shared_ptr<IGameAction> action = m_Table.findGameAction(QString::fromLatin1(entry.m_Name));
    // Fatal on purpose, since the lines below dereference the pointer.
    ASSERT_TRUE(action);
    EXPECT_EQ(action->getType(), entry.m_Type);
    // typeid reports the dynamic class when given a reference to a polymorphic object; applied to
    // the shared_ptr it would only name the pointer type.
    const IGameAction &prototype = *action;
    EXPECT_TRUE(typeid(prototype) == entry.m_Class) << typeid(prototype).name();
    EXPECT_EQ(contentOf(action), entry.m_Content);
    // Comparing shared_ptrs compares addresses, so a second lookup must return the very same
    // object, not merely an equal one.
    EXPECT_EQ(m_Table.findGameAction(QString::fromLatin1(entry.m_Name)), action) << "a copy was handed out";
}

// ValuesIn copies the rows, and each test is numbered by its row, starting at 0: Logout is the
// fourth row and runs as Entries/THotkeyActionTableTest.nameShouldGiveItsPrototype/3. Reordering
// rows renumbers the tests.
INSTANTIATE_TEST_SUITE_P(Entries, THotkeyActionTableTest, ::testing::ValuesIn(s_Cases));

TEST_F(THotkeyActionTableTest, namesShouldBeInCodeUnitOrderWithTheWalkingNamesWithoutAction)
{
    const QStringList names = m_Table.getActionNames();
    // Stops the test on a wrong size, so first() and last() are never called on an empty list. The
    // number has to change whenever a name is added or removed.
    ASSERT_EQ(names.size(), 67);
    EXPECT_EQ(names.first(), QStringLiteral("AttackNextTarget"));
    EXPECT_EQ(names.last(), QStringLiteral("ToggleVipWidget"));
    // Upper-case letters sort before lower-case ones.
    EXPECT_LT(names.indexOf(QStringLiteral("ToggleFPSLagIndicator")),
              names.indexOf(QStringLiteral("ToggleFullscreen")));

    // Entries with a null action are counted, and each must be a walking name. The prefix check
    // alone would also pass if there were none, hence the exact count afterwards.
    int withoutAction = 0;
    for (const auto &entry : m_Table.getEntries()) {
        if (!entry.second) {
            ++withoutAction;
            EXPECT_TRUE(entry.first.startsWith(QStringLiteral("Go"))) << entry.first.toStdString();
        }
    }
    EXPECT_EQ(withoutAction, 8);
    // Ties the case table to the real one: 59 rows plus 8 names without action make 67. A name
    // added to the table without a row in s_Cases fails here.
    EXPECT_EQ(std::size(s_Cases) + 8, static_cast<size_t>(names.size()));
}

TEST_F(THotkeyActionTableTest, unknownWalkingAndMiscasedNamesShouldGiveNoAction)
{
    // Shows that GoNorth is a listed name, so its null result below comes from an entry without
    // action, whereas NoSuchAction has no entry at all. The two miscased spellings of
    // ToggleBattlelist show that lookup is case-sensitive.
    EXPECT_TRUE(m_Table.getActionNames().contains(QStringLiteral("GoNorth")));
    for (const char *name : {"GoNorth", "GoSouthEast", "toggleBattlelist", "TOGGLEBATTLELIST", "NoSuchAction", ""}) {
        EXPECT_FALSE(m_Table.findGameAction(QString::fromLatin1(name))) << name;
    }
}

TEST_F(THotkeyActionTableTest, channelEntriesShouldOpenTheirOwnChannel)
{
    // The expected pointers are the ones the table was built with, so the comparison below is by
    // identity: an equal but newly created identifier would fail.
    const std::pair<const char *, TIdentifier> expected[] = {
        {"OpenHelpChannel", m_Channels.m_pHelpChannel}, {"ShowDefaultChannel", m_Channels.m_pLocalChat},
        {"OpenServerChannel", m_Channels.m_pServerLog}, {"OpenNPCChannel", m_Channels.m_pNpcChannel},
        {"OpenLootChannel", m_Channels.m_pLootChannel},
    };
    for (const auto &[name, identifier] : expected) {
        auto action =
            std::dynamic_pointer_cast<TGameActionChatChannel>(m_Table.findGameAction(QString::fromLatin1(name)));
        // A null here means either that the name gave no action or that the action has another
        // class; both end the test before the dereference.
        ASSERT_TRUE(action) << name;
        EXPECT_EQ(action->getChannelIdentifier(), identifier) << name;
    }
}
