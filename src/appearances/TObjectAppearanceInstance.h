#pragma once
#include "appearances/TWorldMapAppearanceInstance.h"
namespace velmo::appearances {

/// An object; its kind chooses the pattern position it shows.
class TObjectAppearanceInstance : public TWorldMapAppearanceInstance
{
protected:
    using TWorldMapAppearanceInstance::TWorldMapAppearanceInstance;
    /// Pattern sizes of the type's object frame group.
    const TAppearanceTypeSpritesInfo &patternData() const;
};

} // namespace velmo::appearances
