/*
 * Turns a sprite id into a picture. The entry point finds the id's range in the header's
 * catalogue, works out the place within it (direction, phase, pile size or side) and hands that to
 * a painter; ids without a range are sorted by the wanted size. Ground textures are computed pixel
 * by pixel from noise, things are ellipses and rectangles laid over one another, and creatures are
 * left to TSyntheticFigureArt. Things and creatures get an outline in a colour derived from the
 * id, grounds and grass edges do not.
 */
#include "TSyntheticSpriteArt.h"
#include <cmath>
#include "assetgenerator/TPixelCanvas.h"
#include "assetgenerator/TSyntheticFigureArt.h"

namespace velmo::tools {
namespace {

using Art = TSyntheticSpriteArt;

// Multiplies the three channels by shade / 255, so less than 255 darkens and more lightens. The
// cap keeps a lightened channel in range: (156, 146, 126) at 275 becomes (168, 157, 135). The
// result is opaque.
QRgb scaled(QRgb colour, int shade)
{
    return qRgb(qMin(255, qRed(colour) * shade / 255), qMin(255, qGreen(colour) * shade / 255),
                qMin(255, qBlue(colour) * shade / 255));
}

// Ground textures repeat field by field: every pattern below depends on the pixel's place
// within the 32 x 32 field only, and the clumps line up on the field's edge.

QRgb grassAt(int x, int y)
{
    // Ordered from dark to light, since the code below moves through them by index. The second
    // entry has to stay equal to grassColour().
    static const QRgb shades[] = {qRgb(68, 120, 46), qRgb(92, 150, 58), qRgb(118, 170, 70), qRgb(140, 190, 84)};
    const int clump = pixelNoise(x / 4, y / 4, 7) / 64 - 1;
    const int noise = pixelNoise(x, y, 1);
    int shade = noise < 40 ? 0 : noise < 170 ? 1 : noise < 235 ? 2 : 3;
    // Blades: a lighter pixel above a darker one.
    if (pixelNoise(x, y + 1, 3) > 230) {
        // The noise spot that darkens the pixel below lightens this one. Where both pixels are
        // spots the lighter shade wins, as it is tested first.
        shade = 3;
    } else if (pixelNoise(x, y, 3) > 230) {
        shade = 0;
    }
    // The clump shifts only pixels with odd noise, which keeps its edge ragged. Noise 171 in a
    // light clump goes from shade 2 to 3; the bounds catch shade 3 going up and 0 going down.
    return shades[qBound(0, shade + (clump > 0 ? 1 : clump < 0 ? -1 : 0) * (noise % 2), 3)];
}

QRgb stoneAt(int x, int y)
{
    const int band = y / 8;
    // Odd rows are set off by half a stone. The wrap of the cell number joins the halves at the
    // field's edge: in row 1, x = 30 gives 34 / 8 = 4, wrapped to 0, the same stone and tone as x
    // = 2.
    const int shifted = x + (band % 2) * 4;
    const int cell = (shifted / 8) % 4;
    const QRgb mortar = qRgb(104, 96, 84);
    if (y % 8 == 7 || shifted % 8 == 7) {
        return mortar;
    }
    const QRgb base = scaled(qRgb(156, 146, 126), 215 + pixelNoise(cell, band, 11) / 6);
    const int inner = shifted % 8;
    const int row = y % 8;
    const int edge = inner == 0 || row == 0 ? 275 : inner == 6 || row == 6 ? 220 : 255;
    return scaled(base, edge - pixelNoise(x, y, 12) / 16);
}

QRgb dirtAt(int x, int y)
{
    const int noise = pixelNoise(x, y, 21);
    if (pixelNoise(x / 2, y / 2, 22) > 246) {
        return qRgb(130, 116, 98); // a pebble
    }
    return noise < 60 ? qRgb(112, 78, 48) : noise < 200 ? qRgb(140, 98, 60) : qRgb(160, 118, 74);
}

template <typename TPattern>
QImage ground(TPattern pattern)
{
    TPixelCanvas canvas(QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            canvas.set(x, y, pattern(x, y));
        }
    }
    return canvas.image();
}

/// Grass reaching a few ragged pixels over the neighbouring ground from one side or corner.
QImage grassEdge(quint32 index)
{
    TPixelCanvas canvas(QSize(32, 32));
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // The distance into this field from the grass's side or corner, and the place along it.
            int depth = 0;
            int along = 0;
            switch (index) {
            case 0: depth = y; along = x; break;
            case 1: depth = 31 - x; along = y; break;
            case 2: depth = 31 - y; along = x; break;
            case 3: depth = x; along = y; break;
            default: {
                const int cx = index == 4 || index == 5 ? 31 : 0;
                const int cy = index == 5 || index == 6 ? 31 : 0;
                // The distance is cut to whole pixels before 3 is taken off, so a corner spreads
                // three pixels farther than a side with the same reach. At the corner itself depth
                // is -3, which still counts as grass.
                depth = static_cast<int>(std::hypot(x - cx, y - cy)) - 3;
                along = x + y;
                break;
            }
            }
            // Pixels with the same place along the edge share one reach, so the fringe has no
            // holes. With a reach of 5 at x = 10 on the north side, rows 0 to 4 are grass and row
            // 5 is the dark rim.
            const int reach = 3 + pixelNoise(along, static_cast<int>(index), 31) % 4;
            if (depth < reach) {
                canvas.set(x, y, grassAt(x, y));
            } else if (depth == reach) {
                canvas.set(x, y, qRgb(58, 100, 40));
            }
        }
    }
    return canvas.image();
}

