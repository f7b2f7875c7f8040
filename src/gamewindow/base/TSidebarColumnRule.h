#pragma once
#include <cstddef>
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
    /// The height at which all it has to show is in sight (a trade: every part of it with one row
    /// of its list): what it holds above this is the first room the column takes. Below
    /// m_MinHeight for none.
    int m_WholeHeight = -1;
    /// Its height now. A widget the column has already put below its minimum (there was no more
    /// room) keeps that as its smallest, so that a later pass does not close it for the height the
    /// column itself took from it.
    int m_Height = 0;
    /// Minimised to its caption bar: it keeps m_Height, and may still be closed.
    bool m_Minimised = false;
    /// Opened, maximised or grown in the change being laid out: never closed for the widgets that
    /// were there before it, and it needs its whole minimum whatever its height now.
    bool m_ArrivedNow = false;
    /// The height the player's last resize or minimise left it at, while the column's room is
    /// what it was then: it grows no further, so that room the player gave one widget is not
    /// taken back by the next pass for another. Below 0 for none.
    int m_HeldHeight = -1;
};

/// The column: its height for widgets and the least height of a widget (its caption bar).
struct TSidebarColumn
{
    int m_Height = 0;
    int m_LeastWidgetHeight = 0;
};

/// The rule's answer, for each widget in the order given: its height (0 when closed), whether
/// the column closes it to make room, its player's height and its held height from now on.
struct TSidebarColumnLayout
{
    std::vector<int> m_Heights;
    std::vector<bool> m_Closed;
    std::vector<int> m_PlayerHeights;
    std::vector<int> m_HeldHeights;
};

/// The one rule that lays out a sidebar column's widgets, top to bottom, for every change: a
/// widget that arrives, a window that changes, a maximise, a close, the restore at login
/// (decide), a minimise (minimise) and the player's resize (resize).
class TSidebarColumnRule
{
public:
    /// Each widget gets its player's height while the column has the room; otherwise, each step
    /// from the bottom up and only as far as needed:
    /// 1. every widget gives what it holds above its whole height, whatever its kind;
    /// 2. lists and containers shrink toward their minimum;
    /// 3. trades shrink toward their minimum;
    /// and only when the minimums do not fit:
    /// 4. lists close, then containers: a list wherever it stands goes before any container, as
    ///    its close costs the player nothing but opening it again, while a container's close
    ///    goes to the server and its place in the column is lost;
    /// 5. of the widgets that arrived in this change, all but the topmost one that is not a trade
    ///    close;
    /// 6. whatever is open shrinks below its minimum, down to the column's least widget height.
    /// Trades are never closed. Room a close frees beyond what was needed goes back to the widgets
    /// that are below their player's height, the top-most first, none beyond its held height.
    /// Player's and held heights stay as they are. The answer depends only on what it is given: a
    /// second pass over its own answer changes nothing.
    static TSidebarColumnLayout decide(const TSidebarColumn &Column, const std::vector<TSidebarColumnWidget> &Widgets);

    /// The player drags widget Resized to Height (within its own minimum and largest height);
    /// Widgets is the column as it was when the player took the grip, from which every move of
    /// one drag is reckoned, so that a drag back gives back what the drag took. The widgets above
    /// it keep their heights; the free height and then the widgets below it give what it grows
    /// by, first what they hold above their whole heights, then down to their minimums, each step
    /// bottom-most first whatever their kind; the height it gives up goes to the widgets below,
    /// bottom-most first, each up to its largest height, and what none takes stays free. Nothing
    /// closes. The widgets whose heights the drag changed, the resized one among them, have their
    /// new heights as their player's heights; the others keep theirs. Every widget not minimised
    /// is held at its height, so that the next pass keeps the column as the player left it. A
    /// drag that changes no height changes nothing.
    static TSidebarColumnLayout resize(const TSidebarColumn &Column, const std::vector<TSidebarColumnWidget> &Widgets,
                                       std::size_t Resized, int Height);

    /// The player minimises widget Minimised, which Widgets still shows at its height: it keeps
    /// its caption bar (the column's least widget height), and its caption stays where it is, as
    /// every widget above it is held at its height; the room it frees goes to the widgets below
    /// it as decide gives it, or stays free. The minimised widget is held at the height it had,
    /// which its maximise asks for while the column's room is unchanged.
    static TSidebarColumnLayout minimise(const TSidebarColumn &Column, const std::vector<TSidebarColumnWidget> &Widgets,
                                         std::size_t Minimised);
};

} // namespace velmo::gamewindow
