#include "TSyntheticFigureArt.h"
#include <array>
#include <cmath>
#include "assetgenerator/TPixelCanvas.h"
#include "assetgenerator/TSyntheticSpriteArt.h"

namespace velmo::tools {
namespace {

constexpr int North = 0;
constexpr int East = 1;
constexpr int West = 3;

enum class EPart : quint8
{
    None,
    Skin,
    Eye,
    Head,
    Torso,
    Legs,
    Feet,
    Hat,
    Cape,
    Gown,
};

/// Which part of the figure every pixel of a 32 x 32 cell belongs to.
class TFigureParts
{
public:
    static constexpr int Size = 32;

    void fill(int x, int y, int width, int height, EPart part)
    {
        for (int row = y; row < y + height; ++row) {
            for (int column = x; column < x + width; ++column) {
                if (column >= 0 && row >= 0 && column < Size && row < Size) {
                    m_Parts[static_cast<std::size_t>(row * Size + column)] = part;
                }
            }
        }
    }
    EPart at(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= Size || y >= Size) {
            return EPart::None;
        }
        return m_Parts[static_cast<std::size_t>(y * Size + x)];
    }
    /// The figure facing west is the one facing east, mirrored.
    void mirror()
    {
        for (int y = 0; y < Size; ++y) {
            for (int x = 0; x < Size / 2; ++x) {
                std::swap(m_Parts[static_cast<std::size_t>(y * Size + x)],
                          m_Parts[static_cast<std::size_t>(y * Size + Size - 1 - x)]);
            }
        }
    }

private:
    std::array<EPart, Size * Size> m_Parts{};
};

/// The figure seen from the front (south) or the back (north).
void drawFrontOrBack(TFigureParts &parts, bool front, int phase)
{
    // In a step one leg and the arm on the other side lift; in the stride's middle (phase 1) both
    // legs are bent a little. Every walking phase has to differ from the standing picture by more
    // than a pixel or two, or the figure seems to glide on still legs.
    const int leftLift = phase == 0 ? 2 : (phase == 1 ? 1 : 0);
    const int rightLift = phase == 2 ? 2 : (phase == 1 ? 1 : 0);
    parts.fill(12, 4, 8, 9, front ? EPart::Skin : EPart::Head);
    if (front) {
        parts.fill(12, 4, 8, 3, EPart::Head);
        parts.fill(12, 7, 1, 3, EPart::Head);
        parts.fill(19, 7, 1, 3, EPart::Head);
        parts.fill(14, 9, 1, 1, EPart::Eye);
        parts.fill(17, 9, 1, 1, EPart::Eye);
    }
    parts.fill(11, 13, 10, 9, EPart::Torso);
    parts.fill(9, 14 - rightLift, 2, 7, EPart::Torso);
    parts.fill(21, 14 - leftLift, 2, 7, EPart::Torso);
    parts.fill(9, 21 - rightLift, 2, 2, EPart::Feet);
    parts.fill(21, 21 - leftLift, 2, 2, EPart::Feet);
    parts.fill(12, 22, 8, 2, EPart::Legs);
    parts.fill(12, 22, 3, 6 - leftLift, EPart::Legs);
    parts.fill(17, 22, 3, 6 - rightLift, EPart::Legs);
    parts.fill(11, 28 - leftLift, 4, 3, EPart::Feet);
    parts.fill(17, 28 - rightLift, 4, 3, EPart::Feet);
}

/// The figure seen from the side, facing east.
void drawSide(TFigureParts &parts, int phase)
{
    parts.fill(13, 4, 7, 9, EPart::Skin);
    parts.fill(13, 4, 7, 3, EPart::Head);
    parts.fill(13, 7, 3, 5, EPart::Head);
    parts.fill(20, 10, 1, 1, EPart::Skin);
    parts.fill(18, 9, 1, 1, EPart::Eye);
    parts.fill(13, 13, 7, 9, EPart::Torso);
    parts.fill(13, 22, 6, 2, EPart::Legs);
    // Legs and the swinging arm: together when standing; while walking a wide stride, the legs
    // passing each other, a short stride with the arm swung forward. None of the walking phases
    // is the standing pose, so the legs move all through a step.
    struct TPose
    {
        int m_BackLeg;
        int m_FrontLeg;
        int m_Hand;
    };
    constexpr TPose standing{14, 14, 15};
    constexpr TPose walking[] = {{11, 18, 18}, {13, 16, 13}, {12, 17, 16}};
    const TPose &pose = phase < 0 || phase > 2 ? standing : walking[phase];
    parts.fill(pose.m_BackLeg, 22, 3, 6, EPart::Legs);
    parts.fill(pose.m_BackLeg - 1, 28, 4, 3, EPart::Feet);
    parts.fill(pose.m_FrontLeg, 22, 3, 6, EPart::Legs);
    parts.fill(pose.m_FrontLeg, 28, 5, 3, EPart::Feet);
    parts.fill(pose.m_Hand, 15, 3, 6, EPart::Torso);
    parts.fill(pose.m_Hand, 21, 3, 2, EPart::Feet);
}

void drawHat(TFigureParts &parts, int direction)
{
    const bool side = direction == East || direction == West;
    parts.fill(side ? 11 : 10, 5, side ? 11 : 12, 2, EPart::Hat);
    parts.fill(side ? 13 : 12, 1, side ? 7 : 8, 4, EPart::Hat);
    parts.fill(side ? 13 : 12, 4, side ? 7 : 8, 1, EPart::Feet);
    if (direction == West) {
        parts.mirror();
    }
}

void drawCape(TFigureParts &parts, int direction)
{
    if (direction == North) {
        parts.fill(11, 13, 10, 12, EPart::Cape);
    } else if (direction == East || direction == West) {
        parts.fill(10, 13, 3, 12, EPart::Cape);
        if (direction == West) {
            parts.mirror();
        }
    } else {
        parts.fill(11, 13, 10, 2, EPart::Cape);
    }
}

/// Long hair over the shoulders and a gown from the waist down to the ankles, over the bare
/// figure: the gown hides the legs, never the hands or the feet, which keep walking below it.
void dressInGown(TFigureParts &parts, int direction)
{
    if (direction == North) {
        parts.fill(11, 6, 10, 10, EPart::Head);
    } else if (direction == East) {
        parts.fill(12, 6, 3, 10, EPart::Head);
    } else {
        parts.fill(11, 5, 1, 10, EPart::Head);
        parts.fill(20, 5, 1, 10, EPart::Head);
    }
    // Bare hands: the parts below the gown's hem are the feet alone.
    for (int row = 0; row < 24; ++row) {
        for (int x = 0; x < TFigureParts::Size; ++x) {
            if (parts.at(x, row) == EPart::Feet) {
                parts.fill(x, row, 1, 1, EPart::Skin);
            }
        }
    }
    const bool side = direction == East;
    for (int row = 19; row < 28; ++row) {
        const int left = side ? 12 - (row - 19) / 3 : 11 - (row - 19) / 2;
        const int right = side ? 20 + (row - 19) / 3 : 21 + (row - 19) / 2;
        for (int x = left; x < right; ++x) {
            const EPart below = parts.at(x, row);
            if (below == EPart::None || below == EPart::Legs || below == EPart::Torso) {
                parts.fill(x, row, 1, 1, EPart::Gown);
            }
        }
    }
}

TFigureParts figureParts(int direction, int phase, int addon)
{
    TFigureParts parts;
    if (addon == 1) {
        drawHat(parts, direction);
    } else if (addon == 2) {
        drawCape(parts, direction);
    } else if (direction == East || direction == West) {
        drawSide(parts, phase);
        if (direction == West) {
            parts.mirror();
        }
    } else {
        drawFrontOrBack(parts, direction != North, phase);
    }
    return parts;
}

/// Light from the upper left: a part's upper left edge is bright, its lower right edge dark.
int shadeOf(const TFigureParts &parts, int x, int y)
{
    const EPart part = parts.at(x, y);
    if (parts.at(x + 1, y) != part || parts.at(x, y + 1) != part) {
        return 175;
    }
    if (parts.at(x - 1, y) != part || parts.at(x, y - 1) != part) {
        return 255;
    }
    return 220;
}

QRgb scaled(QRgb colour, int shade)
{
    return qRgb(qRed(colour) * shade / 255, qGreen(colour) * shade / 255, qBlue(colour) * shade / 255);
}

/// The colour template's marker for the part, or 0 where the client keeps the picture's colour.
QRgb markerOf(EPart part)
{
    switch (part) {
    case EPart::Head:
    case EPart::Hat:
        return 0xFFFFFF00;
    case EPart::Torso:
        return 0xFFFF0000;
    case EPart::Legs:
        return 0xFF00FF00;
    case EPart::Feet:
    case EPart::Cape:
        return 0xFF0000FF;
    default:
        return 0;
    }
}

/// Paints the parts into the canvas from the row `top` down, each part in its colour.
template <typename TColourOf>
void paintParts(TPixelCanvas &canvas, const TFigureParts &parts, int top, TColourOf colourOf)
{
    for (int y = 0; y < TFigureParts::Size; ++y) {
        for (int x = 0; x < TFigureParts::Size; ++x) {
            const EPart part = parts.at(x, y);
            if (part != EPart::None) {
                canvas.set(x, top + y, scaled(colourOf(part), part == EPart::Eye ? 255 : shadeOf(parts, x, y)));
            }
        }
    }
}

/// The colours of a figure that wears clothes of its own instead of the client's colours.
struct TClothes
{
    QRgb m_Hair;
    QRgb m_Clothes;
    QRgb m_Shoes; ///< and gloves, where the figure's hands are not bare
};

/// Paints the figure with bare skin and dark eyes, its hair and every other part in its clothes.
void paintClothedFigure(TPixelCanvas &canvas, const TFigureParts &parts, int top, const TClothes &clothes)
{
    const QRgb skin = TSyntheticSpriteArt::skinColour().rgb();
    paintParts(canvas, parts, top, [&](EPart part) {
        switch (part) {
        case EPart::Skin:
            return skin;
        case EPart::Eye:
            return qRgb(40, 30, 30);
        case EPart::Head:
            return clothes.m_Hair;
        case EPart::Feet:
            return clothes.m_Shoes;
        default:
            return clothes.m_Clothes;
        }
    });
}

} // namespace

