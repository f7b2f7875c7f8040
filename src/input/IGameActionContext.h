#pragma once
namespace velmo::input {

/// The kinds of game-action contexts (IGameActionContext::getType).
enum EGameActionContextType : int
{
    GameActionContextInventory = 0,
    GameActionContextContainerWithSlot = 1,
    GameActionContextBattleList = 2,
    GameActionContextWorldMap = 3,
    GameActionContextUnknown = 4,
    GameActionContextNPCChatKeyword = 5,
    GameActionContextObjectAppearanceType = 6,
    GameActionContextObjectCreature = 7,
    GameActionContextWorldMapCoordinate = 8,
    GameActionContextWorldMapCoordinateWithStackPosition = 9,
};

/// Where the thing a game action concerns is (a location context), or which thing it is (an
/// object context). Contexts are immutable and held through std::shared_ptr.
class IGameActionContext
{
public:
    virtual ~IGameActionContext() = default;
    /// An EGameActionContextType.
    virtual int getType() const = 0;
};

} // namespace velmo::input
