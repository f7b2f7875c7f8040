#pragma once
#include <memory>
#include <vector>
#include <QColor>
#include <QMetaType>
#include <QObject>
#include "shared/TimeUnits.h"
#include "worldmap/FieldStackOrder.h"
#include "worldmap/FieldTargetObjects.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::worldmap {
class IWorldMapCreature;
class IWorldMapCreatureInstance;

/// One field of the world map: the stack of at most ten appearance instances on one coordinate,
/// in the server's order, so that a stack position means the same object on both sides. From the
/// stack it derives the draw order, the elevation of every instance and the hook direction of
/// hung objects, and it answers what walking, picking, actions and the minimap ask of a field.
class TWorldMapField : public QObject
{
    Q_OBJECT
public:
    static constexpr quint8 MaximumStackSize = 10;
    /// The stack position of an instance that is not on the field.
    static constexpr quint8 NotOnField = 255;

    explicit TWorldMapField(const TWorldMapCoordinate &Coordinate);
    /// Creatures still on the field no longer count as shown on the map.
    ~TWorldMapField() override;

    virtual bool isEmpty() const;
    virtual const TWorldMapCoordinate &getCoordinate() const;
    virtual const TAppearanceInstanceStack &getAppearanceInstances() const;
    virtual const TAppearanceInstanceStack &getAppearanceInstancesInDrawOrder() const;
    /// The creatures of the creature instances, in stack order.
    virtual std::vector<std::shared_ptr<IWorldMapCreature>> getCreatures() const;
    /// Replaces the stack; instances beyond the tenth are dropped.
    virtual void setAppearanceInstances(const TAppearanceInstanceStack &Instances);
    /// Inserts before StackPosition (appends beyond the stack); returns the instance pushed out
    /// of a full stack, or empty.
    virtual std::shared_ptr<IWorldMapAppearanceInstance>
    insertAppearanceInstanceAt(std::shared_ptr<IWorldMapAppearanceInstance> Instance, quint8 StackPosition);
    /// Inserts by the stacking rule; returns the instance left out (Instance itself when it
    /// finds no room, or the one pushed out), or empty.
    virtual std::shared_ptr<IWorldMapAppearanceInstance>
    insertAppearanceInstance(std::shared_ptr<IWorldMapAppearanceInstance> Instance);
    /// Empty when the position is beyond the stack.
    virtual std::shared_ptr<IWorldMapAppearanceInstance> removeAppearanceInstanceAt(quint8 StackPosition);
    virtual std::shared_ptr<IWorldMapAppearanceInstance> getAppearanceInstanceAt(quint8 StackPosition) const;
    virtual TStackPositionAndInstance getTopMoveObject() const;
    /// Raises std::out_of_range on an empty field.
    virtual TStackPositionAndInstance getTopUseObject() const;
    virtual TStackPositionAndInstance getTopLookObject() const;
    virtual TStackPositionAndInstance getTopMultiUseObject() const;
    virtual std::vector<std::shared_ptr<IWorldMapCreatureInstance>> getCreatureInstancesInDrawOrder() const;
    /// Index of that very instance, NotOnField when it is not on the field.
    virtual quint8 getStackPosition(const std::shared_ptr<IWorldMapAppearanceInstance> &Instance) const;
    /// Changes nothing and returns empty unless a creature instance is at that position.
    virtual std::shared_ptr<IWorldMapCreatureInstance> removeCreatureInstanceAt(quint8 StackPosition);
    /// Returns the instance pushed out.
    virtual std::shared_ptr<IWorldMapAppearanceInstance>
    replaceAppearanceInstanceAt(quint8 StackPosition, std::shared_ptr<IWorldMapAppearanceInstance> Instance);

    virtual bool hasLookableGroundOrBottom() const;
    virtual bool hasGround() const;
    virtual bool hasBottomObject() const;
    virtual bool blocksSight() const;
    virtual bool hasDontHideObject() const;
    virtual bool isTranslucent() const;
    /// An avoid object or any creature.
    virtual bool isAvoided() const;
    /// An unpass object, or an unpassable creature other than the own player.
    virtual bool blocksMovement() const;
    /// An unpass object, creatures not counted.
    virtual bool hasUnpassableObject() const;
    /// Summed heights of the pile, at most 24 sub-fields.
    virtual quint8 getElevation() const;
    /// Of the lowest ground; 255 without ground.
    virtual quint16 getGroundWaypoints() const;
    /// 0 walkable, 1 blocked, 2 not walkable.
    virtual quint8 getWalkability() const;
    virtual void updateForNextFrame(shared::TMilliseconds FrameTime);
    /// Of the topmost instance that has one; invalid when none has.
    virtual QColor getAutomapColor() const;
    /// Set while a creature was moved onto or off this field ahead of the server: the stack then
    /// differs from the one the server's stack positions refer to.
    virtual bool getMovementFlag() const { return m_MovementFlag; }
    virtual void setMovementFlag(bool MovementFlag) { m_MovementFlag = MovementFlag; }
    /// Bit n is set when the instance at stack position n is a lying object. Kept with the stack:
    /// the renderer asks every field on screen in every frame.
    quint16 getLyingObjectStackPositions() const { return m_LyingObjectStackPositions; }

Q_SIGNALS:
    /// After every change of the stack.
    void appearanceInstancesChanged(const velmo::worldmap::TWorldMapField *pWorldMapField);

protected:
    virtual void updateElevationsAndHooks();
    virtual void updateDrawOrder();

private:
    /// The derived data, then the signal: how every stack operation ends.
    void stackChanged();
    template <typename Predicate> bool anyInstance(Predicate predicate) const;

    TAppearanceInstanceStack m_AppearanceInstances;
    TAppearanceInstanceStack m_AppearanceInstancesInDrawOrder;
    TWorldMapCoordinate m_Coordinate;
    quint8 m_Elevation = 0;
    bool m_MovementFlag = false;
    quint16 m_LyingObjectStackPositions = 0;
};

} // namespace velmo::worldmap

Q_DECLARE_METATYPE(const velmo::worldmap::TWorldMapField *)
