#pragma once
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>
#include <QObject>
#include "shared/TimeUnits.h"
#include "worldmap/TMinimapDataOfOneField.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapCuboid.h"
namespace velmo::shared { class IClockService; }
namespace velmo::worldmap {
class ICreatureStepDurationCalculator;
class IWorldMapAppearanceInstance;
class IWorldMapCreature;
class IWorldMapCreatureInstance;
class TWorldMapField;

using TWorldMapFieldsInVolume = std::vector<std::pair<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>>>;
/// Walking cost of every known field that a path may cross.
using TPathCostMap = std::unordered_map<TWorldMapCoordinate, quint16, TWorldMapCoordinateHashFunctor>;

/// The part of the world the server has described: a volume of fields around the player (the
/// stored volume, widened by margins) and one field for each of its coordinates that has been
/// filled. Map messages set the volume and fill the fields; creature moves go between fields;
/// the renderer, the picker, path finding and the minimap read it. Questions about a field that
/// is not stored get the answers of a blocked field without ground.
class TWorldMapStorage : public QObject
{
    Q_OBJECT
public:
    TWorldMapStorage(std::shared_ptr<ICreatureStepDurationCalculator> pStepDurationCalculator,
                     std::shared_ptr<shared::IClockService> pClock);
    ~TWorldMapStorage() override;

