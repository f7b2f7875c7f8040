/*
 * Compares highlights by the pictures they wrap; a picture of another class gives a null cast and
 * so counts as unequal.
 */
#include "TWorldmapHighlightSpriteInfo.h"

namespace velmo::appearances {

TWorldmapHighlightSpriteInfo::TWorldmapHighlightSpriteInfo(TSpriteInfoPointer pInner) : m_pInner(std::move(pInner)) {}

bool TWorldmapHighlightSpriteInfo::isEqual(const IAppearanceInstanceSpriteInfo &other) const
{
    const auto *pOther = dynamic_cast<const TWorldmapHighlightSpriteInfo *>(&other);
    return pOther && pOther->m_pInner->isEqual(*m_pInner);
}

} // namespace velmo::appearances
