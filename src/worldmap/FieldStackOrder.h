#pragma once
#include <memory>
#include <vector>
#include <QtGlobal>
// The order of a field's stack, shared by the server and the client: grounds at the bottom, then
// borders, bottom objects (walls), top objects, creatures and the other objects.
namespace velmo::worldmap {
class IWorldMapAppearanceInstance;

using TAppearanceInstanceStack = std::vector<std::shared_ptr<IWorldMapAppearanceInstance>>;

/// 0 ground, 1 clip, 2 bottom, 3 top, 4 creature, 5 any other object.
int stackOrderClass(const IWorldMapAppearanceInstance &Instance);
/// Where the stacking rule puts Instance: above those of its own class, except that another
/// object goes below the objects already there (the newest object lies on top of the pile).
std::size_t insertionStackPosition(const TAppearanceInstanceStack &Stack, const IWorldMapAppearanceInstance &Instance);
/// Ground, clip or bottom: the part of the stack drawn first, in stack order.
bool isGroundClipOrBottom(const IWorldMapAppearanceInstance &Instance);
/// Ground, clip, bottom or top: what the target searches walk past.
bool isGroundClipBottomOrTop(const IWorldMapAppearanceInstance &Instance);
/// Marks the creature of a creature instance as standing on the map; others are left alone.
void markCreatureInstancePlaced(const IWorldMapAppearanceInstance &Instance);
/// Clears that mark again.
void markCreatureInstanceRemoved(const IWorldMapAppearanceInstance &Instance);

} // namespace velmo::worldmap
