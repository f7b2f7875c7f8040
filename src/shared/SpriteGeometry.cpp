/*
 * Works out pixel rectangles: the size of a sprite type, a sprite's cell in a sheet filled row by
 * row, and what is left of a set of rectangles once a hole is cut out.
 */
#include "SpriteGeometry.h"

namespace velmo::shared {
namespace {

void appendIfNotEmpty(QVector<QRectF> &rects, const QRectF &piece)
{
    if (piece.width() > 0 && piece.height() > 0) {
        rects.append(piece);
    }
}

} // namespace

QSize spriteSizeForSpriteType(int spriteType)
{
    switch (spriteType) {
    case 0:
        return {32, 32};
    case 1:
        return {32, 64};
    case 2:
        return {64, 32};
    case 3:
        return {64, 64};
    default:
        return {};
    }
}

QRect spriteRectInSpritesheet(quint32 firstSpriteId, int spriteType, quint32 spriteId)
{
    const QSize size = spriteSizeForSpriteType(spriteType);
    // The sprite type comes from the asset catalog: an unknown one must not divide by zero.
    if (size.isEmpty() || spriteId < firstSpriteId) {
        return {};
    }
    const quint32 perRow = SpritesheetSize / size.width();
    const quint32 n = spriteId - firstSpriteId;
    // For type 3, perRow is 384 / 64 = 6; n = 8 lands in column 2 of row 1, at (128, 64).
    return QRect(static_cast<int>(n % perRow) * size.width(), static_cast<int>(n / perRow) * size.height(),
        size.width(), size.height());
}

void subtractRectFromRects(QVector<QRectF> &rects, const QRectF &hole)
{
    QVector<QRectF> result;
    result.reserve(rects.size() + 3);
    for (const QRectF &rect : qAsConst(rects)) {
        const QRectF overlap = rect.intersected(hole);
        // Rectangles that merely touch the hole are kept whole.
        if (overlap.width() <= 0 || overlap.height() <= 0) {
            result.append(rect);
            continue;
        }
        // The side pieces take the full height, those above and below only the overlap's width, so
        // no two pieces overlap. A 10 x 10 rectangle at the origin with a 4 x 4 hole at (2, 2)
        // leaves 2 x 10, 4 x 10, 4 x 2 and 4 x 4.
        appendIfNotEmpty(result, QRectF(rect.left(), rect.top(), overlap.left() - rect.left(), rect.height()));
        appendIfNotEmpty(result, QRectF(overlap.right(), rect.top(), rect.right() - overlap.right(), rect.height()));
        appendIfNotEmpty(result, QRectF(overlap.left(), rect.top(), overlap.width(), overlap.top() - rect.top()));
        appendIfNotEmpty(result, QRectF(overlap.left(), overlap.bottom(), overlap.width(), rect.bottom() - overlap.bottom()));
    }
    rects = result;
}

} // namespace velmo::shared
