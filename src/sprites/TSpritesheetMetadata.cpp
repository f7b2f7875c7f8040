/*
 * Passes the sheet's first sprite id and sprite type to the shared geometry function, which works
 * out the rectangle.
 */
#include "TSpritesheetMetadata.h"
#include "shared/SpriteGeometry.h"

namespace velmo::sprites {

QRect spriteRectInSpritesheet(const TSpritesheetMetadata &sheet, quint32 spriteId)
{
    return shared::spriteRectInSpritesheet(sheet.m_FirstSpriteId, sheet.m_SpriteType, spriteId);
}

} // namespace velmo::sprites
