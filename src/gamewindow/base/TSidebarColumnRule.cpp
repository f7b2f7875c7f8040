#include "gamewindow/base/TSidebarColumnRule.h"
#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
namespace velmo::gamewindow {

namespace {

using TWidgets = std::vector<TSidebarColumnWidget>;

/// How far the squeeze had to go for the open widgets to fit.
enum class EReach
{
    Lists,  ///< lists and containers gave enough (or nothing had to give)
    Trades, ///< the trades gave too
    Beyond, ///< the minimums do not fit: widgets went below them, or out of the column
};

struct TSqueeze
{
    std::vector<int> m_Heights;
    EReach m_Reach = EReach::Lists;
};

bool keepsItsHeight(const TSidebarColumnWidget &Widget)
{
    return Widget.m_Minimised;
}

int minimumOf(const TSidebarColumnWidget &Widget)
{
    return keepsItsHeight(Widget) ? Widget.m_Height : Widget.m_MinHeight;
}

/// Its minimum, or the height below it that the column has already given it.
int smallestOf(const TSidebarColumnWidget &Widget, int LeastHeight)
{
    if (keepsItsHeight(Widget)) {
        return Widget.m_Height;
    }
    if (!Widget.m_ArrivedNow && Widget.m_Height > 0 && Widget.m_Height < Widget.m_MinHeight) {
        return std::max(Widget.m_Height, LeastHeight);
    }
    return Widget.m_MinHeight;
}

/// What the widget holds above this is not content: the first room the column takes. None is
/// treated as no height at all.
int wholeHeightOf(const TSidebarColumnWidget &Widget)
{
    return Widget.m_WholeHeight >= Widget.m_MinHeight ? Widget.m_WholeHeight : std::numeric_limits<int>::max();
}

/// The most the widget takes: its maximum, which a lazy one only stops growing at.
int largestHeightOf(const TSidebarColumnWidget &Widget)
{
    if (Widget.m_MaxHeight < Widget.m_MinHeight) {
        return std::numeric_limits<int>::max();
    }
    return Widget.m_MaxHeightIsLazy ? std::max(Widget.m_Height, Widget.m_MaxHeight) : Widget.m_MaxHeight;
}

int wishedHeightOf(const TSidebarColumnWidget &Widget)
{
    if (keepsItsHeight(Widget)) {
        return Widget.m_Height;
    }
    int height = std::max(Widget.m_PlayerHeight, Widget.m_MinHeight);
    if (Widget.m_MaxHeight >= Widget.m_MinHeight && !Widget.m_MaxHeightIsLazy) {
        height = std::min(height, Widget.m_MaxHeight);
    }
    if (Widget.m_HeldHeight >= 0) {
        // A widget that needs its whole minimum now is not held below it.
        height = std::min(height, Widget.m_ArrivedNow ? std::max(Widget.m_HeldHeight, Widget.m_MinHeight)
                                                      : Widget.m_HeldHeight);
    }
    return height;
}

/// The open widgets at their wished heights, then squeezed from the bottom up as far as needed.
TSqueeze squeeze(const TSidebarColumn &Column, const TWidgets &Widgets, const std::vector<bool> &Closed)
{
    TSqueeze result;
    const std::size_t count = Widgets.size();
    result.m_Heights.assign(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        result.m_Heights[i] = Closed[i] ? 0 : wishedHeightOf(Widgets[i]);
    }
    int over = std::accumulate(result.m_Heights.begin(), result.m_Heights.end(), 0) - Column.m_Height;
    const auto give = [&](const std::function<bool(const TSidebarColumnWidget &)> &Gives,
                          const std::function<int(const TSidebarColumnWidget &)> &DownTo) {
        for (std::size_t i = count; i-- > 0 && over > 0;) {
            const TSidebarColumnWidget &widget = Widgets[i];
            if (Closed[i] || keepsItsHeight(widget) || !Gives(widget)) {
                continue;
            }
            const int taken = std::min(over, result.m_Heights[i] - DownTo(widget));
            if (taken > 0) {
                result.m_Heights[i] -= taken;
                over -= taken;
            }
        }
    };
    const auto smallest = [&](const TSidebarColumnWidget &Widget) {
        return smallestOf(Widget, Column.m_LeastWidgetHeight);
    };
    // Room that shows nothing goes before any widget gives what it shows.
    give([](const TSidebarColumnWidget &) { return true; }, wholeHeightOf);
    give([](const TSidebarColumnWidget &Widget) { return Widget.m_Kind != ESidebarWidgetKind::Trade; }, minimumOf);
    if (over <= 0) {
        return result;
    }
    result.m_Reach = EReach::Trades;
    give([](const TSidebarColumnWidget &Widget) { return Widget.m_Kind == ESidebarWidgetKind::Trade; }, minimumOf);
    // Everything at its minimum first: a widget the column had put below it gets that back
    // before any other grows beyond its own.
    give([](const TSidebarColumnWidget &) { return true; }, smallest);
    if (over <= 0) {
        return result;
    }
    result.m_Reach = EReach::Beyond;
    give([](const TSidebarColumnWidget &) { return true; },
         [&](const TSidebarColumnWidget &Widget) { return std::min(smallest(Widget), Column.m_LeastWidgetHeight); });
    return result;
}

/// The bottom-most open widget that Closable allows, or count for none.
std::size_t bottomMost(const TWidgets &Widgets, const std::vector<bool> &Closed,
                       const std::function<bool(std::size_t)> &Closable)
{
    for (std::size_t i = Widgets.size(); i-- > 0;) {
        if (!Closed[i] && Closable(i)) {
            return i;
        }
    }
    return Widgets.size();
}

/// One height of every widget: its height, its player's height or its held height.
std::vector<int> heightsOf(const TWidgets &Widgets, int TSidebarColumnWidget::*Height)
{
    std::vector<int> result;
    result.reserve(Widgets.size());
    for (const TSidebarColumnWidget &widget : Widgets) {
        result.push_back(widget.*Height);
    }
    return result;
}

/// An answer of these heights that leaves every player's and held height as it is.
TSidebarColumnLayout answerOf(std::vector<int> Heights, std::vector<bool> Closed, const TWidgets &Widgets)
{
    return {std::move(Heights), std::move(Closed), heightsOf(Widgets, &TSidebarColumnWidget::m_PlayerHeight),
            heightsOf(Widgets, &TSidebarColumnWidget::m_HeldHeight)};
}

} // namespace

TSidebarColumnLayout TSidebarColumnRule::decide(const TSidebarColumn &Column, const TWidgets &Widgets)
{
    const std::size_t count = Widgets.size();
    std::vector<bool> closed(count, false);
    const auto isList = [&](std::size_t i) {
        return !Widgets[i].m_ArrivedNow && Widgets[i].m_Kind == ESidebarWidgetKind::List;
    };
    const auto isContainer = [&](std::size_t i) {
        return !Widgets[i].m_ArrivedNow && Widgets[i].m_Kind == ESidebarWidgetKind::Container;
    };
    // The topmost widget of this change that may be closed at all is the one the player asked
    // for: it stays, below its minimum if need be. The others of the change wait their turn.
    std::size_t keptArrival = count;
    for (std::size_t i = 0; i < count && keptArrival == count; ++i) {
        if (Widgets[i].m_ArrivedNow && Widgets[i].m_Kind != ESidebarWidgetKind::Trade) {
            keptArrival = i;
        }
    }
    const auto isLaterArrival = [&](std::size_t i) {
        return Widgets[i].m_ArrivedNow && Widgets[i].m_Kind != ESidebarWidgetKind::Trade && i != keptArrival;
    };
    for (;;) {
        TSqueeze fitted = squeeze(Column, Widgets, closed);
        std::size_t toClose = count;
        // Only what does not fit at its smallest closes: a pass that closed a list while the
        // trades could still give would, on the next pass, close the list the player has just
        // opened beside them.
        if (fitted.m_Reach == EReach::Beyond) {
            toClose = bottomMost(Widgets, closed, isList);
            if (toClose == count) {
                toClose = bottomMost(Widgets, closed, isContainer);
            }
            if (toClose == count) {
                toClose = bottomMost(Widgets, closed, isLaterArrival);
            }
        }
        if (toClose == count) {
            return answerOf(std::move(fitted.m_Heights), std::move(closed), Widgets);
        }
        closed[toClose] = true;
    }
}

TSidebarColumnLayout TSidebarColumnRule::resize(const TSidebarColumn &Column, const TWidgets &Widgets,
                                                std::size_t Resized, int Height)
{
    const std::size_t count = Widgets.size();
    TSidebarColumnLayout result =
        answerOf(heightsOf(Widgets, &TSidebarColumnWidget::m_Height), std::vector<bool>(count, false), Widgets);
    std::vector<int> &heights = result.m_Heights;
    if (Resized >= count) {
        return result;
    }
    // Lends Amount to the widgets below the resized one (takes it from them when negative),
    // bottom-most first, each as far as Bound; returns what none of them could take or give.
    const auto lend = [&](int Amount, const std::function<int(const TSidebarColumnWidget &)> &Bound) {
        for (std::size_t i = count; i-- > Resized + 1 && Amount != 0;) {
            if (Widgets[i].m_Minimised) {
                continue;
            }
            const int room = Bound(Widgets[i]) - heights[i];
            const int moved = Amount > 0 ? std::clamp(room, 0, Amount) : std::clamp(room, Amount, 0);
            heights[i] += moved;
            Amount -= moved;
        }
        return Amount;
    };
    const int change = Height - heights[Resized];
    if (change > 0) {
        // What the free height does not cover the widgets below give: first what they hold
        // beyond their whole heights, then down to their minimums.
        const int free = Column.m_Height - std::accumulate(heights.begin(), heights.end(), 0);
        int missing = change - std::clamp(free, 0, change);
        missing = -lend(-missing, wholeHeightOf);
        missing = -lend(-missing, [](const TSidebarColumnWidget &Widget) { return Widget.m_MinHeight; });
        heights[Resized] += change - missing;
    } else if (change < 0) {
        heights[Resized] = Height;
        lend(-change, largestHeightOf);
    }
    if (heights[Resized] == Widgets[Resized].m_Height) {
        // Nothing moved: the heights the window forced on the column stay forced, not the player's.
        return result;
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (Widgets[i].m_Minimised) {
            continue;
        }
        if (heights[i] != Widgets[i].m_Height) {
            result.m_PlayerHeights[i] = heights[i];
        }
        result.m_HeldHeights[i] = heights[i];
    }
    return result;
}

TSidebarColumnLayout TSidebarColumnRule::minimise(const TSidebarColumn &Column, const TWidgets &Widgets,
                                                  std::size_t Minimised)
{
    if (Minimised >= Widgets.size() || Widgets[Minimised].m_Minimised) {
        return decide(Column, Widgets);
    }
    TWidgets widgets = Widgets;
    for (std::size_t i = 0; i <= Minimised; ++i) {
        if (!widgets[i].m_Minimised) {
            widgets[i].m_HeldHeight = widgets[i].m_Height;
        }
    }
    widgets[Minimised].m_Height = Column.m_LeastWidgetHeight;
    widgets[Minimised].m_Minimised = true;
    return decide(Column, widgets);
}

} // namespace velmo::gamewindow
