/*
 * Computes small textures pixel by pixel: a brightness factor from layered noise, plus seams,
 * pores or grain by kind, is multiplied into one base colour. Lattice values come from a hash of
 * cell and seed, so the same arguments give the same image. periodicNoise blends those values and
 * wraps them at its period, and fractal sums several octaves of it. tileableTexture passes
 * positions as shares of the image, which ties the noise period to the image size.
 */
#include "Textures.h"
#include <cmath>
#include <QColor>

namespace velmo::tools::graphicspack {
namespace {

double lattice(int x, int y, quint32 seed)
{
    // Unsigned arithmetic, so the overflow of these products wraps in a defined way and the result
    // is the same on each platform.
    quint32 hash = static_cast<quint32>(x) * 374761393U + static_cast<quint32>(y) * 668265263U + seed * 2246822519U;
    hash = (hash ^ (hash >> 13)) * 1274126177U;
    hash ^= hash >> 16;
    return (hash & 0xffffU) / 65535.0;
}

double smooth(double t)
{
    // Flat at 0 and 1, so neighbouring noise cells meet without a crease; 0.25 becomes 0.15625.
    return t * t * (3 - 2 * t);
}

/// Octaves of periodic noise, each with twice the cells of the one before, so the sum repeats
/// with the image too; in [0, 1].
double fractal(double u, double v, int cellsX, int cellsY, int octaves, quint32 seed)
{
    double sum = 0;
    double weight = 1;
    double total = 0;
    for (int octave = 0; octave < octaves; ++octave) {
        const int scale = 1 << octave;
        sum += weight * periodicNoise(u * cellsX * scale, v * cellsY * scale, cellsX * scale, cellsY * scale, seed + octave);
        total += weight;
        weight *= 0.5;
    }
    // Dividing by the weights brings the sum back to [0, 1]: three octaves weigh 1 + 0.5 + 0.25 =
    // 1.75. At least one octave is needed, or this is 0 / 0.
    return sum / total;
}

QRgb shade(QRgb base, double factor)
{
    // Clamped because factors go above 1: 240 at 1.08 would be 259 and is held at 255.
    const auto channel = [factor](int value) { return qBound(0, static_cast<int>(std::lround(value * factor)), 255); };
    return qRgb(channel(qRed(base)), channel(qGreen(base)), channel(qBlue(base)));
}

} // namespace

double periodicNoise(double x, double y, int periodX, int periodY, quint32 seed)
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = smooth(x - x0);
    const double fy = smooth(y - y0);
    const auto at = [&](int cx, int cy) {
        // Adding the period before the second remainder handles negative cells, as % keeps the
        // sign: -1 with period 4 gives 3. Cell 4 gives 0, so the right edge blends into the left
        // one. Both periods have to be positive.
        return lattice(((cx % periodX) + periodX) % periodX, ((cy % periodY) + periodY) % periodY, seed);
    };
    const double top = at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx;
    const double bottom = at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

QImage tileableTexture(const QSize &size, ETexture kind, QRgb base, quint32 seed)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const int width = size.width();
    const int height = size.height();
    // Cells of about eight pixels, a whole number of them across the image.
    const int cellsX = qMax(1, width / 8);
    const int cellsY = qMax(1, height / 8);
    // Blocks and planks: two rows (or planks) per tile at most, each an even share of it.
    const int rows = qMax(1, height / 32);
    const int rowHeight = height / rows;
    const int blocksAcross = qMax(1, width / 48);
    const int blockWidth = width / blocksAcross;
    for (int y = 0; y < height; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = static_cast<double>(x) / width;
            const double v = static_cast<double>(y) / height;
            double factor = 1.0;
            switch (kind) {
            case ETexture::Stone: {
                factor = 0.9 + 0.2 * fractal(u, v, cellsX, cellsY, 3, seed);
                const int row = y / rowHeight;
                // Odd rows are shifted by half a block, wrapped at the width. At 96 pixels there
                // are two blocks of 48, and the shift is 24.
                const int shifted = (x + (row % 2) * blockWidth / 2) % width;
                const bool seamY = height >= 32 && y % rowHeight == 0;
                const bool seamX = width >= 32 && shifted % blockWidth == 0;
                if (seamY || seamX) {
                    factor *= 0.72;
                } else if ((height >= 32 && y % rowHeight == 1) || (width >= 32 && shifted % blockWidth == 1)) {
                    // The pixel next to a seam is lightened, which makes the block's edge look
                    // raised.
                    factor *= 1.08;
                }
                break;
            }
            case ETexture::Leather: {
                factor = 0.92 + 0.12 * fractal(u, v, cellsX * 2, cellsY * 2, 2, seed);
                if (periodicNoise(u * cellsX * 4, v * cellsY * 4, cellsX * 4, cellsY * 4, seed + 7) > 0.82) {
                    factor *= 0.9;
                }
                break;
            }
            case ETexture::Wood: {
                // Cells four times as long and half as high as usual stretch the noise along the
                // plank; it then bends the sine's stripes, which come about every 7 pixels.
                const double grain = fractal(u, v, qMax(1, cellsX / 4), cellsY * 2, 2, seed);
                factor = 0.88 + 0.16 * (0.5 + 0.5 * std::sin(v * height * 0.9 + grain * 9));
                if (height >= 16 && y % rowHeight == 0) {
                    factor *= 0.65;
                }
                break;
            }
            case ETexture::Plain:
                factor = 0.95 + 0.1 * fractal(u, v, cellsX, cellsY, 2, seed);
                break;
            }
            line[x] = shade(base, factor);
        }
    }
    return image;
}

} // namespace velmo::tools::graphicspack