/// The twisted hemp of a rope: every third diagonal is darker.
QRgb hempAt(int x, int y)
{
    return (x + y) % 3 == 0 ? scaled(Art::ropeColour().rgb(), 190) : Art::ropeColour().rgb();
}

// Draws index + 1 coins, so a larger pile is the smaller one with a coin added on top. The second
// bound of the loop keeps it within the table for an index above 7.
QImage coins(quint32 index, QRgb outline)
{
    TPixelCanvas canvas(QSize(32, 32));
    static const QPoint places[] = {{12, 20}, {17, 22}, {9, 24}, {14, 25}, {19, 26}, {12, 17}, {16, 19}, {13, 14}};
    for (quint32 i = 0; i <= index && i < 8; ++i) {
        const QPoint place = places[i];
        canvas.ellipse(place.x(), place.y(), 8, 5, qRgb(176, 124, 24));
        // Sits one pixel above the darker disc, whose lower rim stays visible as the coin's
        // thickness.
        canvas.ellipse(place.x(), place.y() - 1, 8, 5, qRgb(232, 184, 44));
        canvas.fill(place.x() + 2, place.y(), 3, 1, qRgb(255, 232, 130));
    }
    canvas.outline(outline);
    return canvas.image();
}

QImage torch(int phase, QRgb outline)
{
    TPixelCanvas canvas(QSize(32, 32));
    canvas.fill(15, 15, 3, 15, qRgb(120, 80, 40));
    canvas.fill(17, 15, 1, 15, qRgb(88, 58, 30));
    canvas.fill(13, 28, 7, 2, qRgb(96, 88, 78));
    canvas.fill(14, 12, 5, 4, qRgb(84, 74, 64));
    canvas.outline(outline);
    // The flame leans and grows from phase to phase; it has no outline, so that it glows.
    const int lean[] = {-1, 0, 1};
    const int height[] = {11, 13, 10};
    // Derived from the height so that the foot of the flame stays on the torch head: tops of 2, 0
    // and 3 with ellipses 13, 15 and 12 high end at 15 in all three phases.
    const int top = 13 - height[phase];
    canvas.ellipse(11 + lean[phase], top, 11, height[phase] + 2, qRgb(226, 88, 24));
    canvas.ellipse(13 + lean[phase], top + 3, 7, height[phase] - 2, qRgb(248, 150, 36));
    canvas.ellipse(15 + lean[phase], top + 6, 3, height[phase] - 6, qRgb(255, 214, 128));
    return canvas.image();
}

