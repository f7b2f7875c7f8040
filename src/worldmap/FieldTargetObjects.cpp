/*
 * Picks, from the stack of one field, the instance that a move, use, look or use-with refers to,
 * and judges whether the field can be entered. The searches for use, look and use-with climb from
 * index 0 past the grounds, borders, walls and top objects, and differ in how they treat
 * creatures, forced use and liquid pools. The move search instead reads the draw order backwards.
 * All of them depend on the stack being sorted as FieldStackOrder defines, and they report
 * positions in the stack, not in the draw order.
 */
#include "FieldTargetObjects.h"
#include <stdexcept>
#include "worldmap/IWorldMapCreature.h"
#include "worldmap/IWorldMapCreatureInstance.h"
#include "worldmap/TAppearanceTypeFlags.h"
#include "worldmap/TWorldMapField.h"

namespace velmo::worldmap {
namespace {

// Positions travel as 8 bits, so the index must stay below 256 to survive the cast; at() throws
// for an index outside the stack.
TStackPositionAndInstance entryAt(const TAppearanceInstanceStack &Stack, std::size_t Position)
{
    return {static_cast<quint8>(Position), Stack.at(Position)};
}

} // namespace

// Compares addresses, so an equal-looking second instance of the same type does not match.
quint8 stackPositionOf(const TAppearanceInstanceStack &Stack, const IWorldMapAppearanceInstance *Instance)
{
    for (std::size_t position = 0; position < Stack.size(); ++position) {
        if (Stack[position].get() == Instance)
            return static_cast<quint8>(position);
    }
    return TWorldMapField::NotOnField;
}

TStackPositionAndInstance topMoveObject(const TAppearanceInstanceStack &Stack, const TAppearanceInstanceStack &DrawOrder)
{
    std::shared_ptr<IWorldMapAppearanceInstance> creature;
    std::shared_ptr<IWorldMapAppearanceInstance> object;
    // The draw order ends with the top objects, then the creatures from the last, then the other
    // objects from the newest down.
    for (auto it = DrawOrder.rbegin(); it != DrawOrder.rend(); ++it) {
        const TAppearanceTypeFlags &flags = (*it)->getAppearanceTypeFlags();
        if (flags.m_Top)
            continue;
        if (isGroundClipOrBottom(**it))
            break;
        if ((*it)->isCreatureInstance()) {
            // Keeps the first creature met as a fallback and reads on, because a movable object
            // behind it takes precedence.
            if (!creature)
                creature = *it;
            continue;
        }
        // Only the first ordinary object met is considered: if it cannot be moved, the search ends
        // and the creature, if there was one, is chosen.
        if (!flags.m_Unmove)
            object = *it;
        break;
    }
    const auto &chosen = object ? object : creature;
    if (!chosen)
        return {0, nullptr};
    // The draw order has its own sequence, so the position has to be looked up in the stack.
    return {stackPositionOf(Stack, chosen.get()), chosen};
}

TStackPositionAndInstance topUseObject(const TAppearanceInstanceStack &Stack)
{
    if (Stack.empty())
        throw std::out_of_range("no object on the field to use");
    if (Stack.size() == 1)
        return entryAt(Stack, 0);
    std::size_t position = 0;
    // Stops short of the last entry, which is therefore the default when nothing earlier ends the
    // loop. Creatures are passed over: ground, creature, object gives index 2.
    for (; position < Stack.size() - 1; ++position) {
        const IWorldMapAppearanceInstance &instance = *Stack[position];
        if (instance.getAppearanceTypeFlags().m_ForceUse)
            return entryAt(Stack, position);
        if (!isGroundClipBottomOrTop(instance) && !instance.isCreatureInstance())
            break;
    }
    // A use reaches under creatures and liquid pools to what they stand on.
    while (position > 0 &&
           (Stack[position]->isCreatureInstance() || Stack[position]->getAppearanceTypeFlags().m_LiquidPool))
        --position;
    // For ground, creature, the loop ends at 1 and the walk down leads to the ground at 0.
    return entryAt(Stack, position);
}

TStackPositionAndInstance topLookObject(const TAppearanceInstanceStack &Stack)
{
    if (Stack.empty())
        return {0, nullptr};
    // Stays 0 if every instance ignores looks, so a filled stack still gives a result.
    std::size_t candidate = 0;
    for (std::size_t position = 0; position < Stack.size(); ++position) {
        const IWorldMapAppearanceInstance &instance = *Stack[position];
        if (instance.getAppearanceTypeFlags().m_IgnoreLook)
            continue;
        // Remembers the highest lookable instance so far: ground and border alone give the border,
        // while a creature or ordinary object above them is taken and ends the search.
        candidate = position;
        if (!isGroundClipBottomOrTop(instance))
            break;
    }
    return entryAt(Stack, candidate);
}

TStackPositionAndInstance topMultiUseObject(const TAppearanceInstanceStack &Stack)
{
    if (Stack.empty())
        return {0, nullptr};
    std::size_t position = 0;
    for (; position < Stack.size() - 1; ++position) {
        const IWorldMapAppearanceInstance &instance = *Stack[position];
        // Unlike a plain use, this stops at a creature: ground, creature, object gives index 1.
        if (instance.getAppearanceTypeFlags().m_ForceUse || !isGroundClipBottomOrTop(instance))
            break;
    }
    // Steps down once at most, so a pool lying on another pool gives that lower pool.
    if (position != 0 && Stack[position]->getAppearanceTypeFlags().m_LiquidPool)
        --position;
    return entryAt(Stack, position);
}

quint8 walkabilityOf(const TAppearanceInstanceStack &Stack)
{
    constexpr quint8 walkable = 0;
    constexpr quint8 blocked = 1;
    constexpr quint8 notWalkable = 2;
    bool groundSeen = false;
    for (const auto &instance : Stack) {
        if (instance->isCreatureInstance()) {
            const auto *creatureInstance = dynamic_cast<const IWorldMapCreatureInstance *>(instance.get());
            const auto creature = creatureInstance ? creatureInstance->getCreature() : nullptr;
            // A placeholder whose creature is gone blocks nothing.
            if (!creature)
                continue;
            // An impassable player (type 0) gives 2, any other impassable creature 1.
            if (creature->isUnpassable())
                return creature->getCreatureType() == 0 ? notWalkable : blocked;
            break;
        }
        const TAppearanceTypeFlags &flags = instance->getAppearanceTypeFlags();
        if (flags.m_Ground)
            groundSeen = true;
        // Tested before the animation flag, so an object with both flags gives 1.
        if (flags.m_Unpass)
            return blocked;
        if (flags.m_NoMovementAnimation)
            return notWalkable;
    }
    // A stack without a ground, including an empty one, cannot be walked on.
    return groundSeen ? walkable : notWalkable;
}

} // namespace velmo::worldmap