QImage TSyntheticFigureArt::maskedFigure(int direction, int phase, int addon, int layer, QRgb outline)
{
    const TFigureParts parts = figureParts(direction, phase, addon);
    TPixelCanvas canvas(QSize(TFigureParts::Size, TFigureParts::Size));
    if (layer == 1) {
        for (int y = 0; y < TFigureParts::Size; ++y) {
            for (int x = 0; x < TFigureParts::Size; ++x) {
                if (const QRgb marker = markerOf(parts.at(x, y))) {
                    canvas.set(x, y, marker);
                }
            }
        }
        return canvas.image();
    }
    const QRgb skin = TSyntheticSpriteArt::skinColour().rgb();
    paintParts(canvas, parts, 0, [skin](EPart part) {
        return part == EPart::Skin ? skin : part == EPart::Eye ? qRgb(40, 30, 30) : qRgb(255, 255, 255);
    });
    canvas.outline(outline);
    return canvas.image();
}

QImage TSyntheticFigureArt::robedFigure(int direction, int phase, QRgb outline)
{
    const TFigureParts body = figureParts(direction, phase, 0);
    TPixelCanvas canvas(QSize(32, 64));
    // White hair, the robe, shoes and gloves.
    paintClothedFigure(canvas, body, 32, {qRgb(214, 214, 206), qRgb(128, 84, 150), qRgb(92, 64, 44)});
    // A robe down to the ankles, and a tall pointed hat.
    const bool side = direction == East || direction == West;
    canvas.fill(side ? 13 : 11, 54, side ? 7 : 10, 5, scaled(qRgb(128, 84, 150), 200));
    for (int row = 0; row < 12; ++row) {
        const int half = 1 + row / 2;
        canvas.fill(16 - half, 25 + row, 2 * half, 1, scaled(qRgb(70, 60, 140), row % 4 == 0 ? 255 : 210));
    }
    canvas.fill(side ? 11 : 10, 37, side ? 11 : 12, 2, qRgb(70, 60, 140));
    canvas.outline(outline);
    return canvas.image();
}

