#pragma once
#include <memory>
#include <utility>
#include <QtGlobal>
#include "worldmap/FieldStackOrder.h"
// Which object of a field's stack an action on the whole field means, and whether a creature
// can walk onto the field. Kept apart from the field so that each rule reads on its own.
namespace velmo::worldmap {

/// A stack position with the instance there; (0, empty) when there is none.
using TStackPositionAndInstance = std::pair<quint8, std::shared_ptr<IWorldMapAppearanceInstance>>;

/// Index of that very instance in the stack, TWorldMapField::NotOnField when absent.
quint8 stackPositionOf(const TAppearanceInstanceStack &Stack, const IWorldMapAppearanceInstance *Instance);
/// What a move picks up: the topmost movable object above the grounds, else the first creature.
TStackPositionAndInstance topMoveObject(const TAppearanceInstanceStack &Stack, const TAppearanceInstanceStack &DrawOrder);
/// What a use targets. Raises std::out_of_range for an empty stack.
TStackPositionAndInstance topUseObject(const TAppearanceInstanceStack &Stack);
/// What a look describes.
TStackPositionAndInstance topLookObject(const TAppearanceInstanceStack &Stack);
/// What a use-with targets.
TStackPositionAndInstance topMultiUseObject(const TAppearanceInstanceStack &Stack);
/// 0 walkable, 1 blocked (by an object or a creature), 2 not walkable.
quint8 walkabilityOf(const TAppearanceInstanceStack &Stack);

} // namespace velmo::worldmap
