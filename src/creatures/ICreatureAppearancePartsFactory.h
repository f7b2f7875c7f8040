#pragma once
#include <memory>
namespace velmo::creatures {
class ICreatureMovementTween;
class ICreaturePlaceholderAppearanceInstance;
class TCreature;

/// Makes the parts of a creature that belong to the appearance and animation code: its map
/// placeholder and its step animation. Without a factory a creature has neither; it then
/// stands still on its field and nothing draws it.
class ICreatureAppearancePartsFactory
{
public:
    virtual ~ICreatureAppearancePartsFactory() = default;

    virtual std::shared_ptr<ICreaturePlaceholderAppearanceInstance>
    createPlaceholderInstance(std::weak_ptr<TCreature> pCreature) = 0;
    /// A tween at rest, as a creature has between steps.
    virtual std::shared_ptr<ICreatureMovementTween> createMovementTween() = 0;
};

} // namespace velmo::creatures
