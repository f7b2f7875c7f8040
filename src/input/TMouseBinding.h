#pragma once
#include <vector>
namespace velmo::input {

/// Where a click happened. In a binding, the world map (0) stands for every location.
enum EMouseInputLocation : int
{
    MouseInputLocationWorldMap = 0,
    MouseInputLocationBattleList = 1,
    MouseInputLocationContainerOrInventorySlot = 2,
    MouseInputLocationChatChannelTab = 3,
    MouseInputLocationChatChannelText = 4,
    MouseInputLocationMinimap = 5,
    MouseInputLocationVipList = 6,
};

/// In a binding's modifiers: valid whatever keyboard modifiers are held.
inline constexpr int AnyKeyboardModifiers = 0x0E000000;

/// One click (location, Qt mouse button, Qt keyboard modifiers) bound to game action types,
/// highest priority first.
struct TMouseBinding
{
    int m_LocationKind = MouseInputLocationWorldMap;
    int m_MouseButton = 0;
    int m_KeyboardModifiers = 0;
    std::vector<int> m_GameActionTypes;
};

/// The bindings of one control scheme; their order decides between matches.
using TMouseBindingTable = std::vector<TMouseBinding>;

} // namespace velmo::input
