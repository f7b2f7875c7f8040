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
    /// Equality with a context of the same kind, by the data of that kind. A kind without data
    /// to compare (the unknown location) equals nothing, not even itself.
    virtual bool equalsSameKind(const IGameActionContext &other) const;

    /// Same kind and equal data; besides, a map field equals an object on that same field
    /// whatever its stack position, in either order. There is no ordering of contexts.
    bool operator==(const IGameActionContext &other) const;
    bool operator!=(const IGameActionContext &other) const { return !(*this == other); }
};

} // namespace velmo::input
