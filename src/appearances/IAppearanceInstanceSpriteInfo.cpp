/*
 * Compares shared pictures by content, so null pointers never reach the virtual isEqual.
 */
#include "IAppearanceInstanceSpriteInfo.h"

namespace velmo::appearances {

bool spriteInfosEqual(const TSpriteInfoPointer &a, const TSpriteInfoPointer &b)
{
    if (!a || !b)
        return !a && !b;
    return a->isEqual(*b);
}

} // namespace velmo::appearances
