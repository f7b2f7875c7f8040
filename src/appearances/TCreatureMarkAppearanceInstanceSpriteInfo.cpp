/*
 * Compares and hashes creature marks by their list of colours, so equal lists have equal hashes.
 */
#include "TCreatureMarkAppearanceInstanceSpriteInfo.h"

namespace velmo::appearances {

TCreatureMarkAppearanceInstanceSpriteInfo::TCreatureMarkAppearanceInstanceSpriteInfo(std::vector<QColor> colors)
    : m_Colors(std::move(colors))
{
}

bool TCreatureMarkAppearanceInstanceSpriteInfo::isEqual(const IAppearanceInstanceSpriteInfo &other) const
{
    const auto *pOther = dynamic_cast<const TCreatureMarkAppearanceInstanceSpriteInfo *>(&other);
    return pOther && pOther->m_Colors == m_Colors;
}

quint32 TCreatureMarkAppearanceInstanceSpriteInfo::hash() const
{
    quint32 seed = 0;
    // rgb() leaves out alpha, so colours that differ in alpha alone hash alike, while isEqual
    // still tells them apart.
    for (const QColor &color : m_Colors)
        seed = combineHash(seed, color.rgb());
    return seed;
}

} // namespace velmo::appearances
