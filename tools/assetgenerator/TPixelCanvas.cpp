/*
 * Paints hard-edged figures into an ARGB image that starts fully transparent. Rectangles, ellipses
 * and outlines all go through set, which drops points outside the canvas, so a figure may overlap
 * the border. An outline depends on what was painted before it, while the noise function keeps no
 * state.
 */
#include "TPixelCanvas.h"
#include <QVector>

namespace velmo::tools {

TPixelCanvas::TPixelCanvas(const QSize &size) : m_Image(size, QImage::Format_ARGB32)
{
    m_Image.fill(Qt::transparent);
}

void TPixelCanvas::set(int x, int y, QRgb colour)
{
    if (x >= 0 && y >= 0 && x < width() && y < height()) {
        m_Image.setPixel(x, y, colour);
    }
}

void TPixelCanvas::fill(int x, int y, int width, int height, QRgb colour)
{
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) {
            set(column, row, colour);
        }
    }
}

void TPixelCanvas::ellipse(int x, int y, int width, int height, QRgb colour)
{
    const double rx = width / 2.0;
    const double ry = height / 2.0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            // Measured at pixel centres: in a 4 x 4 ellipse the corner has dx = dy = -0.75, and
            // the sum 1.125 leaves it out.
            const double dx = (column + 0.5 - rx) / rx;
            const double dy = (row + 0.5 - ry) / ry;
            if (dx * dx + dy * dy <= 1.0) {
                set(x + column, y + row, colour);
            }
        }
    }
}

bool TPixelCanvas::isOpaque(int x, int y) const
{
    return x >= 0 && y >= 0 && x < width() && y < height() && qAlpha(at(x, y)) != 0;
}

void TPixelCanvas::outline(QRgb colour)
{
    // Found first, painted after: a pixel painted now must not count as the figure's own.
    QVector<QPoint> edge;
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x) {
            // Neighbours outside the canvas count as transparent, so a figure touching the border
            // gets no line there.
            if (!isOpaque(x, y) &&
                (isOpaque(x - 1, y) || isOpaque(x + 1, y) || isOpaque(x, y - 1) || isOpaque(x, y + 1))) {
                edge.append(QPoint(x, y));
            }
        }
    }
    for (const QPoint &point : edge) {
        set(point.x(), point.y(), colour);
    }
}

int pixelNoise(int x, int y, int seed)
{
    // Unsigned arithmetic wraps on overflow, so negative or large coordinates give a defined
    // result too.
    quint32 hash = static_cast<quint32>(x) * 374761393U + static_cast<quint32>(y) * 668265263U +
                   static_cast<quint32>(seed) * 2246822519U;
    hash = (hash ^ (hash >> 13)) * 1274126177U;
    return static_cast<int>((hash ^ (hash >> 16)) & 0xFF);
}

} // namespace velmo::tools