QImage object(quint32 spriteId, QRgb outline)
{
    TPixelCanvas canvas(QSize(32, 32));
    switch (spriteId) {
    case Art::FlaskSprite:
        canvas.ellipse(10, 15, 12, 14, qRgb(160, 196, 220));
        canvas.fill(14, 9, 4, 7, qRgb(160, 196, 220));
        canvas.fill(14, 7, 4, 2, qRgb(140, 96, 60));
        canvas.ellipse(12, 21, 8, 7, qRgb(80, 120, 200));
        canvas.fill(12, 17, 2, 3, qRgb(236, 244, 250));
        break;
    case Art::PuddleSprite:
        canvas.ellipse(4, 17, 24, 12, qRgb(70, 128, 168));
        canvas.ellipse(8, 19, 12, 6, qRgb(98, 160, 196));
        canvas.fill(11, 20, 4, 1, qRgb(170, 210, 230));
        break;
    case Art::RopeSprite:
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                // Distances from the centre (16, 21) in radii of 11 and 7, so r = 1 is the outer
                // ellipse. As r is squared, the hole's 0.2 means about 0.45 of the radius, or five
                // pixels sideways.
                const double dx = (x - 16) / 11.0;
                const double dy = (y - 21) / 7.0;
                const double r = dx * dx + dy * dy;
                if (r <= 1.0 && r >= 0.2) {
                    canvas.set(x, y, hempAt(x, y));
                }
            }
        }
        break;
    case Art::BagSprite:
        canvas.ellipse(7, 13, 18, 17, qRgb(150, 100, 55));
        canvas.fill(13, 8, 6, 6, qRgb(150, 100, 55));
        canvas.fill(12, 12, 8, 2, qRgb(96, 62, 34));
        canvas.ellipse(10, 16, 6, 6, qRgb(176, 124, 74));
        canvas.shade(200, [](int x, int y) { return x + y > 40; });
        break;
    case Art::BookSprite:
        canvas.fill(8, 10, 15, 18, qRgb(150, 40, 40));
        canvas.fill(22, 11, 2, 17, qRgb(232, 222, 196));
        canvas.fill(8, 10, 2, 18, qRgb(110, 28, 28));
        canvas.fill(12, 14, 7, 2, qRgb(214, 176, 64));
        break;
    case Art::ChestSprite:
        canvas.fill(5, 14, 22, 14, qRgb(140, 90, 45));
        canvas.fill(5, 10, 22, 5, qRgb(166, 110, 58));
        canvas.fill(5, 16, 22, 2, qRgb(92, 84, 74));
        canvas.fill(9, 10, 2, 18, qRgb(92, 84, 74));
        canvas.fill(21, 10, 2, 18, qRgb(92, 84, 74));
        canvas.fill(14, 16, 4, 4, qRgb(224, 184, 60));
        break;
    case Art::HangingRopeSprite:
        canvas.fill(10, 1, 12, 3, qRgb(100, 90, 80));
        for (int y = 4; y < 26; ++y) {
            for (int x = 13; x < 19; ++x) {
                canvas.set(x, y, hempAt(x, y));
            }
        }
        canvas.ellipse(11, 24, 10, 7, Art::ropeColour().rgb());
        break;
    case Art::KnifeSprite:
        for (int i = 0; i < 13; ++i) {
            canvas.fill(12 + i, 20 - i, 2, 2, i < 12 ? qRgb(200, 206, 214) : qRgb(240, 244, 248));
        }
        // The grip comes after the blade so that it covers the blade's lower end.
        for (int i = 0; i < 5; ++i) {
            canvas.fill(7 + i, 25 - i, 3, 3, qRgb(110, 70, 36));
        }
        break;
    default:
        // Any other sprite: a gem in a colour of its own.
        canvas.ellipse(10, 12, 13, 13, QColor::fromHsv(static_cast<int>((spriteId * 37) % 360), 150, 220).rgb());
        canvas.fill(13, 15, 3, 2, qRgb(250, 250, 250));
        break;
    }
    canvas.outline(outline);
    return canvas.image();
}

QImage wall(QRgb outline)
{
    TPixelCanvas canvas(QSize(32, 64));
    canvas.fill(0, 16, 32, 8, qRgb(176, 166, 148));
    for (int y = 24; y < 64; ++y) {
        const int row = (y - 24) / 5;
        for (int x = 0; x < 32; ++x) {
            // Odd courses are set off by half a brick. Divided by 8, this is also the brick's
            // number for the noise, which gives one tone per brick and not per pixel.
            const int shifted = x + (row % 2) * 4;
            const bool mortar = (y - 24) % 5 == 4 || shifted % 8 == 7;
            canvas.set(x, y, mortar ? qRgb(96, 88, 78) : scaled(qRgb(146, 132, 114), 220 + pixelNoise(shifted / 8, row, 41) / 7));
        }
    }
    canvas.outline(outline);
    return canvas.image();
}

