/*
 * Hands out the stored picture as a QImage, whose pixels stay shared until a holder modifies its
 * copy.
 */
#include "TSingleSprite.h"

namespace velmo::sprites {

TSingleSprite::TSingleSprite(const QImage &Image) : TSprite(Image.size()), m_Image(Image)
{
}

QImage TSingleSprite::getImage() const
{
    return m_Image;
}

} // namespace velmo::sprites