    /// Widens Volume by the margins, stores it and drops the fields outside it.
    virtual void setStoredVolume(TWorldMapCuboid Volume);
    virtual TWorldMapCuboid getStoredVolume() const;
    virtual bool isInStoredVolume(const TWorldMapCoordinate &Coordinate) const;
    virtual bool hasField(const TWorldMapCoordinate &Coordinate) const;
    virtual std::shared_ptr<TWorldMapField> getField(const TWorldMapCoordinate &Coordinate) const;
    /// In coordinate order.
    virtual TWorldMapFieldsInVolume getFieldsInVolume(const TWorldMapCuboid &Volume) const;
    /// Field by field in coordinate order, each field's in stack order.
    virtual std::vector<std::shared_ptr<IWorldMapCreature>> getCreaturesInVolume(const TWorldMapCuboid &Volume) const;
    /// Empty outside the stored volume.
    virtual std::shared_ptr<TWorldMapField> getOrCreateField(const TWorldMapCoordinate &Coordinate);
    /// Replaces the field there; an empty pointer removes it. Nothing happens outside the stored
    /// volume; a field of another coordinate raises std::invalid_argument.
    virtual void setField(const TWorldMapCoordinate &Coordinate, std::shared_ptr<TWorldMapField> pField);
    /// The server moved a creature from one field to another. Raises std::runtime_error, having
    /// changed nothing, when there is no creature at the origin or no field at the target.
    virtual void moveCreature(TWorldMapCoordinate From, quint8 FromStackPosition, const TWorldMapCoordinate &To);
    /// The server moved the creature of this instance (named by its id) to To, from wherever it
    /// stands. Raises std::runtime_error, having changed nothing, when there is no field at To.
    virtual void moveCreatureInstance(const std::shared_ptr<IWorldMapCreatureInstance> &pCreatureInstance,
                                      const TWorldMapCoordinate &To);
    /// Moves a creature ahead of the server (the player's predicted step), or back to the field
    /// where the server has it. Until the server confirms the move, both fields' movement flags
    /// are set. A step to a neighbouring field animates; a longer move places the creature at once.
    virtual void moveCreatureLocally(const std::shared_ptr<IWorldMapCreature> &pCreature,
                                     const TWorldMapCoordinate &From, const TWorldMapCoordinate &To);
    /// The field's movement flag; true for a field the map does not hold.
    virtual bool getMovementFlagAt(const TWorldMapCoordinate &Coordinate) const;
    /// Puts a creature moved ahead of the server back where the server has it, without a step,
    /// when the field there carries a movement flag: the server's change of that field refers to
    /// the stack as the server knows it.
    virtual void revertLocalMoveAt(const TWorldMapCoordinate &Coordinate);
    /// Clears the way for the server's placing of the creature (a creature described in a map
    /// message), which the caller does next. A move of it ahead of the server is put back first,
    /// as for every change the server makes; then it leaves the field where the map shows it, even
    /// where the server places it on that very field: the server has a creature on one field,
    /// once, and counts the stack positions there without it.
    virtual void liftCreatureForPlacement(const std::shared_ptr<IWorldMapCreature> &pCreature);
    /// Puts the creature's instance on the field by the stacking rule and moves the creature there.
    virtual void placeCreatureInstance(std::shared_ptr<IWorldMapCreatureInstance> pCreatureInstance,
                                       const TWorldMapCoordinate &To);
    virtual std::shared_ptr<IWorldMapAppearanceInstance> getAppearanceInstanceAt(const TWorldMapCoordinate &Coordinate,
                                                                                 quint8 StackPosition) const;
    /// Raises std::runtime_error when there is no creature instance there.
    virtual std::shared_ptr<IWorldMapCreatureInstance> getCreatureInstanceAt(const TWorldMapCoordinate &Coordinate,
                                                                             quint8 StackPosition) const;
    virtual quint8 getElevation(const TWorldMapCoordinate &Coordinate) const;
    virtual quint16 getGroundWaypoints(const TWorldMapCoordinate &Coordinate) const;
    virtual quint8 getWalkability(const TWorldMapCoordinate &Coordinate) const;
    virtual bool hasUnpassableObject(const TWorldMapCoordinate &Coordinate) const;
    virtual bool hasGround(const TWorldMapCoordinate &Coordinate) const;
    virtual bool isTranslucent(const TWorldMapCoordinate &Coordinate) const;
    /// For a place the picker found: null without a field there; a position beyond the field's
    /// stack raises std::out_of_range.
    virtual IWorldMapAppearanceInstance *getAppearanceInstanceAtLocation(const TWorldMapCoordinate &Coordinate,
                                                                         quint8 StackPosition) const;
    /// A step to a neighbouring field animates; anything farther resets the creature's movement.
    virtual void startCreatureStep(const std::shared_ptr<IWorldMapCreature> &pCreature, const TWorldMapCoordinate &From,
                                   const TWorldMapCoordinate &To, int FromElevation, int ToElevation);
    virtual void updateForNextFrame(shared::TMilliseconds FrameTime);
    /// The fields of Start's floor a path may cross; a field with a creature or an avoid object
    /// only when it is the start or the destination.
    virtual std::shared_ptr<TPathCostMap> getPathCostMap(const TWorldMapCoordinate &Start,
                                                         const TWorldMapCoordinate &Destination) const;
    /// Take effect at the next setStoredVolume.
    virtual void setHorizontalMargins(int Left, int Right);
    virtual void setVerticalMargins(int Top, int Bottom);
    /// Empty without a field there.
    virtual std::shared_ptr<TMinimapDataOfOneField> getMinimapDataOfField(const TWorldMapCoordinate &Coordinate) const;
    virtual std::map<TWorldMapCoordinate, TMinimapDataOfOneField> getMinimapDataOfFloor(int Floor) const;
    virtual void fillMinimapData(const TWorldMapField &Field, TMinimapDataOfOneField &Data) const;

Q_SIGNALS:
    /// The field there was created, replaced or removed, or its stack changed.
    void informationAtWorldMapCoordinateHasChanged(velmo::worldmap::TWorldMapCoordinate Coordinate);
    /// Emitted before the fields that fell out of the volume are removed.
    void storedVolumeHasChanged(velmo::worldmap::TWorldMapCuboid NewStoredVolume);

private Q_SLOTS:
    void onFieldAppearanceInstancesChanged(const velmo::worldmap::TWorldMapField *pWorldMapField);

private:
    /// A creature moved ahead of the server, and where the server still has it.
    struct TLocalMove
    {
        std::weak_ptr<IWorldMapCreature> m_pCreature;
        std::weak_ptr<IWorldMapCreatureInstance> m_pInstance;
        TWorldMapCoordinate m_ServerField;
        quint8 m_ServerStackPosition = 0;
        TWorldMapCoordinate m_LocalField;
    };

    /// The server's move ends the local one: confirmed when it goes where the creature was put
    /// ahead of it, otherwise the creature is put back first.
    bool settleLocalMove(IWorldMapCreature &Creature, const TWorldMapCoordinate &To);
    void revertLocalMove();
    /// Forgets the local move and clears its fields' movement flags.
    void endLocalMove();
    void setMovementFlag(const TWorldMapCoordinate &Coordinate, bool MovementFlag);
    void connectField(const TWorldMapField &Field);
    void disconnectField(const TWorldMapField &Field);
    TWorldMapField *findField(const TWorldMapCoordinate &Coordinate) const;

    TWorldMapCuboid m_StoredVolume;
    std::map<TWorldMapCoordinate, std::shared_ptr<TWorldMapField>> m_Fields;
    std::shared_ptr<ICreatureStepDurationCalculator> m_pStepDurationCalculator;
    std::shared_ptr<shared::IClockService> m_pClock;
    int m_LeftMargin = 0;
    int m_RightMargin = 0;
    int m_TopMargin = 0;
    int m_BottomMargin = 0;
    std::optional<TLocalMove> m_LocalMove;
};

} // namespace velmo::worldmap
