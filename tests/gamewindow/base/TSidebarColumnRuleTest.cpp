#include <ostream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "gamewindow/base/TSidebarColumnRule.h"
using namespace velmo::gamewindow;

namespace {

/// A widget's height in a row's answer when the column closes it.
constexpr int Closed = -1;
/// The caption bar: the least a widget is ever given.
constexpr int Caption = 19;

/// A widget of a row: its kind, its minimum and its player's height, then what differs.
struct TWidget : TSidebarColumnWidget
{
    TWidget(ESidebarWidgetKind Kind, int MinHeight, int PlayerHeight)
    {
        m_Kind = Kind;
        m_MinHeight = MinHeight;
        m_PlayerHeight = PlayerHeight;
        m_Height = PlayerHeight;
    }
    TWidget at(int Height) const
    {
        TWidget widget = *this;
        widget.m_Height = Height;
        return widget;
    }
    TWidget arrivedNow() const
    {
        TWidget widget = *this;
        widget.m_ArrivedNow = true;
        return widget;
    }
    TWidget minimised() const
    {
        TWidget widget = at(Caption);
        widget.m_Minimised = true;
        return widget;
    }
    TWidget upTo(int MaxHeight) const
    {
        TWidget widget = *this;
        widget.m_MaxHeight = MaxHeight;
        return widget;
    }
    TWidget wholeAt(int WholeHeight) const
    {
        TWidget widget = *this;
        widget.m_WholeHeight = WholeHeight;
        return widget;
    }
};

TWidget list(int MinHeight, int PlayerHeight)
{
    return {ESidebarWidgetKind::List, MinHeight, PlayerHeight};
}
TWidget container(int MinHeight, int PlayerHeight)
{
    return {ESidebarWidgetKind::Container, MinHeight, PlayerHeight};
}
TWidget trade(int MinHeight, int PlayerHeight)
{
    return {ESidebarWidgetKind::Trade, MinHeight, PlayerHeight};
}
// Widgets shaped like the client's: the smallest height they stay usable at, the height they
// open at and, for the trades, the height that shows all of them. The figures are examples; the
// client's views work out their own from their contents.
const TWidget NPCTrade = trade(100, 230).wholeAt(180);
const TWidget PlayerTrade = trade(70, 100).wholeAt(100);
const TWidget VipList = list(57, 219);
const TWidget BattleList = list(77, 219);
const TWidget Skills = list(57, 219);
const TWidget Bag = container(60, 79);

/// No widget is resized or minimised: the row is a change the column lays out.
constexpr int None = -1;

struct TRow
{
    const char *m_Name;
    int m_ColumnHeight;
    std::vector<TWidget> m_Widgets; // top to bottom
    std::vector<int> m_Expected;    // each widget's height, or Closed
    int m_Resized = None;           // the widget the player drags to m_ResizedTo
    int m_ResizedTo = 0;
    int m_Minimised = None;         // the widget the player minimises
    /// The window then made this high (0 for not), which ends what the player's change held,
    /// and each widget's height then.
    int m_ThenColumnHeight = 0;
    std::vector<int> m_ThenExpected = {};
};

void PrintTo(const TRow &Row, std::ostream *pOut)
{
    *pOut << Row.m_Name;
}

std::vector<int> heightsAndClosesOf(const TSidebarColumnLayout &Layout)
{
    std::vector<int> result;
    for (std::size_t i = 0; i < Layout.m_Heights.size(); ++i) {
        result.push_back(Layout.m_Closed[i] ? Closed : Layout.m_Heights[i]);
    }
    return result;
}

class TSidebarColumnRuleTest : public ::testing::TestWithParam<TRow>
{
};

TEST_P(TSidebarColumnRuleTest, GivesEachWidgetItsHeightAndClosesOnlyWhatMustGo)
{
    const TRow &row = GetParam();
    const std::vector<TSidebarColumnWidget> widgets(row.m_Widgets.begin(), row.m_Widgets.end());
    const TSidebarColumn column{row.m_ColumnHeight, Caption};
    const TSidebarColumnLayout layout =
        row.m_Resized != None    ? TSidebarColumnRule::resize(column, widgets, std::size_t(row.m_Resized), row.m_ResizedTo)
        : row.m_Minimised != None ? TSidebarColumnRule::minimise(column, widgets, std::size_t(row.m_Minimised))
                                  : TSidebarColumnRule::decide(column, widgets);
    EXPECT_EQ(heightsAndClosesOf(layout), row.m_Expected);

    // A second pass over its own answer, as the next change finds the column, changes nothing.
    std::vector<TSidebarColumnWidget> after;
    std::vector<int> expectedAfter;
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        if (!layout.m_Closed[i]) {
            TSidebarColumnWidget widget = widgets[i];
            widget.m_Height = layout.m_Heights[i];
            widget.m_PlayerHeight = layout.m_PlayerHeights[i];
            widget.m_HeldHeight = layout.m_HeldHeights[i];
            widget.m_Minimised = widget.m_Minimised || int(i) == row.m_Minimised;
            widget.m_ArrivedNow = false;
            after.push_back(widget);
            expectedAfter.push_back(layout.m_Heights[i]);
        }
    }
    EXPECT_EQ(heightsAndClosesOf(TSidebarColumnRule::decide(column, after)), expectedAfter)
        << "a later pass undid the first";