QImage TSyntheticFigureArt::gownedFigure(int direction, int phase, QRgb outline)
{
    // Drawn facing east and mirrored for the west, the hair and the gown with the figure.
    TFigureParts parts = figureParts(direction == West ? East : direction, phase, 0);
    dressInGown(parts, direction == West ? East : direction);
    if (direction == West) {
        parts.mirror();
    }
    TPixelCanvas canvas(QSize(TFigureParts::Size, TFigureParts::Size));
    // Auburn hair, the gown and its sleeves, shoes.
    paintClothedFigure(canvas, parts, 0, {qRgb(122, 66, 34), qRgb(150, 58, 96), qRgb(70, 44, 40)});
    canvas.outline(outline);
    return canvas.image();
}

QImage TSyntheticFigureArt::rat(int direction, int phase, QRgb outline)
{
    TPixelCanvas canvas(QSize(32, 32));
    const QRgb fur = qRgb(118, 106, 98);
    const QRgb belly = qRgb(170, 160, 150);
    const QRgb pink = TSyntheticSpriteArt::ratSkinColour().rgb();
    const QRgb eye = qRgb(24, 16, 16);
    const bool walking = phase >= 0 && phase <= 2;
    // The tail swings a little further on every phase of a step, and lies still while standing.
    const double sway = walking ? 1.4 * (phase + 1) : 0.0;
    if (direction == East || direction == West) {
        // Hind and fore feet stride apart, then gather under the body, lifted, then apart the
        // other way, as the pony's legs do.
        constexpr int strides[] = {2, 0, -2};
        const int stride = walking ? strides[phase] : 0;
        const int lift = walking && stride == 0 ? 1 : 0;
        for (int x = 0; x < 9; ++x) {
            const int y = 24 + static_cast<int>(std::lround(1.6 * std::sin(x * 0.7 + sway)));
            canvas.set(x, y, pink);
        }
        canvas.fill(9 + stride, 26 - lift, 3, 4, pink);
        canvas.fill(19 - stride, 26 - lift, 3, 4, pink);
        canvas.ellipse(6, 17, 18, 11, fur);
        canvas.ellipse(9, 23, 12, 4, belly);
        canvas.ellipse(18, 15, 11, 9, fur);
        canvas.fill(27, 19, 2, 2, fur);
        canvas.set(29, 19, pink);
        canvas.ellipse(17, 11, 6, 7, fur);
        canvas.ellipse(18, 12, 4, 5, pink);
        canvas.set(24, 17, eye);
    } else {
        // Seen from the front or the back: the left foot lifted, both a little, the right one.
        constexpr int leftLifts[] = {2, 1, 0};
        const int leftLift = walking ? leftLifts[phase] : 0;
        const int rightLift = walking ? 2 - leftLift : 0;
        const bool front = direction != North;
        // The tail: from the front a curl beside the body, from the back straight behind it.
        for (int step = 0; step < 7; ++step) {
            const int wave = static_cast<int>(std::lround(1.5 * std::sin(step * 0.9 + sway)));
            if (front) {
                canvas.set(22 + step, 28 - step / 2 + wave, pink);
            } else {
                canvas.set(16 + wave, 25 + step, pink);
            }
        }
        canvas.fill(11, 26 - leftLift, 3, 4, pink);
        canvas.fill(18, 26 - rightLift, 3, 4, pink);
        canvas.ellipse(9, 14, 14, 14, fur);
        canvas.ellipse(7, 5, 7, 7, fur);
        canvas.ellipse(18, 5, 7, 7, fur);
        if (front) {
            canvas.ellipse(12, 19, 8, 8, belly);
            canvas.ellipse(8, 6, 5, 5, pink);
            canvas.ellipse(19, 6, 5, 5, pink);
            canvas.ellipse(10, 8, 12, 11, fur);
            canvas.set(13, 13, eye);
            canvas.set(18, 13, eye);
            canvas.fill(15, 16, 2, 2, pink);
        } else {
            canvas.ellipse(11, 8, 10, 9, fur);
        }
    }
    canvas.outline(outline);
    if (direction == West) {
        return canvas.image().mirrored(true, false);
    }
    return canvas.image();
}