QImage missile(quint32 index, QRgb outline)
{
    TPixelCanvas canvas(QSize(64, 32));
    const int dx = static_cast<int>(index % 3) - 1;
    const int dy = static_cast<int>(index / 3) - 1;
    // The tail lies opposite to the direction: index 5 gives dx = 1 and dy = 0, so it sits at x =
    // 26, 23, 20 and 17. It is drawn from the far, darkest end, so nearer blobs cover farther
    // ones.
    for (int i = 4; i > 0; --i) {
        canvas.ellipse(29 - dx * i * 3, 13 - dy * i * 2, 6, 6, scaled(qRgb(120, 170, 255), 255 - i * 30));
    }
    canvas.ellipse(27, 11, 10, 10, qRgb(150, 200, 255));
    canvas.ellipse(30, 14, 4, 4, qRgb(235, 245, 255));
    canvas.outline(outline);
    return canvas.image();
}

/// Sparkles round the field (the lower right quarter of a 64 x 64 sprite), farther out with
/// every phase; the marker is a ring on the field, brighter in its second pair of sprites.
QImage effect(quint32 spriteId, QRgb outline)
{
    TPixelCanvas canvas(QSize(64, 64));
    if (spriteId < Art::FirstMarkerSprite) {
        const int phase = static_cast<int>(spriteId - Art::FirstSparkleSprite);
        const double radius = 5 + phase * 4;
        for (int i = 0; i < 8; ++i) {
            const double angle = i * 3.14159265 / 4 + phase * 0.3;
            const int x = 48 + static_cast<int>(std::lround(std::cos(angle) * radius));
            const int y = 48 + static_cast<int>(std::lround(std::sin(angle) * radius));
            canvas.fill(x - 1, y, 3, 1, qRgb(190, 230, 255));
            canvas.fill(x, y - 1, 1, 3, qRgb(190, 230, 255));
        }
        canvas.fill(47, 47, 2, 2, qRgb(250, 252, 255));
    } else {
        const int phase = static_cast<int>(spriteId - Art::FirstMarkerSprite);
        const QRgb ring = phase >= 2 ? qRgb(255, 246, 196) : qRgb(232, 214, 140);
        canvas.ellipse(34, 38, 28, 20, ring);
        // Colour 0 is fully transparent, so this cuts the hole that makes the ellipse a ring. In
        // odd phases the hole is 20 x 12 instead of 22 x 14, which thickens the ring from 3 pixels
        // to 4.
        canvas.ellipse(37 + phase % 2, 41 + phase % 2, 22 - 2 * (phase % 2), 14 - 2 * (phase % 2), 0);
    }
    canvas.outline(outline);
    return canvas.image();
}

/// The sprites of an outfit without colour masks or addons (the robed figure, the pony, the rat
/// and the woman in a gown): four standing sprites, then three walking phases of four.
constexpr quint32 PlainOutfitSprites = 16;

struct TPose
{
    int m_Direction;
    int m_Phase;
};

/// The pose of the sprite so many places after the first of such an outfit's, or of the one
/// before it.
TPose poseOf(quint32 offset)
{
    // The wrap lets two outfits stored one after the other share this function. Offset 21 becomes
    // 5, which is direction 1 in walking phase 0.
    offset %= PlainOutfitSprites;
    return {static_cast<int>(offset % 4),
            offset < 4 ? TSyntheticFigureArt::Standing : static_cast<int>((offset - 4) / 4)};
}

} // namespace

QColor TSyntheticSpriteArt::outlineColour(quint32 spriteId)
{
    // Too little saturated to be taken for any of the named colours on the screen.
    return QColor::fromHsv(static_cast<int>((spriteId * 37) % 360), 60, 72);
}

QColor TSyntheticSpriteArt::grassColour()
{
    return QColor(92, 150, 58);
}

QColor TSyntheticSpriteArt::skinColour()
{
    return QColor(236, 188, 150);
}

QColor TSyntheticSpriteArt::ropeColour()
{
    return QColor(196, 160, 84);
}

