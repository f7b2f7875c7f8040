/*
 * Identifies a tinted sprite by its base sprite, its mask and its four colours, for comparing and
 * hashing.
 */
#include "TMaskedAppearanceInstanceSpriteInfo.h"

namespace velmo::appearances {

TMaskedAppearanceInstanceSpriteInfo::TMaskedAppearanceInstanceSpriteInfo(
    sprites::TSpriteFromSpritesheetInfoPointer pBase, sprites::TSpriteFromSpritesheetInfoPointer pMask,
    const TOutfitColorKey &key, const QRect &rect)
    : m_pBase(std::move(pBase)), m_pMask(std::move(pMask)), m_Key(key), m_Rect(rect)
{
}

bool TMaskedAppearanceInstanceSpriteInfo::isEqual(const IAppearanceInstanceSpriteInfo &other) const
{
    const auto *pOther = dynamic_cast<const TMaskedAppearanceInstanceSpriteInfo *>(&other);
    // The colours themselves are compared, since different colours can share one m_Hash. Sprites
    // match by id, so separate sprite objects with the same id are equal; the rectangle is
    // ignored.
    return pOther && pOther->m_Key.m_Head == m_Key.m_Head && pOther->m_Key.m_Torso == m_Key.m_Torso
        && pOther->m_Key.m_Legs == m_Key.m_Legs && pOther->m_Key.m_Detail == m_Key.m_Detail
        && pOther->m_pBase->getSpriteId() == m_pBase->getSpriteId()
        && pOther->m_pMask->getSpriteId() == m_pMask->getSpriteId();
}

QSize TMaskedAppearanceInstanceSpriteInfo::getSize() const
{
    return QSize(m_pBase->getWidth(), m_pBase->getHeight());
}

quint32 TMaskedAppearanceInstanceSpriteInfo::hash() const
{
    // Uses the hash stored in the key, so equal objects hash alike only if equal colours carry
    // equal m_Hash values, as colorKey() provides.
    return combineHash(combineHash(combineHash(0, m_pBase->getSpriteId()), m_pMask->getSpriteId()), m_Key.m_Hash);
}

} // namespace velmo::appearances
