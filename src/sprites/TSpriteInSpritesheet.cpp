/*
 * Cuts the sprite's picture out of its sheet on demand; without a sheet the picture is null, while
 * the size stays the rectangle's.
 */
#include "TSpriteInSpritesheet.h"

namespace velmo::sprites {

TSpriteInSpritesheet::TSpriteInSpritesheet(TSpritesheetPointer pSpritesheet, const QRect &Rect)
    : TSprite(Rect.size()), m_pSpritesheet(std::move(pSpritesheet)), m_Rect(Rect)
{
}

QImage TSpriteInSpritesheet::getImage() const
{
    return m_pSpritesheet ? m_pSpritesheet->copy(m_Rect) : QImage();
}

} // namespace velmo::sprites
