/*
 * Two base plates are equal when both are of this class and their masked values match: 1 equals 9.
 */
#include "TWorldmapHighlightBaseplateSpriteInfo.h"

namespace velmo::appearances {

bool TWorldmapHighlightBaseplateSpriteInfo::isEqual(const IAppearanceInstanceSpriteInfo &other) const
{
    const auto *pOther = dynamic_cast<const TWorldmapHighlightBaseplateSpriteInfo *>(&other);
    return pOther && pOther->m_Value == m_Value;
}

} // namespace velmo::appearances
