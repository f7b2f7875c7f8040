/*
 * Wraps one sprite, whose id alone serves as identity and hash.
 */
#include "TSpritesheetAppearanceInstanceSpriteInfo.h"

namespace velmo::appearances {

// A null sprite is replaced by the empty one, so the other methods need no check. m_pSprite must
// stay declared before m_Size, which is read from it.
TSpritesheetAppearanceInstanceSpriteInfo::TSpritesheetAppearanceInstanceSpriteInfo(
    sprites::TSpriteFromSpritesheetInfoPointer pSprite, const QRect &rect)
    : m_pSprite(pSprite ? std::move(pSprite) : sprites::TSpriteFromSpritesheetInfo::empty()), m_Rect(rect),
      m_Size(m_pSprite->getWidth(), m_pSprite->getHeight())
{
}

bool TSpritesheetAppearanceInstanceSpriteInfo::isEqual(const IAppearanceInstanceSpriteInfo &other) const
{
    // The type number guards the cast, so no unrelated class may return 0.
    return other.getType() == getType()
        && static_cast<const TSpritesheetAppearanceInstanceSpriteInfo &>(other).getSpriteId() == getSpriteId();
}

quint32 TSpritesheetAppearanceInstanceSpriteInfo::getSpriteId() const
{
    return m_pSprite->getSpriteId();
}

} // namespace velmo::appearances
