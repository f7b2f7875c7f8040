#pragma once
#include <QRect>
#include "sprites/SpritesheetTypes.h"
#include "sprites/TSprite.h"
namespace velmo::sprites {

/// A rectangle of a decompressed sheet. Holds the sheet, so it stays usable after the sheet
/// cache has let the sheet go.
class TSpriteInSpritesheet : public TSprite
{
public:
    TSpriteInSpritesheet(TSpritesheetPointer pSpritesheet, const QRect &Rect);
    /// A new copy of the rectangle on every call.
    QImage getImage() const override;

private:
    TSpritesheetPointer m_pSpritesheet;
    QRect m_Rect;
};

} // namespace velmo::sprites