QImage TSyntheticFigureArt::pony(int direction, int phase, QRgb outline)
{
    TPixelCanvas canvas(QSize(32, 64));
    const QRgb coat = qRgb(158, 104, 62);
    const QRgb mane = qRgb(74, 48, 32);
    // As the figures walk: a long stride one way, the legs gathered under the body and lifted,
    // a long stride the other way. No walking phase is the standing pose, and no two share one,
    // or the pony's legs would stop for a phase.
    const bool walking = phase >= 0 && phase <= 2;
    if (direction == East || direction == West) {
        constexpr int strides[] = {2, 0, -2};
        const int stride = walking ? strides[phase] : 0;
        const int lift = walking && stride == 0 ? 2 : 0; // of the first and the third leg
        canvas.ellipse(5, 40, 20, 12, coat);
        canvas.fill(7 + stride, 50, 3, 10 - lift, coat);
        canvas.fill(12 - stride, 50, 3, 10, coat);
        canvas.fill(18 + stride, 50, 3, 10 - lift, coat);
        canvas.fill(22 - stride, 50, 3, 10, coat);
        canvas.fill(21, 32, 5, 12, coat);
        canvas.ellipse(22, 30, 9, 7, coat);
        canvas.fill(20, 31, 2, 10, mane);
        canvas.fill(2, 42, 4, 9, mane);
        canvas.set(27, 32, qRgb(30, 20, 20));
        canvas.shade(170, [](int, int y) { return y >= 56; });
    } else {
        // Seen from the front or the back: the left leg lifted, both a little, the right one.
        constexpr int leftLifts[] = {2, 1, 0};
        const int leftLift = walking ? leftLifts[phase] : 0;
        const int rightLift = walking ? 2 - leftLift : 0;
        canvas.ellipse(9, 40, 14, 14, coat);
        canvas.fill(10, 52, 3, 8 - leftLift, coat);
        canvas.fill(19, 52, 3, 8 - rightLift, coat);
        if (direction == North) {
            canvas.fill(14, 42, 4, 12, mane);
        } else {
            canvas.ellipse(11, 30, 10, 13, coat);
            canvas.fill(14, 30, 4, 3, mane);
            canvas.set(13, 35, qRgb(30, 20, 20));
            canvas.set(18, 35, qRgb(30, 20, 20));
        }
    }
    canvas.outline(outline);
    if (direction == West) {
        return canvas.image().mirrored(true, false);
    }
    return canvas.image();
}

} // namespace velmo::tools
