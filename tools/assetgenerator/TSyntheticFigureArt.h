#pragma once
#include <QImage>
#include <QRgb>
namespace velmo::tools {

/// The creatures of the synthetic sprites: small figures seen from the north, east, south or
/// west, standing or in one of three walking phases.
class TSyntheticFigureArt
{
public:
    static constexpr int Standing = -1;

    /// A 32 x 32 sprite of the figure whose head, body, legs and feet the client colours: layer
    /// 0 is the picture (light grey where a colour goes, skin and outline as they are), layer 1
    /// the colour template in the four marker colours. Addon 0 is the bare figure, 1 only its
    /// hat, 2 only its cape, each to be laid over the bare one.
    static QImage maskedFigure(int direction, int phase, int addon, int layer, QRgb outline);
    /// A 32 x 64 sprite of a figure in a robe and a tall hat, in colours of its own.
    static QImage robedFigure(int direction, int phase, QRgb outline);
    /// A 32 x 32 sprite of a woman with long hair in a gown down to her ankles, in colours of
    /// her own.
    static QImage gownedFigure(int direction, int phase, QRgb outline);
    /// A 32 x 32 sprite of a rat: grey fur, pink ears, feet and a long tail.
    static QImage rat(int direction, int phase, QRgb outline);
    /// A 32 x 64 sprite of a pony to ride.
    static QImage pony(int direction, int phase, QRgb outline);
};

} // namespace velmo::tools