QColor TSyntheticSpriteArt::ratSkinColour()
{
    return QColor(226, 152, 158);
}

// Ids with a range of their own are settled first without a look at size, so for them the picture
// has the size that goes with the id. Size decides only about the rest, and the missile and effect
// tests have to come before the fallback for odd sizes.
QImage TSyntheticSpriteArt::draw(quint32 spriteId, const QSize &size)
{
    const QRgb outline = outlineColour(spriteId).rgb();
    if (spriteId == GrassSprite) {
        return ground(grassAt);
    }
    if (spriteId == StoneSprite) {
        return ground(stoneAt);
    }
    if (spriteId == DirtSprite) {
        return ground(dirtAt);
    }
    if (spriteId >= FirstGrassEdgeSprite && spriteId < FirstGrassEdgeSprite + GrassEdgeSprites) {
        return grassEdge(spriteId - FirstGrassEdgeSprite);
    }
    if (spriteId >= FirstCoinSprite && spriteId < FirstCoinSprite + 8) {
        return coins(spriteId - FirstCoinSprite, outline);
    }
    if (spriteId >= FirstTorchSprite && spriteId < FirstTorchSprite + 3) {
        return torch(static_cast<int>(spriteId - FirstTorchSprite), outline);
    }
    if (spriteId >= FirstFigureSprite && spriteId < FirstFigureSprite + FigureSprites) {
        // Standing: direction, addon and layer; walking: the same for each phase.
        const quint32 standing = 4 * 3 * 2;
        // The layer changes fastest, then direction, addon and phase. Id 138 has offset 37: less
        // the 24 standing sprites that is 13 in walking phase 0, so layer 13 % 2 = 1, direction 6
        // % 4 = 2 and addon 13 / 8 = 1.
        const quint32 offset = spriteId - FirstFigureSprite;
        const quint32 inPhase = offset < standing ? offset : (offset - standing) % standing;
        const int phase = offset < standing ? TSyntheticFigureArt::Standing : static_cast<int>((offset - standing) / standing);
        return TSyntheticFigureArt::maskedFigure(static_cast<int>(inPhase / 2 % 4), phase,
                                                 static_cast<int>(inPhase / 8), static_cast<int>(inPhase % 2), outline);
    }
    if (spriteId >= FirstRatSprite && spriteId < FirstGownedFigureSprite + PlainOutfitSprites) {
        // Relies on the gowned figure's sprites following the rat's 16 directly (197 + 16 = 213):
        // poseOf() wraps the offset and the id then tells which of the two to draw. The robed
        // figure and the pony are paired in the same way.
        const TPose pose = poseOf(spriteId - FirstRatSprite);
        return spriteId < FirstGownedFigureSprite ? TSyntheticFigureArt::rat(pose.m_Direction, pose.m_Phase, outline)
                                                  : TSyntheticFigureArt::gownedFigure(pose.m_Direction, pose.m_Phase,
                                                                                      outline);
    }
    if (spriteId >= FirstRobedFigureSprite && spriteId < FirstRobedFigureSprite + 2 * PlainOutfitSprites) {
        const TPose pose = poseOf(spriteId - FirstRobedFigureSprite);
        return spriteId < FirstPonySprite ? TSyntheticFigureArt::robedFigure(pose.m_Direction, pose.m_Phase, outline)
                                          : TSyntheticFigureArt::pony(pose.m_Direction, pose.m_Phase, outline);
    }
    if (spriteId == WallSprite) {
        return wall(outline);
    }
    if (size == QSize(64, 32)) {
        // Ids past the nine directions start over, so 370 gives index 0 again, as 361 does.
        return missile((spriteId - FirstMissileSprite) % 9, outline);
    }
    if (size == QSize(64, 64) && spriteId < FirstMarkerSprite + 4) {
        return effect(spriteId, outline);
    }
    if (size != QSize(32, 32)) {
        // A sprite of another size that nothing shows: the gem, in the field's corner.
        QImage picture(size, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, and the loop below writes only the lower right 32 x
        // 32 of them.
        picture.fill(Qt::transparent);
        const QImage gem = object(spriteId, outline);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                picture.setPixel(size.width() - 32 + x, size.height() - 32 + y, gem.pixel(x, y));
            }
        }
        return picture;
    }
    return object(spriteId, outline);
}

} // namespace velmo::tools
