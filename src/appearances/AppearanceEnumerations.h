#pragma once
#include <QtGlobal>
namespace velmo::appearances {

/// Which list of the catalogue an appearance comes from.
enum class EAppearanceCategory : qint32 { Object = 0, Outfit = 1, Effect = 2, Missile = 3 };

/// The categories in the order the stores by category create their entries.
inline constexpr EAppearanceCategory CategoriesInCreationOrder[] = {EAppearanceCategory::Effect,
    EAppearanceCategory::Missile, EAppearanceCategory::Object, EAppearanceCategory::Outfit};

/// The role of a frame group: the key of an appearance type's frame groups.
enum class EFrameGroup : qint32 { ObjectInitial = 0, OutfitIdle = 1, OutfitMoving = 2 };

} // namespace velmo::appearances
