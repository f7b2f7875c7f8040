/*
 * Cuts one rectangle out of a list by building a new list, in which each overlapped entry gives
 * way to the strips around the overlap.
 */
#include "qmlcomponents/RectSubtraction.h"
namespace velmo::qmlcomponents {

void subtractRectFromRects(QVector<QRectF> &rects, const QRectF &hole)
{
    QVector<QRectF> result;
    // One cut rectangle becomes at most four, a growth of three.
    result.reserve(rects.size() + 3);
    const auto keepIfNotEmpty = [&result](const QRectF &piece) {
        if (!piece.isEmpty()) {
            result.push_back(piece);
        }
    };
    for (const QRectF &rect : rects) {
        const QRectF cut = rect.intersected(hole);
        if (cut.isEmpty()) {
            result.push_back(rect);
            continue;
        }
        // Cutting 2 by 2 at (4, 4) out of 10 by 10 at the origin leaves 4 by 10 on both sides and
        // 2 by 4 above and below.
        keepIfNotEmpty(QRectF(QPointF(rect.left(), rect.top()), QPointF(cut.left(), rect.bottom())));
        keepIfNotEmpty(QRectF(QPointF(cut.right(), rect.top()), QPointF(rect.right(), rect.bottom())));
        keepIfNotEmpty(QRectF(QPointF(cut.left(), rect.top()), QPointF(cut.right(), cut.top())));
        keepIfNotEmpty(QRectF(QPointF(cut.left(), cut.bottom()), QPointF(cut.right(), rect.bottom())));
    }
    rects = result;
}

} // namespace velmo::qmlcomponents
