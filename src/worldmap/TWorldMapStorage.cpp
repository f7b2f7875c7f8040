/*
 * Keeps the fields of the world map that lie inside a bounded volume and moves creatures between
 * them, on the server's word or ahead of it. Fields enter through getOrCreateField and setField,
 * which also connect them, so that a change of a field's stack comes out as a signal naming its
 * coordinate; setStoredVolume drops those that fall outside. A creature moved ahead of the server
 * is recorded in m_LocalMove, at most one at a time, and the two fields involved carry the
 * movement flag. A later server move either confirms that record or undoes it before stack
 * positions are used. Both kinds of move end in startCreatureStep, which times the visible step.
 */
#include "TWorldMapStorage.h"
#include <stdexcept>
#include "shared/GameFormulas.h"
#include "shared/IClockService.h"
#include "worldmap/ICreatureStepDurationCalculator.h"
#include "worldmap/IWorldMapCreature.h"
#include "worldmap/IWorldMapCreatureInstance.h"
#include "worldmap/MovementDirections.h"
#include "worldmap/TWorldMapField.h"

namespace velmo::worldmap {
namespace {

// Highest direction that startCreatureStep treats as a single step; anything above it is a jump
// without a walking animation.
constexpr qint32 LastUnitStepDirection = 7;

/// The creature's instance on the field and its stack position, or (NotOnField, empty).
std::pair<quint8, std::shared_ptr<IWorldMapCreatureInstance>> findCreatureInstance(const TWorldMapField &Field,
                                                                                  const IWorldMapCreature &Creature)
{
    // Creatures are compared by address, so an equal but different object does not match. A stack
    // holds at most ten instances, so the cast to quint8 loses nothing and no real position equals
    // NotOnField. The position is good only until the stack changes.
    const auto &stack = Field.getAppearanceInstances();
    for (std::size_t position = 0; position < stack.size(); ++position) {
        if (!stack[position] || !stack[position]->isCreatureInstance())
            continue;
        auto creatureInstance = std::dynamic_pointer_cast<IWorldMapCreatureInstance>(stack[position]);
        if (creatureInstance && creatureInstance->getCreature().get() == &Creature)
            return {static_cast<quint8>(position), std::move(creatureInstance)};
    }
    return {TWorldMapField::NotOnField, nullptr};
}

} // namespace

TWorldMapStorage::TWorldMapStorage(std::shared_ptr<ICreatureStepDurationCalculator> pStepDurationCalculator,
                                   std::shared_ptr<shared::IClockService> pClock)
    : m_pStepDurationCalculator(std::move(pStepDurationCalculator)), m_pClock(std::move(pClock))
{
    // Queued signal connections can carry a coordinate only if its type is registered under the
    // name used there.
    qRegisterMetaType<TWorldMapCoordinate>("TWorldMapCoordinate");
}

TWorldMapStorage::~TWorldMapStorage() = default;

// Sets the volume, widened by the margins, and drops the fields outside it. With an extent of 15
// in x, a left margin of 1 and a right margin of 2, the origin moves 1 down and the extent becomes
// 18. Floors get no margin.
void TWorldMapStorage::setStoredVolume(TWorldMapCuboid Volume)
{
    const TWorldMapExtent extent = Volume.getExtent();
    const TWorldMapCuboid widened(Volume.getOrigin() - TWorldMapExtent(m_LeftMargin, m_TopMargin, 0),
                                  {extent.getX() + m_LeftMargin + m_RightMargin,
                                   extent.getY() + m_TopMargin + m_BottomMargin, extent.getZ()});
    // Compares the widened boxes, so margins changed since the last call count as a change too.
    // The sweep below runs in either case.
    const bool changed =
        widened.getOrigin() != m_StoredVolume.getOrigin() || widened.getEnd() != m_StoredVolume.getEnd();
    m_StoredVolume = widened;
    if (changed)
        Q_EMIT storedVolumeHasChanged(m_StoredVolume);

    // Collected first: a receiver of the signals below may change the map.
    std::vector<TWorldMapCoordinate> outside;
    for (const auto &entry : m_Fields) {
        if (!m_StoredVolume.contains(entry.first))
            outside.push_back(entry.first);
    }
    for (const auto &coordinate : outside) {
        // Looked up again because a receiver of an earlier signal may already have removed this
        // field.
        const auto it = m_Fields.find(coordinate);
        if (it == m_Fields.end())
            continue;
        // Must run while the field is still stored. If the local move ended here, the creature
        // goes back to its server field; if it began here, the creature is fetched back and leaves
        // together with its field.
        revertLocalMoveAt(coordinate);
        // Others may still share the field after it is erased; its later changes must no longer be
        // reported as changes of this map.
        disconnectField(*it->second);
        m_Fields.erase(it);
        Q_EMIT informationAtWorldMapCoordinateHasChanged(coordinate);
    }
}

// The widened volume with its margins, not the one handed to setStoredVolume.
TWorldMapCuboid TWorldMapStorage::getStoredVolume() const
{
    return m_StoredVolume;
}

bool TWorldMapStorage::isInStoredVolume(const TWorldMapCoordinate &Coordinate) const
{
    return m_StoredVolume.contains(Coordinate);
}

bool TWorldMapStorage::hasField(const TWorldMapCoordinate &Coordinate) const
{
    return m_Fields.count(Coordinate) != 0;
}

// Shares ownership, so the field outlives its removal from the map for as long as the caller holds
// it. Empty when nothing is stored there.
std::shared_ptr<TWorldMapField> TWorldMapStorage::getField(const TWorldMapCoordinate &Coordinate) const
{
    const auto it = m_Fields.find(Coordinate);
    return it == m_Fields.end() ? nullptr : it->second;
}

// Borrowed pointer for short use inside one operation: it may dangle once the field is erased or
// replaced.
TWorldMapField *TWorldMapStorage::findField(const TWorldMapCoordinate &Coordinate) const
{
    const auto it = m_Fields.find(Coordinate);
    return it == m_Fields.end() ? nullptr : it->second.get();
}

TWorldMapFieldsInVolume TWorldMapStorage::getFieldsInVolume(const TWorldMapCuboid &Volume) const
{
    TWorldMapFieldsInVolume fields;
    // The renderer asks for nearly every stored field every frame: one allocation, not a dozen.
    fields.reserve(m_Fields.size());
    for (const auto &entry : m_Fields) {
        if (Volume.contains(entry.first))
            fields.emplace_back(entry.first, entry.second);
    }
    return fields;
}

// Creatures of one field come in stack order; the order between fields is that of m_Fields.
std::vector<std::shared_ptr<IWorldMapCreature>> TWorldMapStorage::getCreaturesInVolume(const TWorldMapCuboid &Volume) const
{
    std::vector<std::shared_ptr<IWorldMapCreature>> creatures;
    for (const auto &entry : m_Fields) {
        if (!Volume.contains(entry.first))
            continue;
        const auto fieldCreatures = entry.second->getCreatures();
        creatures.insert(creatures.end(), fieldCreatures.begin(), fieldCreatures.end());
    }
    return creatures;
}

// Returns empty for a coordinate outside the stored volume, so callers must check. A new field is
// stored and connected before the signal, so a receiver that looks it up finds it.
std::shared_ptr<TWorldMapField> TWorldMapStorage::getOrCreateField(const TWorldMapCoordinate &Coordinate)
{
    if (auto field = getField(Coordinate))
        return field;
    if (!isInStoredVolume(Coordinate))
        return nullptr;
    auto field = std::make_shared<TWorldMapField>(Coordinate);
    m_Fields.emplace(Coordinate, field);
    connectField(*field);
    Q_EMIT informationAtWorldMapCoordinateHasChanged(Coordinate);
    return field;
}

// Stores, replaces or, with an empty pField, removes a field. Coordinates outside the stored
// volume are silently ignored. No empty pointer ever gets into m_Fields here, which is why the
// loops over it use the fields unchecked.
void TWorldMapStorage::setField(const TWorldMapCoordinate &Coordinate, std::shared_ptr<TWorldMapField> pField)
{
    if (!isInStoredVolume(Coordinate))
        return;
    // The field reports changes with its own coordinate: stored elsewhere, they would go astray.
    if (pField && pField->getCoordinate() != Coordinate)
        throw std::invalid_argument("field stored at a coordinate other than its own");
    const auto it = m_Fields.find(Coordinate);
    if (it != m_Fields.end()) {
        // The old field is cut off before it is replaced. This also keeps a field that is set a
        // second time down to one connection, so its changes are not reported twice.
        disconnectField(*it->second);
        if (pField)
            it->second = pField;
        else
            m_Fields.erase(it);
    } else if (pField) {
        m_Fields.emplace(Coordinate, pField);
    }
    if (pField)
        connectField(*pField);
    Q_EMIT informationAtWorldMapCoordinateHasChanged(Coordinate);
}

// Carries out a server move that names the creature by field and stack position. From is a copy,
// so it keeps its value when the creature's position is set on the way. Raises std::runtime_error
// when there is no creature at that place or no field at To.
void TWorldMapStorage::moveCreature(TWorldMapCoordinate From, quint8 FromStackPosition, const TWorldMapCoordinate &To)
{
    // While a local move is pending the creature no longer stands where the server counts it, so
    // the server's pair is compared with the recorded one. If To is the field it already went to,
    // the move is done; otherwise settleLocalMove has put it back and the normal path below
    // applies.
    if (m_LocalMove && From == m_LocalMove->m_ServerField && FromStackPosition == m_LocalMove->m_ServerStackPosition) {
        const auto creature = m_LocalMove->m_pCreature.lock();
        if (creature && settleLocalMove(*creature, To))
            return;
    }
    // Both stacks must match the server's before FromStackPosition is used and before the creature
    // is inserted at To.
    revertLocalMoveAt(From);
    revertLocalMoveAt(To);
    const auto creatureInstance = getCreatureInstanceAt(From, FromStackPosition);
    const auto creature = creatureInstance->getCreature();
    // Checked before the instance leaves its field, so that a failed move loses no creature.
    if (!hasField(To))
        throw std::runtime_error("target field not existing");
    if (!creature)
        throw std::runtime_error("pCreatureInstance is not linked to a creature");
    // Taken before the stacks change, since the elevation of a field is derived from its stack.
    const int fromElevation = getElevation(From);
    const int toElevation = getElevation(To);

    findField(From)->removeCreatureInstanceAt(FromStackPosition);
    placeCreatureInstance(creatureInstance, To);
    const qint32 direction = movementDirectionBetween(From, To);
    creature->setDirection(
        static_cast<quint8>(shared::lookDirectionFromMovementDirection(creature->getDirection(), direction)));
    startCreatureStep(creature, From, To, fromElevation, toElevation);
}

// Moves a creature known by its instance instead of a stack position; the starting field is the
// creature's own position. Both checks come before any change, so a failed call leaves the map as
// it was.
void TWorldMapStorage::moveCreatureInstance(const std::shared_ptr<IWorldMapCreatureInstance> &pCreatureInstance,
                                            const TWorldMapCoordinate &To)
{
    const auto creature = pCreatureInstance ? pCreatureInstance->getCreature() : nullptr;
    if (!creature)
        throw std::runtime_error("pCreatureInstance is not linked to a creature");
    if (!hasField(To))
        throw std::runtime_error("target field not existing");
    if (m_LocalMove && m_LocalMove->m_pCreature.lock() == creature && settleLocalMove(*creature, To))
        return;
    revertLocalMoveAt(To);
    // Read only after the local move is settled, because undoing it sets the position back to the
    // server's field.
    const TWorldMapCoordinate from = creature->getPosition();
    // The creature leaves the field it stood on, if the map still shows it there; otherwise it
    // would be drawn, and block the way, in two places.
    if (TWorldMapField *fromField = findField(from)) {
        const quint8 stackPosition = fromField->getStackPosition(pCreatureInstance);
        if (stackPosition != TWorldMapField::NotOnField)
            fromField->removeCreatureInstanceAt(stackPosition);
    }
    placeCreatureInstance(pCreatureInstance, To);
    startCreatureStep(creature, from, To, getElevation(from), getElevation(To));
}

// Moves a creature ahead of the server and remembers where the server still has it. Does nothing
// when From equals To, when either field is missing or when the creature is not on From.
void TWorldMapStorage::moveCreatureLocally(const std::shared_ptr<IWorldMapCreature> &pCreature,
                                           const TWorldMapCoordinate &From, const TWorldMapCoordinate &To)
{
    if (!pCreature)
        throw std::invalid_argument("no creature to move");
    TWorldMapField *fromField = findField(From);
    TWorldMapField *toField = findField(To);
    if (From == To || !fromField || !toField)
        return;
    const auto [stackPosition, creatureInstance] = findCreatureInstance(*fromField, *pCreature);
    if (!creatureInstance)
        return;
    // There is one record only, so another creature's pending move is undone first. A record whose
    // creature no longer exists is cleared here as well.
    if (m_LocalMove && m_LocalMove->m_pCreature.lock() != pCreature)
        revertLocalMove();
    const int fromElevation = fromField->getElevation();
    const int toElevation = toField->getElevation();
    fromField->removeCreatureInstanceAt(stackPosition);
    // Example: a creature at stack position 1 of A steps to B, then C. The record keeps A and 1
    // throughout, only the local field moves on, and B loses its flag while A and C carry it. A
    // step from C to A inserts at 1 again and ends the record.
    if (m_LocalMove && To == m_LocalMove->m_ServerField) {
        // Back where the server has it, at the very stack position the server counts with.
        toField->insertAppearanceInstanceAt(creatureInstance, m_LocalMove->m_ServerStackPosition);
        endLocalMove();
    } else {
        // Only the first step records the server's field and stack position. Later steps must
        // leave them alone, or the server's next move would not be recognised.
        if (!m_LocalMove)
            m_LocalMove = TLocalMove{pCreature, creatureInstance, From, stackPosition, From};
        else if (m_LocalMove->m_LocalField != m_LocalMove->m_ServerField)
            setMovementFlag(m_LocalMove->m_LocalField, false);
        toField->insertAppearanceInstance(creatureInstance);
        m_LocalMove->m_LocalField = To;
        setMovementFlag(m_LocalMove->m_ServerField, true);
        setMovementFlag(To, true);
    }
    pCreature->setPosition(To);
    const qint32 direction = movementDirectionBetween(From, To);
    pCreature->setDirection(
        static_cast<quint8>(shared::lookDirectionFromMovementDirection(pCreature->getDirection(), direction)));
    startCreatureStep(pCreature, From, To, fromElevation, toElevation);
}

// A missing field counts as flagged, so its stack positions are not taken to match the server's.
bool TWorldMapStorage::getMovementFlagAt(const TWorldMapCoordinate &Coordinate) const
{
    const TWorldMapField *field = findField(Coordinate);
    return field ? field->getMovementFlag() : true;
}

// The flag marks either end of the local move; touching one of them undoes the whole move, which
// brings both stacks back in line.
void TWorldMapStorage::revertLocalMoveAt(const TWorldMapCoordinate &Coordinate)
{
    const TWorldMapField *field = findField(Coordinate);
    if (m_LocalMove && field && field->getMovementFlag())
        revertLocalMove();
}

// Takes a creature off its field so that it can be placed anew. The local move is undone first,
// because that puts both the instance and the creature's position back on the server's field,
// where the search below looks. The position itself is left unchanged by the removal.
void TWorldMapStorage::liftCreatureForPlacement(const std::shared_ptr<IWorldMapCreature> &pCreature)
{
    if (!pCreature)
        return;
    if (m_LocalMove && m_LocalMove->m_pCreature.lock() == pCreature)
        revertLocalMove();
    TWorldMapField *fromField = findField(pCreature->getPosition());
    if (!fromField)
        return;
    const auto [stackPosition, creatureInstance] = findCreatureInstance(*fromField, *pCreature);
    if (creatureInstance)
        fromField->removeCreatureInstanceAt(stackPosition);
}

// Requires a pending local move. Returns true when To confirms it, and false after undoing it, in
// which case the caller still has to carry out the server's move.
bool TWorldMapStorage::settleLocalMove(IWorldMapCreature &Creature, const TWorldMapCoordinate &To)
{
    if (To != m_LocalMove->m_LocalField) {
        revertLocalMove();
        return false;
    }
    // The step the creature is already taking is the server's: it goes on undisturbed.
    endLocalMove();
    Creature.setPosition(To);
    return true;
}

// Puts the creature back on the server's field at the server's stack position and stops its step.
// Without a pending move it does nothing.
void TWorldMapStorage::revertLocalMove()
{
    if (!m_LocalMove)
        return;
    // Copied because endLocalMove clears the record. Ending it first also means that receivers of
    // the stack signals below find no move pending.
    const TLocalMove move = *m_LocalMove;
    endLocalMove();
    const auto creature = move.m_pCreature.lock();
    const auto creatureInstance = move.m_pInstance.lock();
    // The record holds no ownership: if the creature or its instance is gone, clearing the flags
    // is all that is left to do.
    if (!creature || !creatureInstance)
        return;
    // Either field may have left the map in the meantime, and the instance may have been taken off
    // the local one, so each is checked on its own.
    if (TWorldMapField *localField = findField(move.m_LocalField)) {
        const quint8 stackPosition = localField->getStackPosition(creatureInstance);
        if (stackPosition != TWorldMapField::NotOnField)
            localField->removeCreatureInstanceAt(stackPosition);
    }
    if (TWorldMapField *serverField = findField(move.m_ServerField))
        serverField->insertAppearanceInstanceAt(creatureInstance, move.m_ServerStackPosition);
    creature->setPosition(move.m_ServerField);
    creature->resetMovement();
}

// Forgets the local move without touching the stacks. The flags go first, since the record tells
// which fields carry them.
void TWorldMapStorage::endLocalMove()
{
    if (!m_LocalMove)
        return;
    setMovementFlag(m_LocalMove->m_ServerField, false);
    setMovementFlag(m_LocalMove->m_LocalField, false);
    m_LocalMove.reset();
}

void TWorldMapStorage::setMovementFlag(const TWorldMapCoordinate &Coordinate, bool MovementFlag)
{
    if (TWorldMapField *field = findField(Coordinate))
        field->setMovementFlag(MovementFlag);
}

// Inserts by the stacking rule and brings the creature's position in line with its new field.
// Taking it off the old field is the caller's task. An instance pushed out of a full stack is
// dropped.
void TWorldMapStorage::placeCreatureInstance(std::shared_ptr<IWorldMapCreatureInstance> pCreatureInstance,
                                             const TWorldMapCoordinate &To)
{
    TWorldMapField *field = findField(To);
    if (!field)
        throw std::runtime_error("target field not existing");
    const auto creature = pCreatureInstance ? pCreatureInstance->getCreature() : nullptr;
    if (!creature)
        throw std::runtime_error("pCreatureInstance is not linked to a creature");
    field->insertAppearanceInstance(std::move(pCreatureInstance));
    creature->setPosition(To);
}

std::shared_ptr<IWorldMapAppearanceInstance> TWorldMapStorage::getAppearanceInstanceAt(const TWorldMapCoordinate &Coordinate,
                                                                                       quint8 StackPosition) const
{
    const TWorldMapField *field = findField(Coordinate);
    return field ? field->getAppearanceInstanceAt(StackPosition) : nullptr;
}

// Raises std::runtime_error instead of returning empty, so callers may use the result unchecked.
std::shared_ptr<IWorldMapCreatureInstance> TWorldMapStorage::getCreatureInstanceAt(const TWorldMapCoordinate &Coordinate,
                                                                                   quint8 StackPosition) const
{
    const auto instance = getAppearanceInstanceAt(Coordinate, StackPosition);
    auto creatureInstance = instance && instance->isCreatureInstance()
                                ? std::dynamic_pointer_cast<IWorldMapCreatureInstance>(instance)
                                : nullptr;
    if (!creatureInstance)
        throw std::runtime_error("no creature found at coordinate/position");
    return creatureInstance;
}

// A missing field counts as flat.
quint8 TWorldMapStorage::getElevation(const TWorldMapCoordinate &Coordinate) const
{
    const TWorldMapField *field = findField(Coordinate);
    return field ? field->getElevation() : 0;
}

// A missing field answers 255, the same as a field without ground.
quint16 TWorldMapStorage::getGroundWaypoints(const TWorldMapCoordinate &Coordinate) const
{
    const TWorldMapField *field = findField(Coordinate);
    return field ? field->getGroundWaypoints() : 255;
}

// Missing fields count as blocked, and hasUnpassableObject agrees with that, so nothing walks off
// the stored map.
quint8 TWorldMapStorage::getWalkability(const TWorldMapCoordinate &Coordinate) const
{
    const TWorldMapField *field = findField(Coordinate);
    return field ? field->getWalkability() : 1;
}

bool TWorldMapStorage::hasUnpassableObject(const TWorldMapCoordinate &Coordinate) const
{
    const TWorldMapField *field = findField(Coordinate);
    return field ? field->hasUnpassableObject() : true;
}

bool TWorldMapStorage::hasGround(const TWorldMapCoordinate &Coordinate) const
{
    const TWorldMapField *field = findField(Coordinate);
    return field && field->hasGround();
}

bool TWorldMapStorage::isTranslucent(const TWorldMapCoordinate &Coordinate) const
{
    const TWorldMapField *field = findField(Coordinate);
    return field && field->isTranslucent();
}

// Ownership stays with the stack, so the pointer should not be kept beyond the current operation.
IWorldMapAppearanceInstance *TWorldMapStorage::getAppearanceInstanceAtLocation(const TWorldMapCoordinate &Coordinate,
                                                                               quint8 StackPosition) const
{
    const TWorldMapField *field = findField(Coordinate);
    if (!field)
        return nullptr;
    return field->getAppearanceInstances().at(StackPosition).get();
}

// Starts the visible step only; stacks and positions are the callers' work. The elevations come
// from the caller because the stacks have already changed by now.
void TWorldMapStorage::startCreatureStep(const std::shared_ptr<IWorldMapCreature> &pCreature,
                                         const TWorldMapCoordinate &From, const TWorldMapCoordinate &To,
                                         int FromElevation, int ToElevation)
{
    if (!pCreature)
        throw std::invalid_argument("no creature to move");
    const qint32 direction = movementDirectionBetween(From, To);
    // A move that is no single step, such as a teleport, has no walking time: the creature simply
    // appears at its new position.
    if (direction > LastUnitStepDirection) {
        pCreature->resetMovement();
        return;
    }
    // The ground of the target field sets the pace. A start at 1000 ms with a duration of 400 ms
    // gives a step that ends at 1400 ms.
    const shared::TMilliseconds duration =
        m_pStepDurationCalculator->getStepDuration(*pCreature, To - From, getGroundWaypoints(To));
    const shared::TMilliseconds start = m_pClock->getMilliseconds();
    pCreature->startMovementStep(start, start + duration, From, direction, FromElevation, ToElevation);
}

// Walks m_Fields itself, so nothing called from a field's update may add or remove fields.
void TWorldMapStorage::updateForNextFrame(shared::TMilliseconds FrameTime)
{
    for (const auto &entry : m_Fields)
        entry.second->updateForNextFrame(FrameTime);
}

// Lists the walking cost of each usable field on the floor of Start. A coordinate without an entry
// cannot be entered, which covers missing, blocked and zero-cost fields alike.
std::shared_ptr<TPathCostMap> TWorldMapStorage::getPathCostMap(const TWorldMapCoordinate &Start,
                                                               const TWorldMapCoordinate &Destination) const
{
    auto costs = std::make_shared<TPathCostMap>();
    for (const auto &entry : m_Fields) {
        const TWorldMapCoordinate &coordinate = entry.first;
        const TWorldMapField &field = *entry.second;
        if (coordinate.getZ() != Start.getZ())
            continue;
        const quint16 cost = field.getGroundWaypoints();
        // Holds for the ends of the path too: a blocked destination gets no entry.
        if (cost == 0 || field.blocksMovement())
            continue;
        // Any creature makes a field avoided, the one standing on Start included, so both ends are
        // exempt; otherwise a path could have no beginning.
        if (field.isAvoided() && coordinate != Start && coordinate != Destination)
            continue;
        costs->emplace(coordinate, cost);
    }
    return costs;
}

// Margins take effect with the next setStoredVolume; the present volume and its fields stay as
// they are.
void TWorldMapStorage::setHorizontalMargins(int Left, int Right)
{
    m_LeftMargin = Left;
    m_RightMargin = Right;
}

void TWorldMapStorage::setVerticalMargins(int Top, int Bottom)
{
    m_TopMargin = Top;
    m_BottomMargin = Bottom;
}

std::shared_ptr<TMinimapDataOfOneField> TWorldMapStorage::getMinimapDataOfField(const TWorldMapCoordinate &Coordinate) const
{
    const TWorldMapField *field = findField(Coordinate);
    if (!field)
        return nullptr;
    auto data = std::make_shared<TMinimapDataOfOneField>();
    fillMinimapData(*field, *data);
    return data;
}

// Each entry is created by the index operator and then filled in place. Coordinates without a
// field are absent from the result.
std::map<TWorldMapCoordinate, TMinimapDataOfOneField> TWorldMapStorage::getMinimapDataOfFloor(int Floor) const
{
    std::map<TWorldMapCoordinate, TMinimapDataOfOneField> floor;
    for (const auto &entry : m_Fields) {
        if (entry.first.getZ() == Floor)
            fillMinimapData(*entry.second, floor[entry.first]);
    }
    return floor;
}

void TWorldMapStorage::fillMinimapData(const TWorldMapField &Field, TMinimapDataOfOneField &Data) const
{
    constexpr quint16 highestMinimapWaypoints = 250;
    Data.m_Color = Field.getAutomapColor();
    // The cap keeps the value within a quint8: 300 would otherwise wrap to 44. Ground of 150 stays
    // 150, and the 255 of a field without ground becomes 250.
    Data.m_Waypoints = static_cast<quint8>(std::min(Field.getGroundWaypoints(), highestMinimapWaypoints));
    // Blocked and not walkable fields count as avoided too, besides those with an avoid object or
    // a creature.
    Data.m_Avoid = Field.getWalkability() != 0 || Field.isAvoided();
    Data.m_Unpassable = Field.hasUnpassableObject();
}

// Turns a field's own signal into the map's signal for its coordinate, so listeners need not
// connect to single fields.
void TWorldMapStorage::onFieldAppearanceInstancesChanged(const TWorldMapField *pWorldMapField)
{
    Q_EMIT informationAtWorldMapCoordinateHasChanged(pWorldMapField->getCoordinate());
}

void TWorldMapStorage::connectField(const TWorldMapField &Field)
{
    connect(&Field, &TWorldMapField::appearanceInstancesChanged, this,
            &TWorldMapStorage::onFieldAppearanceInstancesChanged);
}

// Removes just this connection; others that listen to the same field keep theirs.
void TWorldMapStorage::disconnectField(const TWorldMapField &Field)
{
    disconnect(&Field, &TWorldMapField::appearanceInstancesChanged, this,
               &TWorldMapStorage::onFieldAppearanceInstancesChanged);
}

} // namespace velmo::worldmap
