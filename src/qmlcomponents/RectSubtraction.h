#pragma once
#include <QRectF>
#include <QVector>
namespace velmo::qmlcomponents {

/// Cuts Hole out of every rectangle that it intersects: such a rectangle is replaced by the
/// non-empty strips left and right of the intersection (as tall as the rectangle) and above
/// and below it (as wide as the intersection). The others stay as they are, in order.
void subtractRectFromRects(QVector<QRectF> &rects, const QRectF &hole);

} // namespace velmo::qmlcomponents
