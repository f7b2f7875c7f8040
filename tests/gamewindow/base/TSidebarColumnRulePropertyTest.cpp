#include <algorithm>
#include <climits>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "gamewindow/base/TSidebarColumnRule.h"
using namespace velmo::gamewindow;

namespace {
namespace property {

using TWidgets = std::vector<TSidebarColumnWidget>;

/// The caption bar: the least a widget is ever given.
constexpr int CaptionBar = 19;

/// A column of widgets drawn from a seed, laid out by the rule as the player finds it.
struct TDrawnColumn
{
    TSidebarColumn m_Column;
    TWidgets m_Widgets;
};

std::string describe(const TDrawnColumn &Drawn)
{
    static const char *const Kinds[] = {"list", "container", "trade"};
    std::ostringstream out;
    out << "column " << Drawn.m_Column.m_Height << ":";
    for (const TSidebarColumnWidget &widget : Drawn.m_Widgets) {
        out << " {" << Kinds[int(widget.m_Kind)] << " min " << widget.m_MinHeight << " player " << widget.m_PlayerHeight
            << " max " << widget.m_MaxHeight << (widget.m_MaxHeightIsLazy ? " lazy" : "") << " whole "
            << widget.m_WholeHeight << " at " << widget.m_Height << " held " << widget.m_HeldHeight
            << (widget.m_Minimised ? " minimised" : "") << "}";
    }
    return out.str();
}

int sumOf(const std::vector<int> &Heights)
{
    return std::accumulate(Heights.begin(), Heights.end(), 0);
}

std::vector<int> heightsOf(const TWidgets &Widgets)
{
    std::vector<int> heights;
    for (const TSidebarColumnWidget &widget : Widgets) {
        heights.push_back(widget.m_Height);
    }
    return heights;
}

/// The widgets as the rule's answer leaves them, for the next change.
TWidgets after(TWidgets Widgets, const TSidebarColumnLayout &Layout)
{
    for (std::size_t i = 0; i < Widgets.size(); ++i) {
        Widgets[i].m_Height = Layout.m_Heights[i];
        Widgets[i].m_PlayerHeight = Layout.m_PlayerHeights[i];
        Widgets[i].m_HeldHeight = Layout.m_HeldHeights[i];
        Widgets[i].m_ArrivedNow = false;
    }
    return Widgets;
}

/// The most the player's grip can make of the widget, as the frame bounds it.
int largestOf(const TSidebarColumnWidget &Widget)
{
    if (Widget.m_MaxHeight < Widget.m_MinHeight) {
        return INT_MAX;
    }
    return Widget.m_MaxHeightIsLazy ? std::max(Widget.m_Height, Widget.m_MaxHeight) : Widget.m_MaxHeight;
}

class TColumnDraw
{
public:
    explicit TColumnDraw(unsigned Seed) : m_Random(Seed) {}

    int between(int Low, int High) { return std::uniform_int_distribution<int>(Low, High)(m_Random); }
    bool chance(int Percent) { return between(1, 100) <= Percent; }

    /// One to six widgets of every kind and shape, laid out by the rule in a column of any
    /// height from too short for them to taller than they wish.
    TDrawnColumn column()
    {
        TDrawnColumn drawn;
        const int count = between(1, 6);
        int wished = 0;
        for (int i = 0; i < count; ++i) {
            drawn.m_Widgets.push_back(widget());
            wished += std::max(drawn.m_Widgets.back().m_PlayerHeight, drawn.m_Widgets.back().m_MinHeight);
        }
        drawn.m_Column = {between(CaptionBar * count, wished + 80), CaptionBar};
        const TSidebarColumnLayout layout = TSidebarColumnRule::decide(drawn.m_Column, drawn.m_Widgets);
        TWidgets open;
        for (std::size_t i = 0; i < drawn.m_Widgets.size(); ++i) {
            if (!layout.m_Closed[i]) {
                TSidebarColumnWidget widget = drawn.m_Widgets[i];
                widget.m_Height = layout.m_Heights[i];
                open.push_back(widget);
            }
        }
        drawn.m_Widgets = open;
        return drawn;
    }

private:
    TSidebarColumnWidget widget()
    {
        TSidebarColumnWidget widget;
        widget.m_Kind = ESidebarWidgetKind(between(0, 2));
        widget.m_MinHeight = between(31, 150);
        // A minimum may have grown beyond the player's height since he set it.
        widget.m_PlayerHeight = chance(10) ? between(CaptionBar, widget.m_MinHeight) : between(widget.m_MinHeight, 300);
        if (chance(40)) {
            widget.m_MaxHeight = between(widget.m_MinHeight, 350);
            widget.m_MaxHeightIsLazy = chance(25);
        }
        if (chance(50)) {
            widget.m_WholeHeight = between(widget.m_MinHeight, 250);
        }
        widget.m_Minimised = chance(10);
        widget.m_Height = widget.m_Minimised ? CaptionBar : widget.m_PlayerHeight;
        return widget;
    }

