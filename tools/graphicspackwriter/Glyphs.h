#pragma once
#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
class QPainter;
namespace velmo::tools::graphicspack {

/// The outline of a named glyph ("sword", "shield", "dove", ...) on a 16 x 16 grid; empty for
/// an unknown name.
QPainterPath glyphPath(const QString &name);
/// Whether glyphPath knows the name.
bool hasGlyph(const QString &name);

/// Draws the glyph into the box (kept square and centred) in the colour, lit from the top with
/// a dark rim, so it reads on light and dark ground alike at 11 to 48 pixels.
void drawGlyph(QPainter &painter, const QRectF &box, const QString &name, const QColor &tint);

} // namespace velmo::tools::graphicspack
