// Frames, bars, slots, lines and backgrounds. A frame's rims are as wide as the borders the views
// give its BorderImage, and its inside is a seamless texture of exactly the inside's size, since
// the views repeat edges and inside.
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include "Painters.h"
#include "Palette.h"
#include "Textures.h"

namespace velmo::tools::graphicspack {

// Draws nested rings one pixel wide from the outside in. A sunken bevel is the raised one with its
// two tones swapped. The painter's pen and render hints are restored, so callers can go on with
// their own; antialiasing is off to keep the lines on whole pixels.
void drawBevel(QPainter &painter, const QRect &area, int width, bool raised, const QColor &light, const QColor &dark)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int ring = 0; ring < width; ++ring) {
        const QRect edge = area.adjusted(ring, ring, -ring, -ring);
        // The inner rings fade towards the middle of the two tones.
        const int fade = width > 1 ? 100 + 25 * ring : 100;
        // Only raised bevels fade. With a width of 3 the factors are 100, 125 and 150, so the
        // light tone darkens and the dark one lightens from ring to ring; a factor of 100 changes
        // nothing.
        const QColor topLeft = (raised ? light : dark).darker(raised ? fade : 100);
        const QColor bottomRight = (raised ? dark : light).lighter(raised ? fade : 100);
        painter.setPen(topLeft);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(bottomRight);
        // The bottom and right lines start one pixel past the corner, which leaves the bottom left
        // and top right corner pixels in the tone of the upper left lines.
        painter.drawLine(edge.bottomLeft() + QPoint(1, 0), edge.bottomRight());
        painter.drawLine(edge.topRight() + QPoint(0, 1), edge.bottomRight());
    }
    painter.restore();
}

namespace {

// How one frame is painted. paintFrame() fills it by position, so a new or moved field shifts the
// meaning of the values there unless it goes to the end with a default. The first four are border
// widths in pixels.
struct TFrameStyle
{
    int m_Left;
    int m_Top;
    int m_Right;
    int m_Bottom;
    bool m_Raised;
    QRgb m_Light;
    QRgb m_Dark;
    ETexture m_Fill;
    QRgb m_FillColour;
    // Leaves the picture's inside as it was, so m_Fill and m_FillColour go unused. The caption
    // style does not look at this.
    bool m_Hollow = false;
    /// A caption strip below the top rim, down to m_Top, darker than the inside.
    bool m_Caption = false;
};

// A rectangle that the borders have used up is skipped, so a picture smaller than its borders asks
// for no empty texture.
void fillInside(QPainter &painter, const QRect &inside, ETexture kind, QRgb base, quint32 seed)
{
    if (inside.width() > 0 && inside.height() > 0) {
        painter.drawImage(inside.topLeft(), tileableTexture(inside.size(), kind, base, seed));
    }
}

// Fills first and draws the bevel afterwards, so the rims cover the edges of the texture. Frames
// with a caption take a path of their own, in which the left border's width serves as the rim on
// all four sides.
void paintNinePatch(QImage &image, const TFrameStyle &style, quint32 seed)
{
    QPainter painter(&image);
    const QRect all = image.rect();
    const QRect inside(style.m_Left, style.m_Top, all.width() - style.m_Left - style.m_Right,
                       all.height() - style.m_Top - style.m_Bottom);
    if (style.m_Caption) {
        const int rim = style.m_Left;
        // Reaches from below the top rim to the inside. With borders of 4, 17, 4 and 4 on a
        // picture 32 wide it is 24 x 13 at (4, 4), rows 4 to 16; the thin line takes row 16 and
        // the inside starts at 17.
        const QRect caption(rim, rim, all.width() - 2 * rim, style.m_Top - rim);
        fillInside(painter, all, ETexture::Plain, palette::Surface, seed);
        fillInside(painter, caption, ETexture::Leather, palette::Deep, seed + 1);
        // A thin line under the caption, as wide as the inside, so it tiles with it.
        painter.fillRect(QRect(caption.left(), caption.bottom(), caption.width(), 1), colour(palette::Edge));
        fillInside(painter, inside, style.m_Fill, style.m_FillColour, seed + 2);
        drawBevel(painter, all, rim, true, colour(style.m_Light), colour(style.m_Dark));
        painter.setPen(colour(palette::Ink));
        painter.drawRect(all.adjusted(0, 0, -1, -1));
        return;
    }
    if (!style.m_Hollow) {
        fillInside(painter, all, style.m_Fill, style.m_FillColour, seed);
    }
    // The bevel has one width all round, so the narrowest border decides: 2, 2, 2 and 1 give a rim
    // of 1. A border of 0 still gets one ring.
    const int rim = qMin(qMin(style.m_Left, style.m_Right), qMin(style.m_Top, style.m_Bottom));
    drawBevel(painter, all, qMax(1, rim), style.m_Raised, colour(style.m_Light), colour(style.m_Dark));
    // The ink line replaces the bevel's outermost ring. At a rim of 3 two rings remain visible
    // inside it; a thinner bevel would lose half of itself or more.
    if (rim >= 3) {
        painter.setPen(colour(palette::Ink));
        painter.drawRect(all.adjusted(0, 0, -1, -1));
    }
}

/// A bar's filling: a lit band of the colour inside a rim of `inset` pixels left clear.
void paintBarFill(QImage &image, const QColor &tint, int inset)
{
    QPainter painter(&image);
    // Pixels outside the band are not touched, so the rim is as clear as the image was on entry.
    // The pure colour sits 35 % down, about row 7 of a band 20 high.
    const QRect band = image.rect().adjusted(inset, inset, -inset, -inset);
    QLinearGradient gradient(band.topLeft(), band.bottomLeft());
    gradient.setColorAt(0, tint.lighter(150));
    gradient.setColorAt(0.35, tint);
    gradient.setColorAt(1, tint.darker(160));
    painter.fillRect(band, gradient);
}

void paintTab(QImage &image, bool active)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shape runs 2 pixels past the lower edge, so its bottom line and lower rounded corners
    // are cut off and the tab stays open towards what lies below.
    const QRectF shape = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, 2);
    QLinearGradient gradient(shape.topLeft(), shape.bottomLeft());
    gradient.setColorAt(0, colour(active ? palette::SurfaceHigh : palette::Deep).lighter(active ? 120 : 105));
    gradient.setColorAt(1, colour(active ? palette::Surface : palette::Shadow));
    painter.setPen(colour(active ? palette::EdgeLight : palette::Edge));
    painter.setBrush(gradient);
    painter.drawRoundedRect(shape, 2, 2);
    if (active) {
        painter.fillRect(QRect(2, 0, image.width() - 4, 1), colour(palette::Gold));
    }
}

