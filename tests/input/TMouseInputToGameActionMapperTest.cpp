/*
 * These tests check how a mouse click, given as location, button and modifiers, becomes a list of
 * action types under the current control scheme, and how that list then picks one action from
 * those on offer. A table of clicks runs against a mapper that clientMapper fills with the three
 * binding tables, while the single tests build small mappers of their own or call the selection
 * functions directly. Actions are compared by shared pointer, so a test sees which offered object
 * came back and not just its type. Menus are turned into text by describeMenu, so that entries,
 * order and separators are compared in one string.
 */
#include <stdexcept>
#include <gtest/gtest.h>
#include "config/EControlScheme.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/GameActionSelection.h"
#include "input/MouseBindingTables.h"
#include "input/actions/TGameActionSimple.h"
#include "input/TMouseInputToGameActionMapper.h"

using namespace velmo;
using namespace velmo::input;

namespace {

// Plain ints, because the table stores buttons and modifiers as int: Shift | Control then stays an
// int instead of becoming a Qt flags object.
constexpr int Left = Qt::LeftButton;
constexpr int Right = Qt::RightButton;
constexpr int Middle = Qt::MiddleButton;
constexpr int Shift = Qt::ShiftModifier;
constexpr int Control = Qt::ControlModifier;
constexpr int Alt = Qt::AltModifier;

// Classic is added first and so is the current scheme until another is selected. The conversion
// test relies on this order, as it never selects one.
TMouseInputToGameActionMapper clientMapper()
{
    TMouseInputToGameActionMapper mapper;
    mapper.addControlScheme(config::ControlSchemeClassic, classicMouseBindings());
    mapper.addControlScheme(config::ControlSchemeLegacy, legacyMouseBindings());
    mapper.addControlScheme(config::ControlSchemeLeftSmartClick, leftSmartClickMouseBindings());
    return mapper;
}

struct TClickCase
{
    const char *m_Label;
    // In the table 1 goes with the classic rows, 2 with legacy and 3 with smart click.
    int m_Scheme;
    int m_Location;
    int m_Button;
    int m_Modifiers;
    // Highest priority first. An empty list stands for a click that no binding matches.
    std::vector<int> m_Types;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TClickCase. A failing row then prints its label instead of the raw bytes of the struct.
void PrintTo(const TClickCase &click, std::ostream *os)
{
    *os << click.m_Label;
}

class TMouseBindingTablesTest : public ::testing::TestWithParam<TClickCase>
{
};

} // namespace

TEST_P(TMouseBindingTablesTest, clickShouldGiveTheTypesOfTheWinningBinding)
{
    TMouseInputToGameActionMapper mapper = clientMapper();
    const TClickCase &click = GetParam();
    mapper.selectControlScheme(click.m_Scheme);
    // Vector equality covers order and length too, so a list with the right types in the wrong
    // priority fails.
    EXPECT_EQ(mapper.findGameActionTypes(click.m_Location, click.m_Button, click.m_Modifiers), click.m_Types);
}

// The expected types are written out instead of read from the binding tables, so a changed table
// shows up as a failing row. Several rows pair a binding of a location with the fallback: the
// classic battle list gives 26, 27 for a plain left click, but 9, 10, 133 once Shift is held.
INSTANTIATE_TEST_SUITE_P(
    Schemes, TMouseBindingTablesTest,
    ::testing::Values(TClickCase{"classic map left walks", 1, 0, Left, 0, {33}},
                      TClickCase{"classic map right", 1, 0, Right, 0, {26, 27, 3, 5, 4, 23, 24, 133}},
                      TClickCase{"classic map middle looks", 1, 0, Middle, 0, {9, 10, 133}},
                      TClickCase{"classic map shift and control matches nothing", 1, 0, Left, Shift | Control, {}},
                      TClickCase{"classic map control alt attacks", 1, 0, Left, Control | Alt, {26, 133}},
                      TClickCase{"classic chat tab right with control", 1, 3, Right, Control, {2}},
                      TClickCase{"classic battle list left", 1, 1, Left, 0, {26, 27}},
                      TClickCase{"classic battle list shift falls back", 1, 1, Left, Shift, {9, 10, 133}},
                      TClickCase{"classic slot alt uses", 1, 2, Left, Alt, {3, 5, 4, 23, 24}},
                      TClickCase{"classic minimap left with any modifier", 1, 5, Left, Shift | Alt, {33}},
                      TClickCase{"classic vip list left falls back", 1, 6, Left, 0, {33}},
                      TClickCase{"legacy map right", 2, 0, Right, 0, {2, 133}},
                      TClickCase{
                          "legacy map right control: last generic wins", 2, 0, Right, Control, {3, 5, 4, 23, 24, 133}},
                      TClickCase{"legacy map right shift", 2, 0, Right, Shift, {133}},
                      TClickCase{"legacy map middle walks", 2, 0, Middle, 0, {33}},
                      TClickCase{"legacy battle list control: own binding wins", 2, 1, Left, Control, {2}},
                      TClickCase{"legacy slot alt", 2, 2, Left, Alt, {2}},
                      TClickCase{"legacy map alt attacks", 2, 0, Left, Alt, {26, 27, 133}},
                      TClickCase{"smart click map left", 3, 0, Left, 0, {167}},
                      TClickCase{"smart click minimap right falls back", 3, 5, Right, 0, {2, 133}},
                      TClickCase{"smart click battle list right falls back", 3, 1, Right, 0, {2, 133}},
                      TClickCase{"smart click slot control alt", 3, 2, Left, Control | Alt, {24}},
                      TClickCase{"smart click map control walks", 3, 0, Left, Control, {33, 133}},
                      TClickCase{"smart click map right alt", 3, 0, Right, Alt, {}}));

TEST(TMouseInputToGameActionMapperTest, firstAddedSchemeShouldStayCurrentUntilSelected)
{
    TMouseInputToGameActionMapper mapper;
    // Without a scheme the lookup gives an empty list and does not throw.
    EXPECT_TRUE(mapper.findGameActionTypes(0, Left, 0).empty());
    mapper.addControlScheme(2, {{0, Left, 0, {33}}});
    mapper.addControlScheme(1, {{0, Left, 0, {9}}});
    // The second table for scheme 2 lists 2 where the first lists 33, so the lookup below tells
    // whether the first was kept or replaced.
    mapper.addControlScheme(2, {{0, Left, 0, {2}}});
    // Scheme 1 has the lower number and was added later, so neither the number nor the latest call
    // decides which is current.
    EXPECT_EQ(mapper.getControlScheme(), 2);
    EXPECT_EQ(mapper.findGameActionTypes(0, Left, 0), std::vector<int>{33}) << "a re-added scheme keeps its table";

    mapper.selectControlScheme(1);
    EXPECT_EQ(mapper.findGameActionTypes(0, Left, 0), std::vector<int>{9});
}

TEST(TMouseInputToGameActionMapperTest, selectingAnUnknownSchemeShouldThrowAndKeepTheCurrent)
{
    for (const int unknown : {0, -1, 4}) {
        TMouseInputToGameActionMapper mapper = clientMapper();
        // Legacy, and not the initial classic, so that a fall back to the first scheme would be
        // noticed: a middle click on the map gives 33 here but 9, 10, 133 in classic.
        mapper.selectControlScheme(config::ControlSchemeLegacy);
        EXPECT_THROW(mapper.selectControlScheme(unknown), std::out_of_range) << unknown;
        EXPECT_EQ(mapper.getControlScheme(), config::ControlSchemeLegacy) << unknown;
        EXPECT_EQ(mapper.findGameActionTypes(0, Middle, 0), std::vector<int>{33}) << unknown;
    }
    // A mapper without schemes has nothing to select either, and still matches nothing.
    TMouseInputToGameActionMapper empty;
    EXPECT_THROW(empty.selectControlScheme(config::ControlSchemeClassic), std::out_of_range);
    EXPECT_TRUE(empty.findGameActionTypes(0, Left, 0).empty());
}

TEST(TMouseInputToGameActionMapperTest, conversionShouldFollowTheListedPriorityNotTheOfferedOrder)
{
    TMouseInputToGameActionMapper mapper = clientMapper();
    auto notice = std::make_shared<TGameActionSimple>(133);
    auto use = std::make_shared<TGameActionSimple>(3);
    auto stopAttack = std::make_shared<TGameActionSimple>(27);
    // Offered in the reverse of the wanted order, with a gap. Type 26 is not on offer and 27 is
    // next in the list, so stopAttack wins although it stands last.
    const TGameActionList offered{notice, nullptr, use, stopAttack};

    // Classic right click: 26, 27, 3, 5, 4, 23, 24, 133.
    EXPECT_EQ(mapper.convertMouseInputToGameAction(0, Right, 0, offered), stopAttack);
    // 133 is the last of the eight types, so the seven before it have to be passed over without
    // ending the search.
    EXPECT_EQ(mapper.convertMouseInputToGameAction(0, Right, 0, {notice}), notice);
    // Classic battle list left click lists 26 and 27 only: no fallback to what else is offered.
    EXPECT_EQ(mapper.convertMouseInputToGameAction(1, Left, 0, {use, notice}), nullptr);
    // No binding at all.
    EXPECT_EQ(mapper.convertMouseInputToGameAction(0, Left, Shift | Control, offered), nullptr);
    EXPECT_EQ(mapper.convertMouseInputToGameAction(0, Right, 0, {}), nullptr);
}

TEST(GameActionSelectionTest, selectionShouldKeepTheWantedOrderAndSkipGaps)
{
    auto look = std::make_shared<TGameActionSimple>(9);
    auto use = std::make_shared<TGameActionSimple>(3);
    auto secondUse = std::make_shared<TGameActionSimple>(3);
    const TGameActionList available{nullptr, use, look, secondUse};

    // Both use and secondUse have type 3. The first in the offered order is taken, and comparing
    // pointers tells the two apart.
    EXPECT_EQ(findGameActionOfType(available, 3), use);
    EXPECT_EQ(findGameActionOfType(available, 2), nullptr);
    // 9 gives look, 2 is not available and leaves no null entry, 3 gives use, and the repeated 9
    // gives look once more.
    EXPECT_EQ(selectGameActionsOfTypes({9, 2, 3, 9}, available), (TGameActionList{look, use, look}));
    EXPECT_TRUE(selectGameActionsOfTypes({9, 3}, {}).empty());
}

// Separators appear as "|", actions by their type code.
std::string describeMenu(const TGameActionList &entries)
{
    std::string text;
    // Entries are dereferenced unchecked, so the list must hold no null. Each entry is followed by
    // a space, which is why the expected strings end in one.
    for (const std::shared_ptr<IGameAction> &entry : entries) {
        text += entry->getType() == GameActionTypeContextMenuSeparator ? "|" : std::to_string(entry->getType());
        text += ' ';
    }
    return text;
}

TEST(GameActionSelectionTest, contextMenuShouldSeparateOnlyGroupsThatShowSomething)
{
    auto look = std::make_shared<TGameActionSimple>(9);
    auto use = std::make_shared<TGameActionSimple>(3);
    struct TMenuCase
    {
        std::vector<int> m_Wanted;
        TGameActionList m_Available;
        const char *m_Expected;
    };
    // In the wanted lists 1 is the separator. With 9, 1, 2, 1, 3 and no action of type 2, the
    // group between the separators is empty, so both shrink to one: "9 | 3 ". Separators at either
    // end vanish.
    const TMenuCase cases[] = {
        {{1, 9, 1, 1, 3}, {look, use}, "9 | 3 "},
        {{9, 1, 3, 1}, {look}, "9 "},
        {{9, 1, 3}, {use}, "3 "},
        {{9, 1, 3}, {nullptr, use, nullptr, look}, "9 | 3 "},
        {{9, 1, 2, 1, 3}, {look, use}, "9 | 3 "},
        {{1, 9, 1, 3}, {}, ""},
        {{}, {look, use}, ""},
    };
    for (const TMenuCase &c : cases) {
        EXPECT_EQ(describeMenu(selectContextMenuGameActions(c.m_Wanted, c.m_Available)), c.m_Expected);
    }
    // A separator is a new entry of its own, never one that a provider happened to offer.
    auto offeredSeparator = std::make_shared<TGameActionSimple>(GameActionTypeContextMenuSeparator);
    const TGameActionList menu = selectContextMenuGameActions({1, 9, 1, 3}, {offeredSeparator, look, use});
    // An ASSERT, because menu[1] below is only valid once the menu is known to have its three
    // entries.
    ASSERT_EQ(describeMenu(menu), "9 | 3 ");
    EXPECT_NE(menu[1], offeredSeparator);
}
