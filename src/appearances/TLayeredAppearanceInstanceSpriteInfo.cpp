/*
 * Compares and hashes a stack of pictures layer by layer; the source rectangle enters neither
 * result.
 */
#include "TLayeredAppearanceInstanceSpriteInfo.h"
#include <algorithm>

namespace velmo::appearances {

TLayeredAppearanceInstanceSpriteInfo::TLayeredAppearanceInstanceSpriteInfo(std::vector<TSpriteInfoPointer> layers,
                                                                           const QRect &rect)
    : m_Layers(std::move(layers)), m_Rect(rect)
{
}

bool TLayeredAppearanceInstanceSpriteInfo::isEqual(const IAppearanceInstanceSpriteInfo &other) const
{
    const auto *pOther = dynamic_cast<const TLayeredAppearanceInstanceSpriteInfo *>(&other);
    // The sizes must match first, because std::equal reads the other vector without checking its
    // end.
    return pOther && pOther->m_Layers.size() == m_Layers.size()
        && std::equal(m_Layers.begin(), m_Layers.end(), pOther->m_Layers.begin(), spriteInfosEqual);
}

quint32 TLayeredAppearanceInstanceSpriteInfo::hash() const
{
    // Each step feeds the previous seed back in, so the order of the layers counts.
    quint32 seed = 0;
    for (const auto &pLayer : m_Layers)
        seed = combineHash(seed, pLayer->hash());
    return seed;
}

} // namespace velmo::appearances
