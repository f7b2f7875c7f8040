#pragma once
#include <QVector>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QtGlobal>
namespace velmo::shared {

/// Sprite sheets are square images of this width and height in pixels.
inline constexpr int SpritesheetSize = 384;

/// Width and height of the sprites of a sheet's sprite type (0..3); 0 x 0 for any other type.
QSize spriteSizeForSpriteType(int spriteType);
/// Where a sprite sits in its sprite sheet (sheets are 384 pixels wide). An empty rectangle for
/// an unknown sprite type or a sprite id below the sheet's first one.
QRect spriteRectInSpritesheet(quint32 firstSpriteId, int spriteType, quint32 spriteId);
/// Replaces each rectangle that overlaps the hole by the up to four pieces around it.
void subtractRectFromRects(QVector<QRectF> &rects, const QRectF &hole);

} // namespace velmo::shared
