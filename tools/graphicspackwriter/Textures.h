#pragma once
#include <QImage>
#include <QRgb>
#include <QSize>
namespace velmo::tools::graphicspack {

enum class ETexture
{
    Stone,   ///< laid blocks with mortar seams
    Leather, ///< fine grain with pores
    Wood,    ///< planks with long grain
    Plain,   ///< a faint mottle only
};

/// A quiet texture around the base colour that tiles without a seam: its noise repeats with
/// the image's own width and height, and blocks and planks divide them evenly.
QImage tileableTexture(const QSize &size, ETexture kind, QRgb base, quint32 seed = 1);

/// Noise in [0, 1] that repeats every `period` cells in both directions; x and y in cells.
double periodicNoise(double x, double y, int periodX, int periodY, quint32 seed);

} // namespace velmo::tools::graphicspack
