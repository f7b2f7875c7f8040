#pragma once
#include <vector>
namespace velmo::gamewindow {

/// What the sidebar column may do to a widget to make room.
enum class ESidebarWidgetKind
{
    /// Its close the server never hears of (battle list, VIP list, skills, prey ...): shrunk before
    /// a trade, and the first to close.
    List,
    /// Closing it tells the server (a container): shrunk like a list, closed only once no list
    /// is left to close.
    Container,
    /// Its close ends what the player is doing with another (a trade): shrunk last, never closed.
    Trade,
};

/// One widget of the column as the rule sees it; heights are full widget heights (caption bar
/// included), in pixels.
struct TSidebarColumnWidget
{
    ESidebarWidgetKind m_Kind = ESidebarWidgetKind::List;
    /// The smallest height that keeps the widget usable.
    int m_MinHeight = 0;
    /// The height the player gave it (its first height, or the player's resize): what it gets
    /// whenever the column has the room.
    int m_PlayerHeight = 0;
    /// Its largest height; below m_MinHeight for none.
    int m_MaxHeight = -1;
    /// A lowered maximum does not cut the player's height (a container whose slots went).
    bool m_MaxHeightIsLazy = false;
    /// Its height now. A widget the column has already put below its minimum (there was no more
    /// room) keeps that as its smallest, so that a later pass does not close it for the height the
    /// column itself took from it.
    int m_Height = 0;
    /// Minimised to its caption bar: it keeps m_Height, and may still be closed.
    bool m_Minimised = false;
    /// Opened, maximised or grown in the change being laid out: never closed for the widgets that
    /// were there before it, and it needs its whole minimum whatever its height now.
    bool m_ArrivedNow = false;
    /// Keeps m_Height whatever happens (the widgets above one the player is resizing).
    bool m_Fixed = false;
};

/// The column: its height for widgets, the least height of a widget (its caption bar) and
/// whether the change may close widgets at all (a player's resize may not).
struct TSidebarColumn
{
    int m_Height = 0;
    int m_LeastWidgetHeight = 0;
    bool m_MayClose = true;
};

/// The rule's answer, for each widget in the order given: its height (0 when closed) and
/// whether the column closes it to make room.
struct TSidebarColumnLayout
{
    std::vector<int> m_Heights;
    std::vector<bool> m_Closed;
};

/// The one rule that lays out a sidebar column's widgets, top to bottom, for every change: a
/// widget that arrives, a window that changes, the player's resize, a minimise or a maximise, a
/// close, the restore at login. Each widget gets its player's height while the column has the
/// room; otherwise, each step from the bottom up and only as far as needed:
/// 1. lists and containers shrink toward their minimum;
/// 2. trades shrink toward their minimum;
/// and only when the minimums do not fit:
/// 3. lists close, then containers;
/// 4. of the widgets that arrived in this change, all but the topmost one that is not a trade close;
/// 5. whatever is open shrinks below its minimum, down to the column's least widget height.
/// Trades are never closed. Room a close frees beyond what was needed goes back to the widgets
/// that are below their player's height, the top-most first. The answer depends only on what it
/// is given: a second pass over its own answer changes nothing.
class TSidebarColumnRule
{
public:
    static TSidebarColumnLayout decide(const TSidebarColumn &Column, const std::vector<TSidebarColumnWidget> &Widgets);
};

} // namespace velmo::gamewindow
