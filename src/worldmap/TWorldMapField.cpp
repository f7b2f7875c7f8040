/*
 * Keeps the stack of objects and creatures on one field and answers questions about it for
 * drawing, walking and clicking. m_AppearanceInstances is the one true order; the draw order, the
 * elevations and the mask of lying objects are derived from it. Each change of the stack ends in
 * stackChanged, which rebuilds the derived state and then emits the signal. Insertion and removal
 * also keep the on-map marks of creatures in step, and insertion refuses null, so the other
 * methods can dereference entries without a test.
 */
#include "TWorldMapField.h"
#include <algorithm>
#include "worldmap/IWorldMapCreature.h"
#include "worldmap/IWorldMapCreatureInstance.h"
#include "worldmap/IWorldMapHangableInstance.h"
#include "worldmap/TAppearanceTypeFlags.h"

namespace velmo::worldmap {
namespace {

constexpr quint8 MaximumElevation = 24;
constexpr quint16 NoGroundWaypoints = 255;

// Null for an empty pointer and for anything that is not a creature; the virtual query spares
// plain objects the dynamic cast.
std::shared_ptr<IWorldMapCreatureInstance> asCreatureInstance(const std::shared_ptr<IWorldMapAppearanceInstance> &Instance)
{
    if (!Instance || !Instance->isCreatureInstance())
        return nullptr;
    return std::dynamic_pointer_cast<IWorldMapCreatureInstance>(Instance);
}

} // namespace

// Registering the pointer type lets Qt carry it as the argument of a queued signal. The static
// makes this happen once, not for each field.
TWorldMapField::TWorldMapField(const TWorldMapCoordinate &Coordinate) : m_Coordinate(Coordinate)
{
    static const int registered = qRegisterMetaType<const TWorldMapField *>();
    Q_UNUSED(registered)
}

// Instances are shared and may outlive the field, so creatures still standing here must lose their
// on-map mark now.
TWorldMapField::~TWorldMapField()
{
    for (const auto &instance : m_AppearanceInstances)
        markCreatureInstanceRemoved(*instance);
}

bool TWorldMapField::isEmpty() const
{
    return m_AppearanceInstances.empty();
}

const TWorldMapCoordinate &TWorldMapField::getCoordinate() const
{
    return m_Coordinate;
}

const TAppearanceInstanceStack &TWorldMapField::getAppearanceInstances() const
{
    return m_AppearanceInstances;
}

const TAppearanceInstanceStack &TWorldMapField::getAppearanceInstancesInDrawOrder() const
{
    return m_AppearanceInstancesInDrawOrder;
}

std::vector<std::shared_ptr<IWorldMapCreature>> TWorldMapField::getCreatures() const
{
    std::vector<std::shared_ptr<IWorldMapCreature>> creatures;
    for (const auto &instance : m_AppearanceInstances) {
        if (const auto creatureInstance = asCreatureInstance(instance)) {
            // A creature instance may have no creature behind it; such an entry is left out, so
            // the list holds no null.
            if (auto creature = creatureInstance->getCreature())
                creatures.push_back(std::move(creature));
        }
    }
    return creatures;
}

// Instances must not be a reference to this field's own stack, because clear() would empty it
// before it is read.
void TWorldMapField::setAppearanceInstances(const TAppearanceInstanceStack &Instances)
{
    // The old marks are taken back before the new stack is inserted. A creature present in both
    // stacks therefore ends up marked as placed; the other order would leave it marked as removed.
    for (const auto &instance : m_AppearanceInstances)
        markCreatureInstanceRemoved(*instance);
    m_AppearanceInstances.clear();
    // Appending one by one keeps the server's order and pushes out whatever exceeds the limit.
    for (const auto &instance : Instances)
        insertAppearanceInstanceAt(instance, MaximumStackSize);
    // Each insertion has already announced itself; this call matters when Instances is empty,
    // since the cleared stack would otherwise go unannounced and keep its old draw order.
    stackChanged();
}

// Returns the instance that no longer fits, or null if all fit. A position past the end appends.
// When the stack is full, appending puts the new instance itself beyond the limit, so it is the
// one that comes back.
std::shared_ptr<IWorldMapAppearanceInstance>
TWorldMapField::insertAppearanceInstanceAt(std::shared_ptr<IWorldMapAppearanceInstance> Instance, quint8 StackPosition)
{
    if (!Instance)
        return nullptr;
    const auto position = std::min<std::size_t>(StackPosition, m_AppearanceInstances.size());
    m_AppearanceInstances.insert(m_AppearanceInstances.begin() + static_cast<std::ptrdiff_t>(position), Instance);
    markCreatureInstancePlaced(*Instance);
    std::shared_ptr<IWorldMapAppearanceInstance> pushedOut;
    if (m_AppearanceInstances.size() > MaximumStackSize) {
        // A creature pushed out this way keeps its on-map mark: the server moves it elsewhere.
        pushedOut = m_AppearanceInstances[MaximumStackSize];
        m_AppearanceInstances.erase(m_AppearanceInstances.begin() + MaximumStackSize);
    }
    stackChanged();
    return pushedOut;
}

// Finds the position by the kind of the instance instead of taking it from the caller. The result
// has the same meaning as that of insertAppearanceInstanceAt: what found no room.
std::shared_ptr<IWorldMapAppearanceInstance>
TWorldMapField::insertAppearanceInstance(std::shared_ptr<IWorldMapAppearanceInstance> Instance)
{
    if (!Instance)
        return nullptr;
    const std::size_t position = insertionStackPosition(m_AppearanceInstances, *Instance);
    if (position < MaximumStackSize)
        return insertAppearanceInstanceAt(std::move(Instance), static_cast<quint8>(position));
    // The instance belongs beyond the limit, so the stack stays as it is and no signal is sent. A
    // creature is still marked as placed, just like one that is pushed out.
    markCreatureInstancePlaced(*Instance);
    return Instance;
}

// Later entries move down by one, so positions above the removed one are no longer valid
// afterwards. A position past the end removes nothing and returns null, yet the signal is still
// sent.
std::shared_ptr<IWorldMapAppearanceInstance> TWorldMapField::removeAppearanceInstanceAt(quint8 StackPosition)
{
    std::shared_ptr<IWorldMapAppearanceInstance> removed;
    if (StackPosition < m_AppearanceInstances.size()) {
        removed = m_AppearanceInstances[StackPosition];
        m_AppearanceInstances.erase(m_AppearanceInstances.begin() + StackPosition);
        markCreatureInstanceRemoved(*removed);
    }
    stackChanged();
    return removed;
}

std::shared_ptr<IWorldMapAppearanceInstance> TWorldMapField::getAppearanceInstanceAt(quint8 StackPosition) const
{
    if (StackPosition >= m_AppearanceInstances.size())
        return nullptr;
    return m_AppearanceInstances[StackPosition];
}

TStackPositionAndInstance TWorldMapField::getTopMoveObject() const
{
    return topMoveObject(m_AppearanceInstances, m_AppearanceInstancesInDrawOrder);
}

TStackPositionAndInstance TWorldMapField::getTopUseObject() const
{
    return topUseObject(m_AppearanceInstances);
}

TStackPositionAndInstance TWorldMapField::getTopLookObject() const
{
    return topLookObject(m_AppearanceInstances);
}

TStackPositionAndInstance TWorldMapField::getTopMultiUseObject() const
{
    return topMultiUseObject(m_AppearanceInstances);
}

std::vector<std::shared_ptr<IWorldMapCreatureInstance>> TWorldMapField::getCreatureInstancesInDrawOrder() const
{
    std::vector<std::shared_ptr<IWorldMapCreatureInstance>> creatureInstances;
    for (const auto &instance : m_AppearanceInstancesInDrawOrder) {
        if (auto creatureInstance = asCreatureInstance(instance))
            creatureInstances.push_back(std::move(creatureInstance));
    }
    return creatureInstances;
}

quint8 TWorldMapField::getStackPosition(const std::shared_ptr<IWorldMapAppearanceInstance> &Instance) const
{
    return stackPositionOf(m_AppearanceInstances, Instance.get());
}

// Leaves the stack untouched and returns null when the position is empty or holds an object that
// is not a creature.
std::shared_ptr<IWorldMapCreatureInstance> TWorldMapField::removeCreatureInstanceAt(quint8 StackPosition)
{
    auto creatureInstance = asCreatureInstance(getAppearanceInstanceAt(StackPosition));
    if (creatureInstance)
        removeAppearanceInstanceAt(StackPosition);
    return creatureInstance;
}

// Returns what the insertion pushed out, not the instance that was replaced. The removal comes
// first so that a full stack has room again. Listeners get a signal for each step and see the
// shorter stack in between; with a null Instance only the removal happens.
std::shared_ptr<IWorldMapAppearanceInstance>
TWorldMapField::replaceAppearanceInstanceAt(quint8 StackPosition, std::shared_ptr<IWorldMapAppearanceInstance> Instance)
{
    removeAppearanceInstanceAt(StackPosition);
    return insertAppearanceInstanceAt(std::move(Instance), StackPosition);
}

// The template is defined here, so it can be used only within this source file. An empty stack
// gives false.
template <typename Predicate> bool TWorldMapField::anyInstance(Predicate predicate) const
{
    return std::any_of(m_AppearanceInstances.begin(), m_AppearanceInstances.end(),
                       [&predicate](const auto &instance) { return predicate(*instance); });
}

bool TWorldMapField::hasLookableGroundOrBottom() const
{
    return anyInstance([](const IWorldMapAppearanceInstance &instance) {
        const TAppearanceTypeFlags &flags = instance.getAppearanceTypeFlags();
        return (flags.m_Ground || flags.m_Bottom) && !flags.m_IgnoreLook;
    });
}

bool TWorldMapField::hasGround() const
{
    return anyInstance([](const auto &instance) { return instance.getAppearanceTypeFlags().m_Ground; });
}

bool TWorldMapField::hasBottomObject() const
{
    return anyInstance([](const auto &instance) { return instance.getAppearanceTypeFlags().m_Bottom; });
}

bool TWorldMapField::blocksSight() const
{
    return anyInstance([](const auto &instance) { return instance.getAppearanceTypeFlags().m_Unsight; });
}

bool TWorldMapField::hasDontHideObject() const
{
    return anyInstance([](const auto &instance) { return instance.getAppearanceTypeFlags().m_DontHide; });
}

bool TWorldMapField::isTranslucent() const
{
    return anyInstance([](const auto &instance) { return instance.getAppearanceTypeFlags().m_Translucent; });
}

// A creature makes the field avoided whatever its own flags say.
bool TWorldMapField::isAvoided() const
{
    return anyInstance([](const IWorldMapAppearanceInstance &instance) {
        return instance.getAppearanceTypeFlags().m_Avoid || instance.isCreatureInstance();
    });
}

// A creature blocks by its own state as well as by its flags. The own player's state is left out,
// so that the player does not block the field he stands on.
bool TWorldMapField::blocksMovement() const
{
    for (const auto &instance : m_AppearanceInstances) {
        if (instance->getAppearanceTypeFlags().m_Unpass)
            return true;
        const auto creatureInstance = asCreatureInstance(instance);
        const auto creature = creatureInstance ? creatureInstance->getCreature() : nullptr;
        if (creature && creature->isUnpassable() && !creature->isOwnPlayer())
            return true;
    }
    return false;
}

// Unlike blocksMovement this passes over creatures, so the answer depends on objects alone.
bool TWorldMapField::hasUnpassableObject() const
{
    return anyInstance([](const IWorldMapAppearanceInstance &instance) {
        return !instance.isCreatureInstance() && instance.getAppearanceTypeFlags().m_Unpass;
    });
}

quint8 TWorldMapField::getElevation() const
{
    return m_Elevation;
}

// The lowest ground in the stack decides; without any ground the field reports the 255 of
// NoGroundWaypoints.
quint16 TWorldMapField::getGroundWaypoints() const
{
    for (const auto &instance : m_AppearanceInstances) {
        const TAppearanceTypeFlags &flags = instance->getAppearanceTypeFlags();
        if (flags.m_Ground)
            return flags.m_Waypoints;
    }
    return NoGroundWaypoints;
}

quint8 TWorldMapField::getWalkability() const
{
    return walkabilityOf(m_AppearanceInstances);
}

void TWorldMapField::updateForNextFrame(shared::TMilliseconds FrameTime)
{
    for (const auto &instance : m_AppearanceInstances)
        instance->updateAnimation(FrameTime);
}

// Searches from the end of the stack backwards, so the last entry with a colour wins. If none has
// one, the returned QColor is invalid, which callers must test for.
QColor TWorldMapField::getAutomapColor() const
{
    for (auto it = m_AppearanceInstances.rbegin(); it != m_AppearanceInstances.rend(); ++it) {
        const QColor &color = (*it)->getAppearanceTypeFlags().m_AutomapColor;
        if (color.isValid())
            return color;
    }
    return {};
}

// Each instance is raised by the sum of those drawn before it. With elevations 8, 20 and 4 the
// instances stand at 0, 8 and 24, because 28 is capped at 24, and the field's own elevation ends
// at 24.
void TWorldMapField::updateElevationsAndHooks()
{
    // Summed in int so that tall objects cap at the limit instead of wrapping round in 8 bits.
    int elevation = 0;
    quint8 hookDirection = 0;
    for (const auto &instance : m_AppearanceInstancesInDrawOrder) {
        const TAppearanceTypeFlags &flags = instance->getAppearanceTypeFlags();
        // Top objects are not raised by what lies below them, though their own elevation still
        // counts for the ones that follow.
        if (!flags.m_Top)
            instance->setElevation(static_cast<quint8>(elevation));
        elevation = std::min<int>(elevation + flags.m_Elevation, MaximumElevation);
        // The direction carries over to hangables later in the draw order, until another instance
        // brings a new one. An instance's own direction is read before it is applied, so it counts
        // for itself too.
        if (flags.m_HookDirection != 0)
            hookDirection = flags.m_HookDirection;
        if (auto *hangable = dynamic_cast<IWorldMapHangableInstance *>(instance.get()))
            hangable->setHookDirection(hookDirection);
    }
    m_Elevation = static_cast<quint8>(elevation);
}

// The leading run of ground, clip and bottom objects keeps its order and everything after it is
// reversed. A stack of ground, a, b, c is drawn as ground, c, b, a, so that the entry with the
// lowest position comes out on top.
void TWorldMapField::updateDrawOrder()
{
    m_AppearanceInstancesInDrawOrder = m_AppearanceInstances;
    const auto firstAboveGround =
        std::find_if(m_AppearanceInstancesInDrawOrder.begin(), m_AppearanceInstancesInDrawOrder.end(),
                     [](const auto &instance) { return !isGroundClipOrBottom(*instance); });
    std::reverse(firstAboveGround, m_AppearanceInstancesInDrawOrder.end());
}

// Must run after every change of the stack. The order of steps matters: elevations are summed
// along the draw order, so that is rebuilt first, and the signal comes last so that listeners see
// finished state.
void TWorldMapField::stackChanged()
{
    m_LyingObjectStackPositions = 0;
    for (std::size_t position = 0; position < m_AppearanceInstances.size(); ++position) {
        const auto &pInstance = m_AppearanceInstances[position];
        // Bit n stands for stack position n: lying objects at positions 1 and 3 give 2 + 8 = 10.
        if (pInstance && pInstance->getAppearanceTypeFlags().m_LyingObject)
            m_LyingObjectStackPositions |= static_cast<quint16>(1u << position);
    }
    updateDrawOrder();
    updateElevationsAndHooks();
    Q_EMIT appearanceInstancesChanged(this);
}

} // namespace velmo::worldmap