// Gets the last part of a texture's name. The pattern in paintFrame() lets just the four words of
// the table through; another word would give gold.
QColor colourNamed(const QString &word)
{
    static const QHash<QString, QRgb> named = {{QStringLiteral("green"), palette::Green1},
                                               {QStringLiteral("red"), palette::Red2},
                                               {QStringLiteral("yellow"), palette::Yellow},
                                               {QStringLiteral("orange"), palette::Orange2}};
    return colour(named.value(word, palette::Gold));
}

} // namespace

// Goes through the name patterns from top to bottom, and the first that fits paints the picture.
// Returns false with the image untouched when none does. Since most patterns are open at the end,
// a special one has to stand before a general one with the same beginning.
bool paintFrame(QImage &image, const QString &name)
{
    const int width = image.width();
    const int height = image.height();
    const auto is = [&name](const char *pattern) { return name.contains(QRegularExpression(QLatin1String(pattern))); };
    // Begun only in the branches that draw directly. The helpers open a painter of their own on
    // the image, which would fail while this one is active.
    QPainter painter;
    if (is("^background$")) {
        painter.begin(&image);
        painter.drawImage(0, 0, tileableTexture(image.size(), ETexture::Stone, palette::Surface, 3));
    } else if (is("^background-dark$")) {
        painter.begin(&image);
        painter.drawImage(0, 0, tileableTexture(image.size(), ETexture::Stone, palette::Deep, 5));
    } else if (is("^backdrop")) {
        painter.begin(&image);
        painter.drawImage(0, 0, tileableTexture(image.size(), ETexture::Leather, palette::Shadow, 7));
    } else if (is("line-dark$|^1pixel-down-frame-(top|left)$")) {
        // The engraved lines run through table headers and cells, and the sunken rim closes
        // around tables and fields: they are drawn in the views' greys, not the pack's warm ones.
        image.fill(colour(palette::style::Outline));
    } else if (is("line-bright$|^1pixel-down-frame-(bottom|right)$")) {
        image.fill(colour(palette::style::TableSelection));
    } else if (is("^3pixel-frame-(top|bottom|left|right)")) {
        // The pieces of the eight-picture frame: the 3-pixel frame's rims, cut at its corners.
        QImage whole(width + 6, height + 6, QImage::Format_ARGB32_Premultiplied);
        // The new image holds undefined pixels, and the hollow frame painted next does not cover
        // its middle.
        whole.fill(Qt::transparent);
        paintNinePatch(whole, {3, 3, 3, 3, true, palette::EdgeLight, palette::Ink, ETexture::Plain, 0, true}, 1);
        // A corner from the corner of the whole frame; an edge from the middle of its side.
        const bool across = width > height;
        const bool down = height > width;
        // The whole frame is 6 pixels larger than the piece, which leaves 3 at either end. A top
        // edge of 32 x 3 is cut from 38 x 9 at (3, 0) and so misses both corners; a right edge of
        // 3 x 32 comes from (6, 3), and a bottom right corner of 3 x 3 from (6, 6).
        const int x = name.contains(QLatin1String("right")) ? whole.width() - width : across ? 3 : 0;
        const int y = name.contains(QLatin1String("bottom")) ? whole.height() - height : down ? 3 : 0;
        image = whole.copy(x, y, width, height);
    } else if (is("^dialog-frame")) {
        paintNinePatch(image, {4, 17, 4, 4, true, palette::EdgeLight, palette::Shadow, ETexture::Leather, palette::Surface, false, true}, 11);
    } else if (is("^widget-borderimage")) {
        paintNinePatch(image, {4, 15, 4, 4, true, palette::EdgeLight, palette::Shadow, ETexture::Plain, palette::Surface, false, true}, 13);
    } else if (is("^3pixel-frame-borderimage")) {
        paintNinePatch(image, {3, 3, 3, 3, true, palette::Gold, palette::Ink, ETexture::Leather, palette::SurfaceRaised}, 17);
    } else if (is("^2pixel-up-header")) {
        paintNinePatch(image, {2, 2, 2, 1, true, palette::EdgeLight, palette::Shadow, ETexture::Plain, palette::SurfaceHigh}, 19);
    } else if (is("^2pixel-up-frame")) {
        const bool dark = name.contains(QLatin1String("dark"));
        paintNinePatch(image, {2, 2, 2, 2, true, palette::EdgeLight, palette::Ink, ETexture::Leather,
                               dark ? palette::Deep : palette::Surface},
                       dark ? 23 : 29);
        // Mirrored both ways, which is half a turn: the light edges end up at the bottom and
        // right.
        if (name.contains(QLatin1String("upside-down"))) {
                image = image.mirrored(true, true);
        }
    } else if (is("^1pixel-(up|down)-frame$")) {
        const bool up = name.contains(QLatin1String("-up-"));
        paintNinePatch(image, {1, 1, 1, 1, up, palette::EdgeLight, palette::Ink, ETexture::Plain,
                               up ? palette::SurfaceRaised : palette::Deep},
                       31);
    } else if (is("^containerslot-goldenborder")) {
        // This branch has to stand before the general slot below, whose pattern fits these names
        // too. Only the border is drawn.
        painter.begin(&image);
        painter.setPen(colour(palette::Gold));
        painter.drawRect(image.rect().adjusted(0, 0, -1, -1));
    } else if (is("^containerslot")) {
        paintNinePatch(image, {1, 1, 1, 1, false, palette::Edge, palette::Ink, ETexture::Plain,
                               name.contains(QLatin1String("large")) ? palette::Deep : palette::Shadow},
                       37);
    } else if (is("^(inventory-states-bar|unjustified-points-bar-background|progress-bar-empty)$")) {
        paintNinePatch(image, {1, 1, 1, 1, false, palette::Edge, palette::Ink, ETexture::Plain, palette::Shadow}, 41);
    } else if (is("^console-tab-(active|passive)")) {
        paintTab(image, name.endsWith(QLatin1String("active")));
    } else if (is("^divider-horizontal")) {
        painter.begin(&image);
        painter.drawImage(0, 0, tileableTexture(image.size(), ETexture::Plain, palette::Deep, 43));
        painter.fillRect(QRect(0, 0, width, 1), colour(palette::Edge));
        painter.fillRect(QRect(0, height - 1, width, 1), colour(palette::Ink));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // Studs 8 pixels apart, starting at half that distance, so the spacing also holds across
        // the seam when the picture's width is a multiple of 8: 4, 12, 20 and 28 for a width of
        // 32.
        for (int x = 4; x < width; x += 8) {
            painter.setBrush(colour(palette::Ink));
            painter.drawEllipse(QPointF(x + 0.5, height / 2.0 + 0.5), 1.3, 1.3);
            painter.setBrush(colour(palette::Edge));
            painter.drawEllipse(QPointF(x, height / 2.0), 1, 1);
        }
    } else if (is("^hitpoints-manapoints-bar-border$")) {
        painter.begin(&image);
        painter.fillRect(image.rect(), colour(palette::Ink));
        painter.fillRect(image.rect().adjusted(1, 1, -1, -1), colour(palette::BarRim));
        // Starts 2 pixels in, the same inset as the hit point and mana fillings below, so a
        // filling laid over this border covers just the dark inside.
        painter.fillRect(image.rect().adjusted(2, 2, -2, -2), colour(palette::Shadow));
    } else if (is("^hitpoints-bar-filled$")) {
        paintBarFill(image, colour(palette::Red2).darker(115), 2);
    } else if (is("^mana-bar-filled$")) {
        paintBarFill(image, colour(palette::Blue2), 2);
    } else if (is("^progress-bar-full$")) {
        paintBarFill(image, colour(palette::Blood), 1);
    } else if (is("^progressbar-orange")) {
        paintBarFill(image, colour(palette::Orange2), 0);
    } else if (is("-texture-(green|red|yellow|orange)$")) {
        paintBarFill(image, colourNamed(name.section(QLatin1Char('-'), -1)), 0);
    } else if (is("^scrollbar-texture|^slider-texture")) {
        painter.begin(&image);
        painter.drawImage(0, 0, tileableTexture(image.size(), ETexture::Plain, palette::Shadow, 47));
        const bool vertical = name.endsWith(QLatin1String("vertical"));
        painter.setPen(colour(palette::Ink));
        if (name.startsWith(QLatin1String("slider"))) {
            painter.fillRect(QRect(0, height / 2 - 2, width, 4), colour(palette::Ink));
            painter.fillRect(QRect(0, height / 2 + 2, width, 1), colour(palette::Edge));
            // The painter has to let go of the image before the track replaces it further down.
            painter.end();
            QImage track(image.size(), QImage::Format_ARGB32_Premultiplied);
            track.fill(Qt::transparent);
            QPainter trackPainter(&track);
            // Keeps six rows round the groove and leaves the rest transparent. For a height of 12
            // the groove is rows 4 to 7, the light line row 8, and rows 3 to 8 are copied.
            trackPainter.drawImage(QRect(0, height / 2 - 3, width, 6), image.copy(0, height / 2 - 3, width, 6));
            trackPainter.end();
            image = track;
        } else if (vertical) {
            painter.drawLine(0, 0, 0, height - 1);
            painter.setPen(colour(palette::Deep));
            painter.drawLine(width - 1, 0, width - 1, height - 1);
        } else {
            painter.drawLine(0, 0, width - 1, 0);
            painter.setPen(colour(palette::Deep));
            painter.drawLine(0, height - 1, width - 1, height - 1);
        }
    } else if (is("^scrollbar-handle")) {
        painter.begin(&image);
        const bool vertical = name.endsWith(QLatin1String("vertical"));
        painter.setRenderHint(QPainter::Antialiasing);
        // Runs across the handle, left to right on a vertical one and downwards on a horizontal
        // one, so stretching the handle lengthwise does not change the shading.
        QLinearGradient gradient(0, 0, vertical ? width : 0, vertical ? 0 : height);
        // Greyish like the bevels: a long handle in a bronze hue would read as one hue on the screen.
        gradient.setColorAt(0, colour(palette::EdgeLight));
        gradient.setColorAt(0.5, colour(palette::Edge));
        gradient.setColorAt(1, colour(palette::SurfaceHigh));
        painter.setPen(colour(palette::Ink));
        painter.setBrush(gradient);
        painter.drawRoundedRect(QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        // Ridges in the end caps, which the views keep unstretched.
        painter.setPen(colour(palette::Shadow));
        // Two ridges at each end, 3 and 5 pixels in: on a vertical handle 40 high, rows 3 and 5
        // and rows 36 and 34. An end cap needs at least 6 pixels to hold them.
        for (int step = 0; step < 2; ++step) {
            const int near = 3 + 2 * step;
            if (vertical) {
                painter.drawLine(3, near, width - 4, near);
                painter.drawLine(3, height - 1 - near, width - 4, height - 1 - near);
            } else {
                painter.drawLine(near, 3, near, height - 4);
                painter.drawLine(width - 1 - near, 3, width - 1 - near, height - 4);
            }
        }
    } else {
        return false;
    }
    return true;
}

} // namespace velmo::tools::graphicspack