    std::mt19937 m_Random;
};

/// What one move of a drag from Press gave; empty when it kept every rule.
std::string brokenBy(const TSidebarColumn &Column, const TWidgets &Press, std::size_t Resized, int Target,
                     const TSidebarColumnLayout &Answer)
{
    const std::size_t count = Press.size();
    const std::vector<int> before = heightsOf(Press);
    const std::vector<int> &heights = Answer.m_Heights;
    if (std::count(Answer.m_Closed.begin(), Answer.m_Closed.end(), true) > 0) {
        return "a widget closed";
    }
    const bool moved = heights != before;
    for (std::size_t i = 0; i < count; ++i) {
        const TSidebarColumnWidget &widget = Press[i];
        if (i < Resized && heights[i] != before[i]) {
            return "a widget above the resized one changed";
        }
        if (widget.m_Minimised && heights[i] != before[i]) {
            return "a minimised widget changed";
        }
        if (i > Resized && heights[i] < std::min(before[i], widget.m_MinHeight)) {
            return "a widget below went under its minimum";
        }
        if (heights[i] > before[i] && heights[i] > largestOf(widget)) {
            return "a widget grew beyond its largest height";
        }
        const int player = heights[i] != before[i] ? heights[i] : widget.m_PlayerHeight;
        if (Answer.m_PlayerHeights[i] != player) {
            return "player's height " + std::to_string(Answer.m_PlayerHeights[i]) + " of widget " +
                   std::to_string(i) + ", not " + std::to_string(player);
        }
        const int held = moved && !widget.m_Minimised ? heights[i] : widget.m_HeldHeight;
        if (Answer.m_HeldHeights[i] != held) {
            return "held height " + std::to_string(Answer.m_HeldHeights[i]) + " of widget " + std::to_string(i) +
                   ", not " + std::to_string(held);
        }
    }
    if (sumOf(heights) > std::max(Column.m_Height, sumOf(before))) {
        return "the widgets overran the column";
    }
    const int grown = heights[Resized] - before[Resized];
    const int free = std::max(Column.m_Height - sumOf(before), 0);
    const int belowGave = sumOf({before.begin() + Resized + 1, before.end()}) - sumOf({heights.begin() + Resized + 1, heights.end()});
    if (grown > 0 && belowGave != std::max(grown - free, 0)) {
        return "the widgets below gave " + std::to_string(belowGave) + " where the free height left " +
               std::to_string(std::max(grown - free, 0));
    }
    if (grown < 0 && belowGave > 0) {
        return "a widget below shrank as the resized one gave up height";
    }
    if (grown != 0 && (heights[Resized] < std::min(Press[Resized].m_MinHeight, before[Resized]) ||
                       heights[Resized] > std::max(Target, before[Resized]))) {
        return "the resized widget went beyond what was asked or below its minimum";
    }
    const TSidebarColumnLayout next = TSidebarColumnRule::decide(Column, after(Press, Answer));
    if (next.m_Heights != heights || std::count(next.m_Closed.begin(), next.m_Closed.end(), true) > 0) {
        return "the pass after the drag changed the column";
    }
    return {};
}

/// The window made tall enough for every widget's wish, which ends what was held: each widget
/// gets its player's height, and the drag changed none but those it resized.
std::string lostByATallerWindow(const TSidebarColumn &Column, const TWidgets &Press, const TSidebarColumnLayout &Answer)
{
    const auto tall = [&](TWidgets Widgets) {
        int wished = 0;
        for (TSidebarColumnWidget &widget : Widgets) {
            widget.m_HeldHeight = -1;
            wished += std::max({widget.m_PlayerHeight, widget.m_MinHeight, widget.m_Height});
        }
        return TSidebarColumnRule::decide({std::max(Column.m_Height, wished), CaptionBar}, Widgets).m_Heights;
    };
    const std::vector<int> beforeDrag = tall(Press);
    const std::vector<int> afterDrag = tall(after(Press, Answer));
    for (std::size_t i = 0; i < Press.size(); ++i) {
        if (Answer.m_Heights[i] == Press[i].m_Height && afterDrag[i] != beforeDrag[i]) {
            return "widget " + std::to_string(i) + ", untouched by the drag, gets " + std::to_string(afterDrag[i]) +
                   " in a taller window, not " + std::to_string(beforeDrag[i]);
        }
    }
    return {};
}

/// What a minimise of widget Minimised gave, and its maximise at once after it; empty when both
/// kept every rule.
std::string brokenByAMinimise(const TSidebarColumn &Column, const TWidgets &Widgets, std::size_t Minimised)
{
    const TSidebarColumnLayout answer = TSidebarColumnRule::minimise(Column, Widgets, Minimised);
    const std::vector<int> before = heightsOf(Widgets);
    for (std::size_t i = 0; i < Widgets.size(); ++i) {
        if (answer.m_Closed[i]) {
            return "a widget closed";
        }
        if (i < Minimised && answer.m_Heights[i] != before[i]) {
            return "a widget above the minimised one changed: its caption moved";
        }
        if (i > Minimised && answer.m_Heights[i] < before[i]) {
            return "a widget below shrank";
        }
    }
    if (answer.m_Heights[Minimised] != CaptionBar) {
        return "the minimised widget is " + std::to_string(answer.m_Heights[Minimised]) + " high";
    }
    if (sumOf(answer.m_Heights) > std::max(Column.m_Height, sumOf(before))) {
        return "the widgets overran the column";
    }
    TWidgets minimised = after(Widgets, answer);
    minimised[Minimised].m_Minimised = true;
    if (TSidebarColumnRule::decide(Column, minimised).m_Heights != answer.m_Heights) {
        return "the pass after the minimise changed the column";
    }
    // The maximise right after holds every widget at its height before the minimise; it takes
    // nothing, so it needs nothing it did not have.
    TWidgets maximised = minimised;
    for (std::size_t i = 0; i < maximised.size(); ++i) {
        maximised[i].m_HeldHeight = before[i];
    }
    maximised[Minimised].m_Minimised = false;
    const TSidebarColumnLayout back = TSidebarColumnRule::decide(Column, maximised);
    if (back.m_Heights != before) {
        return "the maximise did not give back the column as it was";
    }
    return {};
}

class TSidebarColumnRulePropertyTest : public ::testing::TestWithParam<unsigned>
{
};

// Drags of every widget's grip over columns drawn at random: moves down and up, drags that move
// nothing and drags back to where the grip was taken; and a minimise with its maximise.
TEST_P(TSidebarColumnRulePropertyTest, EveryDragKeepsTheColumnAndADragBackGivesBackWhatItTook)
{
    TColumnDraw draw(GetParam());
    int movesThatMovedNothing = 0;
    int dragsBack = 0;
    int minimises = 0;
    for (int columnIndex = 0; columnIndex < 12500; ++columnIndex) {
        TDrawnColumn drawn = draw.column();
        const TSidebarColumn &column = drawn.m_Column;
        // Several drags one after the other, each from the column the last one left.
        for (int drag = 0; drag < 3 && !drawn.m_Widgets.empty(); ++drag) {
            const TWidgets press = drawn.m_Widgets;
            const std::size_t resized = std::size_t(draw.between(0, int(press.size()) - 1));
            if (press[resized].m_Minimised) {
                continue;
            }
            const int start = press[resized].m_Height;
            const int largest = largestOf(press[resized]);
            TSidebarColumnLayout answer = TSidebarColumnRule::resize(column, press, resized, start);
            const int moves = draw.between(1, 6);
            const bool back = draw.chance(40);
            for (int move = 0; move <= moves; ++move) {
                const int target = move == moves && back
                                       ? start
                                       : std::clamp(start + draw.between(-120, 120), press[resized].m_MinHeight, largest);
                answer = TSidebarColumnRule::resize(column, press, resized, target);
                const std::string broken = brokenBy(column, press, resized, target, answer);
                ASSERT_EQ(broken, "") << "seed " << GetParam() << ", widget " << resized << " to " << target << " in "
                                      << describe({column, press}) << " gave " << ::testing::PrintToString(answer.m_Heights);
                movesThatMovedNothing += answer.m_Heights == heightsOf(press) && target != start;
            }
            if (back) {
                ++dragsBack;
                // And so, as every move is checked, the player's and held heights as they were.
                ASSERT_EQ(answer.m_Heights, heightsOf(press)) << "seed " << GetParam() << " " << describe({column, press});
            }
            const std::string lost = lostByATallerWindow(column, press, answer);
            ASSERT_EQ(lost, "") << "seed " << GetParam() << ", widget " << resized << " in " << describe({column, press})
                                << " left " << ::testing::PrintToString(answer.m_Heights);
            drawn.m_Widgets = after(press, answer);
        }
        if (drawn.m_Widgets.empty()) {
            continue;
        }
        const std::size_t minimised = std::size_t(draw.between(0, int(drawn.m_Widgets.size()) - 1));
        if (!drawn.m_Widgets[minimised].m_Minimised) {
            ++minimises;
            const std::string broken = brokenByAMinimise(column, drawn.m_Widgets, minimised);
            ASSERT_EQ(broken, "") << "seed " << GetParam() << ", widget " << minimised << " minimised in "
                                  << describe(drawn);
        }
    }
    // The draw reaches what the rules are about.
    EXPECT_GT(movesThatMovedNothing, 20000);
    EXPECT_GT(dragsBack, 10000);
    EXPECT_GT(minimises, 8000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TSidebarColumnRulePropertyTest, ::testing::Range(1u, 9u));

} // namespace property
} // namespace