    if (row.m_ThenColumnHeight > 0) {
        for (TSidebarColumnWidget &widget : after) {
            widget.m_HeldHeight = -1;
        }
        EXPECT_EQ(heightsAndClosesOf(TSidebarColumnRule::decide({row.m_ThenColumnHeight, Caption}, after)),
                  row.m_ThenExpected)
            << "in a window " << row.m_ThenColumnHeight << " high";
    }
}

// Column heights: examples of a window made shorter step by step (235, 220, 170) and back (250).
INSTANTIATE_TEST_SUITE_P(
    Rows, TSidebarColumnRuleTest,
    ::testing::Values(
        // A shorter window keeps both trades usable: they go down to their own smallest.
        TRow{"AShorterWindowSqueezesTheLowerTradeFirst", 235, {NPCTrade.at(162), PlayerTrade.at(88)}, {165, 70}},
        TRow{"AShorterWindowStill", 220, {NPCTrade.at(162), PlayerTrade.at(88)}, {150, 70}},
        TRow{"AShorterWindowStillBothAtTheirSmallest", 170, {NPCTrade.at(162), PlayerTrade.at(88)}, {100, 70}},
        TRow{"AShorterWindowPlayerTradeAbove", 220, {PlayerTrade, NPCTrade.at(150)}, {100, 120}},
        TRow{"TradesThatDoNotFitAtTheirSmallestGoBelowItNeverOut",
             90,
             {NPCTrade.at(100), PlayerTrade.at(70)},
             {71, Caption}},
        TRow{"BackAtTheFirstSize", 250, {NPCTrade.at(100), PlayerTrade.at(70)}, {180, 70}},
        // Beside two trades a new bag or list shows; a bag goes for a list the player asks for.
        TRow{"ABagBesideTwoTradesShows", 250, {NPCTrade.at(180), PlayerTrade.at(70), Bag.arrivedNow()}, {120, 70, 60}},
        TRow{"ABattleListBesideTwoTradesShows",
             250,
             {NPCTrade.at(180), PlayerTrade.at(70), BattleList.arrivedNow()},
             {103, 70, 77}},
        TRow{"ABattleListBesideTwoTradesAndABagClosesTheBag",
             250,
             {NPCTrade.at(120), PlayerTrade.at(70), Bag.at(60), BattleList.arrivedNow()},
             {103, 70, Closed, 77}},
        TRow{"ABagTheColumnLeftBelowItsSmallestIsNotClosedLater",
             210,
             {NPCTrade.at(100), PlayerTrade.at(70), Bag.at(40)},
             {100, 70, 40}},
        TRow{"ATradeTheColumnLeftBelowItsSmallestGetsItBackFirst",
             231,
             {NPCTrade.at(100), PlayerTrade.at(57)},
             {161, 70}},
        TRow{"WhatLittleRoomComesGoesFirstToTheTradeBelowItsSmallest",
             160,
             {NPCTrade.at(100), PlayerTrade.at(57)},
             {100, 60}},
        TRow{"TwoTradesAndABagInOneTurn",
             250,
             {NPCTrade.arrivedNow(), PlayerTrade.arrivedNow(), Bag.arrivedNow()},
             {120, 70, 60}},
        // Widgets restored in one turn: all that fit at their smallest stay.
        TRow{"RestoredIntoAShortColumn",
             250,
             {VipList.arrivedNow(), BattleList.arrivedNow(), Skills.arrivedNow()},
             {116, 77, 57}},
        TRow{"RestoredIntoATallerHiddenColumnThenShownShort", 250, {VipList, BattleList, Skills}, {116, 77, 57}},
        TRow{"RestoredIntoAColumnTooShortForAllTheLowerOnesWait",
             150,
             {VipList.arrivedNow(), BattleList.arrivedNow(), Skills.arrivedNow()},
             {73, 77, Closed}},
        TRow{"TheFirstRestoredStaysEvenBelowItsSmallest",
             40,
             {VipList.arrivedNow(), BattleList.arrivedNow()},
             {40, Closed}},
        TRow{"ALittleShorterTheContainerBelowGivesBeforeTheListAboveCloses",
             190,
             {list(57, 150), container(60, 100)},
             {130, 60}},
        TRow{"MuchShorterTheListClosesAndTheContainerGetsItsHeightBack",
             110,
             {list(57, 150), container(60, 100)},
             {Closed, 100}},
        TRow{"AListShrinksBeforeATradeAndNothingClosesWhileTheSmallestHeightsFit",
             300,
             {list(57, 100), trade(57, 100), trade(150, 150).arrivedNow()},
             {57, 93, 150}},
        TRow{"AListClosesBeforeAContainerWhenTheTradesAtTheirSmallestDoNotFit",
             300,
             {list(57, 100), container(57, 100), trade(200, 200).arrivedNow()},
             {Closed, 100, 200}},
        TRow{"AContainerClosesOnlyOnceTheTradesAreAtTheirSmallest",
             200,
             {container(60, 100), NPCTrade.at(140)},
             {60, 140}},
        TRow{"AContainerClosesWhenTheTradesAtTheirSmallestDoNotFit",
             150,
             {container(60, 100), NPCTrade.at(140)},
             {Closed, 150}},
        TRow{"ANewWidgetThatCannotFitItsSmallestTakesWhatIsLeft",
             300,
             {list(57, 100), trade(57, 100), list(250, 250).arrivedNow()},
             {Closed, 57, 243}},
        TRow{"AMinimisedWidgetKeepsItsCaptionBarAndCanBeClosed",
             70,
             {list(57, 219).minimised(), container(60, 79)},
             {Closed, 70}},
        // Heights: the room freed later goes back up to the player's height, never beyond.
        TRow{"AnNPCTradeWithRoomGetsBackItsFirstHeight", 600, {NPCTrade.at(162)}, {230}},
        TRow{"RoomAClosedWidgetFreedGoesBackTopFirst", 250, {VipList.at(173)}, {219}},
        TRow{"RoomAMinimisedWidgetFreedGoesToTheOneBelow", 250, {VipList.minimised(), BattleList.at(77)}, {19, 219}},
        TRow{"AMaximumCapsThePlayersHeight", 400, {list(57, 300).upTo(120)}, {120}},
        // What a widget holds above its whole height goes first, wherever it stands.
        TRow{"TwoTradesBothWholeWhereTheyFit", 285, {NPCTrade, PlayerTrade}, {185, 100}},
        TRow{"ATradeGivesItsRoomBeyondItsWholeBeforeAListAboveGivesAny", 300, {VipList, NPCTrade}, {120, 180}},
        // The player's resize: the widgets above keep their heights; the free height and then
        // those below give, bottom-most first whatever their kind, down to their minimum; what it
        // gives up goes to those below, bottom-most first up to their largest height. Nothing
        // closes, and the next pass keeps what the player made.
        TRow{"GrowingByTheGripTakesFromBelowBottomMostFirst",
             450,
             {list(57, 100), list(57, 100), list(57, 100), list(57, 100).upTo(100)},
             {100, 220, 73, 57},
             1,
             220},
        TRow{"ShrinkingByTheGripGivesTheWidgetsBelowUpToTheirLargestHeight",
             450,
             {list(57, 100), list(57, 220), list(57, 100).at(73), list(57, 100).upTo(100).at(57)},
             {100, 120, 130, 100},
             1,
             120},
        TRow{"GrowingByTheGripClosesNothing", 214, {list(57, 100), list(57, 57), list(57, 57)}, {100, 57, 57}, 1, 200},
        TRow{"ABagGrowsAgainstATradeBelow", 231, {Bag.at(60), NPCTrade.at(171)}, {110, 121}, 0, 110},
        TRow{"ABagGrowsAsFarAsTheTradeBelowGivesDownToItsMinimum",
             231,
             {Bag.at(60), NPCTrade.at(171)},
             {131, 100},
             0,
             160},
        TRow{"GrowingTakesWhatTheWidgetsBelowHoldBeyondTheirWholeFirst",
             360,
             {Bag.at(60), NPCTrade.at(200), list(57, 100)},
             {100, 180, 80},
             0,
             100},
        // The VIP list above, squeezed by the window, is not given what the trade gave up; a
        // taller window gives it back its height.
        TRow{"WhatTheResizeLeavesTheNextPassKeeps",
             400,
             {VipList.at(113), NPCTrade, Skills.at(57)},
             {113, 150, 137},
             1,
             150,
             None,
             600,
             {219, 150, 137}},
        // Only what the drag changed is the player's: a drag that changes nothing, or a widget
        // it does not touch, keeps the player's height, which a taller window gives back.
        TRow{"ADragThatMovesNothingChangesNothing",
             245,
             {NPCTrade.at(175), PlayerTrade.at(70)},
             {175, 70},
             0,
             205,
             None,
             350,
             {230, 100}},
        TRow{"AWidgetTheDragDidNotTouchGetsItsHeightBackInATallerWindow",
             250,
             {VipList.at(116), list(57, 200).at(57), BattleList.at(77)},
             {96, 57, 97},
             0,
             96,
             None,
             700,
             {96, 200, 97}},
        TRow{"GrowingTakesTheFreeHeightFirstAndNothingFromAMinimisedWidget",
             300,
             {list(57, 100), list(57, 100).minimised(), list(57, 100)},
             {224, 19, 57},
             0,
             250},
        // A minimise leaves the widgets above where they are, its caption under the pointer; the
        // room goes to those below, here the player trade back to its height, the rest stays free
        // until the window changes.
        TRow{"AMinimiseGivesItsRoomOnlyToTheWidgetsBelowIt",
             300,
             {VipList.at(57), NPCTrade.at(173), PlayerTrade.at(70)},
             {57, Caption, 100},
             None,
             0,
             1,
             600,
             {219, Caption, 100}}),
    [](const ::testing::TestParamInfo<TRow> &Info) { return std::string(Info.param.m_Name); });

} // namespace
