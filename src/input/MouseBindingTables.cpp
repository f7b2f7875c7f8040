/*
 * Builds the binding tables of the three control schemes. Each row ties a place, a mouse button
 * and keyboard modifiers to a list of game action types. Lists that several rows need come from
 * small functions, some of which extend another's list. Tables and lists are function-local
 * statics, so the references handed out stay valid until the program ends.
 */
#include "MouseBindingTables.h"
#include <Qt>
#include "input/actions/EGameActionType.h"

namespace velmo::input {
namespace {

constexpr int Left = Qt::LeftButton;
constexpr int Right = Qt::RightButton;
constexpr int Middle = Qt::MiddleButton;

constexpr int None = Qt::NoModifier;
constexpr int Shift = Qt::ShiftModifier;
constexpr int Control = Qt::ControlModifier;
constexpr int Alt = Qt::AltModifier;
// Two flags combined make a value that equals neither Control nor Alt, so the tables give the
// combination rows of its own beside those for Alt.
constexpr int ControlAlt = Qt::ControlModifier | Qt::AltModifier;
// Stands in rows that are meant for a button whatever modifiers are held, unlike None, which is
// the state with no modifier.
constexpr int Any = AnyKeyboardModifiers;

// The rows under this name are filed under the world map location.
constexpr int Every = MouseInputLocationWorldMap;
constexpr int BattleList = MouseInputLocationBattleList;
constexpr int Slot = MouseInputLocationContainerOrInventorySlot;
constexpr int ChatTab = MouseInputLocationChatChannelTab;
constexpr int ChatText = MouseInputLocationChatChannelText;
constexpr int Minimap = MouseInputLocationMinimap;
constexpr int VipList = MouseInputLocationVipList;

constexpr int ContextMenu = GameActionTypeContextMenu;
constexpr int Walk = GameActionTypePlayerMovementIntent;
// The notice that there is nothing to do. Where a list contains it, it stands last, after the real
// actions.
constexpr int Nothing = GameActionTypeAddTextMessageToMapwindow;

// The action lists that several schemes share.
const std::vector<int> &useList()
{
    // Initialised on the first call, so a list that is joined from this one finds it complete
    // whatever runs first.
    static const std::vector<int> s_List{GameActionTypeUse, GameActionTypeUseOnCreature, GameActionTypeUseWith,
                                         GameActionTypeOpen, GameActionTypeOpenInNewWindow};
    return s_List;
}

const std::vector<int> &attackList()
{
    static const std::vector<int> s_List{GameActionTypeAttack, GameActionTypeStopAttacking};
    return s_List;
}

// The first list is taken by value: the shared static list passed in is copied and stays as it
// was. The entries of the second follow those of the first.
std::vector<int> join(std::vector<int> first, const std::vector<int> &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<int> &useListWithNotice()
{
    // Kept apart from useList because the slot rows of the classic scheme use that list without
    // the notice.
    static const std::vector<int> s_List = join(useList(), {Nothing});
    return s_List;
}

const std::vector<int> &attackListWithNotice()
{
    static const std::vector<int> s_List = join(attackList(), {Nothing});
    return s_List;
}

const std::vector<int> &fullRightClickList()
{
    // Joins the attack list without its notice, so the notice appears once and at the end: 2
    // attack types, 5 use types and the notice make 8 entries.
    static const std::vector<int> s_List = join(attackList(), useListWithNotice());
    return s_List;
}

const std::vector<int> &lookList()
{
    static const std::vector<int> s_List{GameActionTypeLook, GameActionTypeLookAtCreature, Nothing};
    return s_List;
}

} // namespace

// On the map a plain left click walks and a plain right click takes the full list, while Control
// with either button opens the context menu. Alt with the left button attacks on the map but uses
// or opens things in a slot, hence the separate slot rows.
const TMouseBindingTable &classicMouseBindings()
{
    static const TMouseBindingTable s_Table{
        {Every, Left, None, {Walk}},
        {Every, Middle, None, lookList()},
        {Every, Left, Shift, lookList()},
        {Every, Left, Control, {ContextMenu, Nothing}},
        {Every, Left, Alt, {GameActionTypeAttack, Nothing}},
        {Every, Left, ControlAlt, {GameActionTypeAttack, Nothing}},
        {Every, Right, None, fullRightClickList()},
        {Every, Right, Control, {ContextMenu, Nothing}},
        {BattleList, Left, None, attackList()},
        {BattleList, Right, None, {ContextMenu}},
        {Slot, Left, Alt, useList()},
        {Slot, Left, ControlAlt, useList()},
        {ChatTab, Right, Any, {ContextMenu}},
        {ChatText, Right, Any, {ContextMenu}},
        {Minimap, Right, Any, {ContextMenu}},
        {Minimap, Left, Any, {Walk}},
        {VipList, Right, Any, {ContextMenu}},
    };
    return s_Table;
}

// Here the context menu sits on the plain right click of the map, and Control with either button
// uses things. In a slot Alt with the left button opens the menu, and in the battle list Control
// with the left button does.
const TMouseBindingTable &legacyMouseBindings()
{
    static const TMouseBindingTable s_Table{
        {Every, Left, None, {Walk}},
        {Every, Middle, None, {Walk}},
        {Every, Left, Shift, lookList()},
        {Every, Left, Control, useListWithNotice()},
        {Every, Left, Alt, attackListWithNotice()},
        {Every, Left, ControlAlt, attackListWithNotice()},
        // Any right click on the map can at least tell the player there is nothing; the
        // bindings below override this one for their modifiers.
        {Every, Right, Any, {Nothing}},
        {Every, Right, Control, useListWithNotice()},
        {Every, Right, None, {ContextMenu, Nothing}},
        {BattleList, Left, None, attackList()},
        {BattleList, Left, Control, {ContextMenu}},
        {Slot, Left, Alt, {ContextMenu}},
        {Slot, Left, ControlAlt, {ContextMenu}},
        {ChatTab, Right, Any, {ContextMenu}},
        {ChatText, Right, Any, {ContextMenu}},
        {Minimap, Right, Any, {ContextMenu}},
        {Minimap, Left, Any, {Walk}},
        {VipList, Right, Any, {ContextMenu}},
    };
    return s_Table;
}

// The plain left click is the smart click, so walking moves to the middle button and to Control
// with the left one. In a slot Alt opens things in a new window. The battle list and the minimap
// have no rows of their own.
const TMouseBindingTable &leftSmartClickMouseBindings()
{
    static const TMouseBindingTable s_Table{
        {Every, Left, None, {GameActionTypeSmartClick}},
        {Every, Left, Shift, lookList()},
        {Every, Left, Control, {Walk, Nothing}},
        {Every, Middle, None, {Walk, Nothing}},
        {Every, Right, None, {ContextMenu, Nothing}},
        {Slot, Left, Alt, {GameActionTypeOpenInNewWindow}},
        {Slot, Left, ControlAlt, {GameActionTypeOpenInNewWindow}},
        {ChatTab, Right, Any, {ContextMenu}},
        {ChatText, Right, Any, {ContextMenu}},
        {VipList, Right, Any, {ContextMenu}},
    };
    return s_Table;
}

} // namespace velmo::input
