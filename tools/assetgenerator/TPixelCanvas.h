#pragma once
#include <QImage>
#include <QRgb>
#include <QSize>
namespace velmo::tools {

/// A small transparent picture painted pixel by pixel, as the synthetic sprites are drawn:
/// no smoothing, so every colour a sprite holds is one that it was painted with.
class TPixelCanvas
{
public:
    explicit TPixelCanvas(const QSize &size);

    int width() const { return m_Image.width(); }
    int height() const { return m_Image.height(); }
    /// Pixels outside the canvas are left out.
    void set(int x, int y, QRgb colour);
    void fill(int x, int y, int width, int height, QRgb colour);
    /// A filled ellipse inside the rectangle.
    void ellipse(int x, int y, int width, int height, QRgb colour);
    QRgb at(int x, int y) const { return m_Image.pixel(x, y); }
    bool isOpaque(int x, int y) const;
    /// Every transparent pixel beside an opaque one (left, right, above or below) takes the colour.
    void outline(QRgb colour);
    /// Multiplies every opaque pixel by the shade (0 black, 255 unchanged) where `where` holds.
    template <typename TPredicate>
    void shade(int amount, TPredicate where)
    {
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                const QRgb pixel = at(x, y);
                if (qAlpha(pixel) == 255 && where(x, y)) {
                    set(x, y, qRgb(qRed(pixel) * amount / 255, qGreen(pixel) * amount / 255, qBlue(pixel) * amount / 255));
                }
            }
        }
    }
    const QImage &image() const { return m_Image; }

private:
    QImage m_Image;
};

/// A deterministic noise value from 0 to 255 for a pixel and a seed, the same on every run.
int pixelNoise(int x, int y, int seed);

} // namespace velmo::tools
