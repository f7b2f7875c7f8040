/*
 * Ranks the instances of a field by their type flags and derives from that rank where a new one
 * enters the stack. The insertion search relies on the stack already being sorted by rank, which
 * holds as long as instances are inserted where it says. Separately, the mark functions pass the
 * on-map state to the creature behind an instance and do nothing where there is none.
 */
#include "FieldStackOrder.h"
#include "worldmap/IWorldMapCreature.h"
#include "worldmap/IWorldMapCreatureInstance.h"
#include "worldmap/TAppearanceTypeFlags.h"

namespace velmo::worldmap {
namespace {

constexpr int OtherObjectClass = 5;

std::shared_ptr<IWorldMapCreature> creatureOf(const IWorldMapAppearanceInstance &Instance)
{
    if (!Instance.isCreatureInstance())
        return nullptr;
    // The creature interface inherits its base virtually, so a static_cast down from that base
    // would not compile.
    const auto *creatureInstance = dynamic_cast<const IWorldMapCreatureInstance *>(&Instance);
    return creatureInstance ? creatureInstance->getCreature() : nullptr;
}

} // namespace

int stackOrderClass(const IWorldMapAppearanceInstance &Instance)
{
    const TAppearanceTypeFlags &flags = Instance.getAppearanceTypeFlags();
    // The first match wins, so a type with both clip and top set ranks as 1.
    if (flags.m_Ground)
        return 0;
    if (flags.m_Clip)
        return 1;
    if (flags.m_Bottom)
        return 2;
    if (flags.m_Top)
        return 3;
    if (Instance.isCreatureInstance())
        return 4;
    return OtherObjectClass;
}

std::size_t insertionStackPosition(const TAppearanceInstanceStack &Stack, const IWorldMapAppearanceInstance &Instance)
{
    const int newClass = stackOrderClass(Instance);
    for (std::size_t position = 0; position < Stack.size(); ++position) {
        const int presentClass = stackOrderClass(*Stack[position]);
        // With classes 0, 2, 4, 5, 5 in the stack, a new 5 goes to index 3, before the older
        // objects; a new 4 also gets 3, after the creature present; a new 2 gets 2.
        if ((newClass == OtherObjectClass && presentClass == OtherObjectClass) || presentClass > newClass)
            return position;
    }
    return Stack.size();
}

bool isGroundClipOrBottom(const IWorldMapAppearanceInstance &Instance)
{
    const TAppearanceTypeFlags &flags = Instance.getAppearanceTypeFlags();
    return flags.m_Ground || flags.m_Clip || flags.m_Bottom;
}

bool isGroundClipBottomOrTop(const IWorldMapAppearanceInstance &Instance)
{
    return isGroundClipOrBottom(Instance) || Instance.getAppearanceTypeFlags().m_Top;
}

void markCreatureInstancePlaced(const IWorldMapAppearanceInstance &Instance)
{
    if (const auto creature = creatureOf(Instance))
        creature->setOnMap();
}

void markCreatureInstanceRemoved(const IWorldMapAppearanceInstance &Instance)
{
    if (const auto creature = creatureOf(Instance))
        creature->clearOnMap();
}

} // namespace velmo::worldmap
