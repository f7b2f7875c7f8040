#include "TObjectAppearanceInstance.h"
#include "appearances/TAppearanceInstanceSpriteSequence.h"

namespace velmo::appearances {

const TAppearanceTypeSpritesInfo &TObjectAppearanceInstance::patternData() const
{
    // The sequence holds a copy of the object frame group, so no type lookup is needed.
    return m_pSpriteSequence->spritesInfo();
}

} // namespace velmo::appearances
