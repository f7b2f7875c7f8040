#pragma once
#include "sprites/TSprite.h"
namespace velmo::sprites {

/// A sprite that owns its picture.
class TSingleSprite : public TSprite
{
public:
    explicit TSingleSprite(const QImage &Image);
    QImage getImage() const override;

private:
    QImage m_Image;
};

} // namespace velmo::sprites
