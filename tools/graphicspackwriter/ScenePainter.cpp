// Pictures of their own: the logos with the word mark, the title picture, the tutorial's hint
// pages and mouse pictures, and the still cursors with their tips where the cursor table puts
// the hot spots.
#include <cmath>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include "Glyphs.h"
#include "Painters.h"
#include "Palette.h"
#include "Textures.h"

namespace velmo::tools::graphicspack {
namespace {

/// The emblem: a gilt shield with a red dragon's wing and a flame.
void paintEmblem(QPainter &painter, const QRectF &box)
{
    // The layers go from back to front. For a box of 100 by 100 the red shield gets 68 by 66,
    // starting at (16, 14), so the gold one shows around it as a rim; the wing then takes about 41
    // by 40 inside the red.
    drawGlyph(painter, box, QStringLiteral("shield"), colour(palette::Gold));
    const QRectF inner = box.adjusted(box.width() * 0.16, box.height() * 0.14, -box.width() * 0.16, -box.height() * 0.2);
    drawGlyph(painter, inner, QStringLiteral("shield"), colour(palette::Blood));
    drawGlyph(painter, inner.adjusted(inner.width() * 0.2, inner.height() * 0.15, -inner.width() * 0.2, -inner.height() * 0.25),
              QStringLiteral("wing"), colour(palette::Gold1));
}

/// The word mark, drawn as a gilt outline from the letters' shapes.
void paintWordMark(QPainter &painter, const QRectF &box)
{
    // The size set here is only a start, because the path is scaled to the box below. If the
    // family is not installed Qt picks another, and the word still fits.
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(box.height()));
    font.setLetterSpacing(QFont::PercentageSpacing, 108);
    QPainterPath word;
    // The text's baseline starts at the origin, so the letters lie mostly at negative y; the
    // placing therefore goes by the measured bounds and not by the origin.
    word.addText(0, 0, font, QStringLiteral("Velmo"));
    const QRectF bounds = word.boundingRect();
    // The smaller ratio keeps the letters' proportions and fits both directions: ratios of 2 and
    // 1.3 give 1.3, and the spare width is split evenly by the centring.
    const qreal scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
    // The calls act on a point in reverse order: first the word's centre moves to the origin, then
    // it is scaled, then it moves to the box's centre. Another order would scale the offset too
    // and shift the word.
    QTransform place;
    place.translate(box.center().x(), box.center().y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    word = place.map(word);
    // Measured after the mapping, so the gilt runs from the top to the bottom of the letters as
    // they are drawn.
    QLinearGradient gilt(word.boundingRect().topLeft(), word.boundingRect().bottomLeft());
    gilt.setColorAt(0, colour(palette::Gold1).lighter(120));
    gilt.setColorAt(0.5, colour(palette::Gold));
    gilt.setColorAt(1, colour(palette::Bronze));
    // The dark stroke goes first and the gilt fill covers its inner half, leaving a rim of about
    // 1.25 pixels outside the letters. The other way round, the stroke would eat into thin strokes
    // of the letters.
    painter.setPen(QPen(colour(palette::Ink), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(word);
    painter.setPen(Qt::NoPen);
    painter.setBrush(gilt);
    painter.drawPath(word);
}

// Lays out emblem and word mark side by side for a banner, or one above the other. Both boxes
// derive from the area's height, and paintScene decides which layout applies.
void paintLogo(QPainter &painter, const QRectF &area, bool banner)
{
    if (banner) {
        // In a banner of 400 by 100 the emblem takes 92 by 92 from (4, 4), and the word gets the
        // box from x 100 to 394 and y 22 to 78.
        paintEmblem(painter, QRectF(area.left() + 4, area.top() + 4, area.height() - 8, area.height() - 8));
        paintWordMark(painter, QRectF(area.left() + area.height(), area.top() + area.height() * 0.22, area.width() - area.height() - 6,
                                      area.height() * 0.56));
        return;
    }
    // In a logo of 200 by 200 the emblem spans x 36 to 164 and y 2 to 130. The word's box starts 2
    // pixels above the emblem's foot, at 128, and ends at 198.
    const QRectF emblem(area.center().x() - area.height() * 0.32, area.top() + 2, area.height() * 0.64, area.height() * 0.64);
    paintEmblem(painter, emblem);
    paintWordMark(painter, QRectF(area.left() + 8, emblem.bottom() - 2, area.width() - 16, area.bottom() - emblem.bottom()));
}

// Builds one closed silhouette: from the bottom left corner along the crest to the bottom right
// corner. The base is a y position, and the height is how far the crest may climb above it; the
// seed shifts the wave and is passed to the noise, so layers differ.
QPainterPath ridge(const QRectF &area, qreal base, qreal height, int peaks, quint32 seed)
{
    QPainterPath path;
    path.moveTo(area.left(), area.bottom());
    const int steps = 64;
    // Counting up to and including 64 gives 65 points, so the last one lies exactly on the right
    // edge.
    for (int step = 0; step <= steps; ++step) {
        const qreal u = static_cast<qreal>(step) / steps;
        // The sine is brought from -1..1 to 0..1 before weighting, and the two weights add up to
        // 1. The wave makes peaks / 2 full turns across the area; the noise breaks its regularity.
        const qreal rise = 0.55 * (0.5 + 0.5 * std::sin(u * peaks * M_PI + seed)) +
                           0.45 * periodicNoise(u * peaks * 2, 0.5, peaks * 2, 1, seed);
        // y grows downwards, so a rise is subtracted.
        path.lineTo(area.left() + u * area.width(), base - rise * height);
    }
    path.lineTo(area.right(), area.bottom());
    path.closeSubpath();
    return path;
}

/// A dusky valley under a rising moon, hills in layers and a keep on the nearest height.
void paintTitle(QPainter &painter, const QRectF &area)
{
    // Below the last stop the sky keeps that colour; the hills are painted over the lower part
    // afterwards.
    QLinearGradient sky(area.topLeft(), area.bottomLeft());
    sky.setColorAt(0, colour(palette::Night));
    sky.setColorAt(0.45, colour(palette::Sky));
    sky.setColorAt(0.62, colour(palette::Dusk));
    sky.setColorAt(0.7, colour(palette::Gold).darker(130));
    painter.fillRect(area, sky);
    // Centre and radius must match those of the ellipse below. The disc is solid to 36 pixels,
    // falls to a faint halo by 42 and fades out at 60. The position is a share of the size without
    // the area's offset, so the area has to start at (0, 0), as paintScene's does.
    QRadialGradient moon(QPointF(area.width() * 0.72, area.height() * 0.22), 60);
    moon.setColorAt(0, colour(palette::Parchment));
    moon.setColorAt(0.6, colour(palette::Parchment));
    moon.setColorAt(0.7, colour(palette::Parchment, 60));
    moon.setColorAt(1, colour(palette::Parchment, 0));
    // This stays in force to the end of the method, so hills, keep and windows are drawn without
    // outlines.
    painter.setPen(Qt::NoPen);
    painter.setBrush(moon);
    painter.drawEllipse(QPointF(area.width() * 0.72, area.height() * 0.22), 60, 60);
    // Ordered from far to near, because each ridge is filled down to the bottom and covers the
    // ones before it. The loop's count must follow this list.
    const QRgb layers[] = {palette::FarHill, palette::MiddleHill, palette::NearHill, palette::Foreground};
    for (int layer = 0; layer < 4; ++layer) {
        painter.setBrush(colour(layers[layer]));
        // From layer 0 to 3 the base sinks from 0.6 to 0.9 of the height, the climb shrinks from
        // 0.22 to 0.13, and the peaks go from 3 to 6.
        painter.drawPath(ridge(area, area.height() * (0.6 + 0.1 * layer), area.height() * (0.22 - 0.03 * layer), 3 + layer, 5 + layer));
    }
    // The keep on the nearest hill, its windows lit.
    const qreal ground = area.height() * 0.82;
    // The left edge of the main tower, which the other parts are placed from. Only this and the
    // ground scale with the picture; the keep's own measures are fixed pixels.
    const qreal x = area.width() * 0.3;
    QPainterPath keep;
    // Each of the three blocks reaches 10 pixels below the ground line, so the keep does not seem
    // to float above the slope.
    keep.addRect(x, ground - 150, 70, 160);
    keep.addRect(x - 50, ground - 90, 50, 100);
    keep.addRect(x + 70, ground - 110, 40, 120);
    // Five merlons, 15 pixels apart and 9 wide, end at x + 69, just inside the tower's width of
    // 70, and stand on its top edge.
    for (int merlon = 0; merlon < 5; ++merlon) {
        keep.addRect(x + merlon * 15, ground - 162, 9, 12);
    }
    // The roof of the right turret, which spans x + 70 to x + 110: the eaves stand out 8 pixels on
    // each side and the apex sits over its middle.
    keep.addPolygon(QPolygonF({QPointF(x + 62, ground - 110), QPointF(x + 90, ground - 150), QPointF(x + 118, ground - 110)}));
    painter.setBrush(colour(palette::Ink));
    painter.drawPath(keep.simplified());
    painter.setBrush(colour(palette::Gold1));
    // One window in each block; they have to move along if the blocks above change.
    painter.drawRect(QRectF(x + 30, ground - 120, 6, 10));
    painter.drawRect(QRectF(x - 30, ground - 60, 5, 8));
    painter.drawRect(QRectF(x + 86, ground - 80, 5, 8));
    // Mist over the valley floor.
    QLinearGradient mist(QPointF(0, area.height() * 0.7), QPointF(0, area.height()));
    // Above 0.7 of the height the gradient stays fully transparent, so filling the whole area
    // leaves sky and moon alone. It comes last to lie over the hills and the foot of the keep.
    mist.setColorAt(0, colour(palette::Parchment, 0));
    mist.setColorAt(0.5, colour(palette::Parchment, 26));
    mist.setColorAt(1, colour(palette::Ink, 200));
    painter.fillRect(area, mist);
}

/// A hint page: a vellum sheet with a gilt rim and the page's subject as a picture; the view
/// writes the page's text beside it.
void paintHintPage(QPainter &painter, const QRectF &area, const QString &name)
{
    painter.fillRect(area, colour(palette::Vellum));
    // A stroke is centred on its line, so 4 pixels wide at an inset of 2 fills exactly the outer 4
    // pixels of the sheet.
    painter.setPen(QPen(colour(palette::Bronze), 4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(2, 2, -2, -2));
    painter.setPen(QPen(colour(palette::Gold), 1));
    painter.drawRect(area.adjusted(8, 8, -8, -8));
    QStringList glyphs;
    // The first match decides, so a page on the controls gets its own glyphs even if its name also
    // holds a vocation. A name that fits none gets the house and compass, so no hint page fails.
    if (name.contains(QLatin1String("alternativecontrols"))) {
        glyphs = QStringList{QStringLiteral("mouse"), QStringLiteral("arrow-right"), QStringLiteral("footsteps")};
    } else if (name.contains(QLatin1String("knight"))) {
        glyphs = QStringList{QStringLiteral("sword-shield")};
    } else if (name.contains(QLatin1String("paladin"))) {
        glyphs = QStringList{QStringLiteral("bow"), QStringLiteral("sparkle")};
    } else if (name.contains(QLatin1String("sorcerer"))) {
        glyphs = QStringList{QStringLiteral("staff"), QStringLiteral("flame")};
    } else if (name.contains(QLatin1String("druid"))) {
        glyphs = QStringList{QStringLiteral("leaf"), QStringLiteral("snowflake")};
    } else {
        glyphs = QStringList{QStringLiteral("house"), QStringLiteral("compass")};
    }
    // For a page of 800 by 400 the side is 180; three glyphs with two gaps of 36 take 612, so the
    // row starts at x 94. Three glyphs need a page at least 1.53 times as wide as high, which is
    // not checked.
    const qreal side = area.height() * 0.45;
    const qreal total = glyphs.size() * side + (glyphs.size() - 1) * side * 0.2;
    qreal x = area.center().x() - total / 2;
    for (const QString &glyph : glyphs) {
        drawGlyph(painter, QRectF(x, area.top() + area.height() * 0.18, side, side), glyph, colour(palette::Leather));
        // One side plus the gap of 0.2; it must agree with the total above or the row is no longer
        // centred.
        x += side * 1.2;
    }
    // Ruled lines stand for the text below the picture.
    painter.setPen(QPen(colour(palette::Bronze, 120), 3, Qt::SolidLine, Qt::RoundCap));
    // The lines stand at 0.74, 0.82 and 0.90 of the height, below the glyphs, which end at 0.63.
    // The last is shorter, like the end of a paragraph.
    for (int line = 0; line < 3; ++line) {
        const qreal y = area.top() + area.height() * (0.74 + 0.08 * line);
        painter.drawLine(QPointF(area.left() + 60, y), QPointF(area.right() - (line == 2 ? 200 : 60), y));
    }
}

// Draws the pointer with its tip exactly at the given point, so that callers place it by the hot
// spot. At scale 1 it reaches 12 pixels to the right and 18.5 down.
void paintArrowCursor(QPainter &painter, const QPointF &tip, qreal scale = 1)
{
    QPolygonF arrow({QPointF(0, 0), QPointF(0, 16), QPointF(4, 12.3), QPointF(7, 18.5), QPointF(9.8, 17.4), QPointF(7, 11.3),
                     QPointF(12, 11.3)});
    for (QPointF &point : arrow) {
        // Scaling happens around the tip, the polygon's (0, 0), so the tip stays put at any scale.
        point = tip + point * scale;
    }
    // The mitred joins keep the tip pointed, where round ones would blunt it.
    painter.setPen(QPen(colour(palette::Ink), 1.3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QLinearGradient body(tip, tip + QPointF(0, 18 * scale));
    body.setColorAt(0, colour(palette::White2));
    body.setColorAt(1, colour(palette::Parchment));
    painter.setBrush(body);
    painter.drawPolygon(arrow);
}

/// A cell of the tutorial's mouse trail, whose tip sits at (9, 10): the arrow, or the target
/// cursor with a ring at its tip; a pressed left button shows as a mouse with that button lit.
void paintTutorialCursor(QPainter &painter, const QRectF &cell, bool target, bool leftButton)
{
    const QPointF tip = cell.topLeft() + QPointF(9, 10);
    paintArrowCursor(painter, tip);
    if (target) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour(palette::Gold1), 2));
        // Radius and pen together reach 7 pixels from the tip, so the ring covers x 2 to 16 and y
        // 3 to 17 and does not spill into the neighbouring cell.
        painter.drawEllipse(tip, 6, 6);
    }
    if (leftButton) {
        // The mouse starts at x 19, to the right of the ring, and ends at 30, so the cell has to
        // be at least that wide.
        const QRectF mouse(cell.left() + 19, cell.top() + 1, 11, 15);
        drawGlyph(painter, mouse, QStringLiteral("mouse"), colour(palette::White1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour(palette::Red2));
        // Painted over the glyph; it ends at 5.2 of the box's 11 pixels and so stays in the left
        // half. The offsets belong to this box and must change with it.
        painter.drawRoundedRect(QRectF(mouse.left() + 2.6, mouse.top() + 1.2, 2.6, 4.6), 1, 1);
    }
}

// The shape is laid out around (0, 0), 18 pixels long and 8 across, so the given centre becomes
// the middle of the arrow.
void paintDoubleArrow(QPainter &painter, const QPointF &centre, bool horizontal)
{
    QPolygonF arrow({QPointF(-9, 0), QPointF(-5, -4), QPointF(-5, -1.5), QPointF(5, -1.5), QPointF(5, -4), QPointF(9, 0),
                     QPointF(5, 4), QPointF(5, 1.5), QPointF(-5, 1.5), QPointF(-5, 4)});
    for (QPointF &point : arrow) {
        // Swapping x and y turns the arrow upright: the point (-9, 0) becomes (0, -9). As the
        // shape is symmetrical, the mirroring does not show.
        point = centre + (horizontal ? point : QPointF(point.y(), point.x()));
    }
    painter.setPen(QPen(colour(palette::Ink), 1.2));
    painter.setBrush(colour(palette::White2));
    painter.drawPolygon(arrow);
}

/// The pointing hand with its fingertip on the hot spot (0, 0): the index finger stretched
/// towards it from the fist, the thumb along the fist.
void paintPointingHand(QPainter &painter)
{
    QPainterPath finger;
    // The hand is built upright, with the fingertip at the origin and the rest below it. The
    // corner radius is half the finger's width, which makes the tip a full half circle.
    finger.addRoundedRect(QRectF(-1.9, 0, 3.8, 11), 1.9, 1.9);
    QPainterPath fist;
    fist.addRoundedRect(QRectF(-4.2, 8, 10, 10), 3.5, 3.5);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-6.8, 9, 4, 6.5), 2, 2);
    QTransform lean;
    // The rotation applies first, then the shift. Turning by -45 degrees sends the hand down and
    // to the right, into the image, and the shift of 1.2 leaves room for the outline at the
    // corner.
    lean.translate(1.2, 1.2);
    lean.rotate(-45);
    // Uniting the three parts before drawing leaves one outline; drawn singly, their edges would
    // cross the hand.
    const QPainterPath hand = lean.map((finger | fist | thumb).simplified());
    painter.setPen(QPen(colour(palette::Ink), 1.2));
    painter.setBrush(colour(palette::Parchment).lighter(115));
    painter.drawPath(hand);
    // The knuckles of the folded fingers.
    painter.setPen(QPen(colour(palette::Edge), 1));
    for (int knuckle = 0; knuckle < 3; ++knuckle) {
        const QPointF at = lean.map(QPointF(-1 + knuckle * 2.4, 12.5));
        // Mapping a direction would add the shift as well, so the mapped origin is taken off
        // again; what remains is the turned stroke, about (2.5, 2.5).
        painter.drawLine(at, at + lean.map(QPointF(0, 3.5)) - lean.map(QPointF(0, 0)));
    }
}

// Picks the drawing by the cursor's name, in pixels from the image's corner and without scaling to
// its size.
void paintCursor(QPainter &painter, const QString &name)
{
    if (name == QLatin1String("cursor-crosshair") || name == QLatin1String("cursor-crosshair-reject")) {
        const bool reject = name.endsWith(QLatin1String("reject"));
        drawGlyph(painter, QRectF(0, 0, 19, 19), QStringLiteral("crosshair"), colour(reject ? palette::Red2 : palette::White2));
    } else if (name == QLatin1String("cursor-resize-horizontal")) {
        // Around this centre the arrow spans x 0 to 18 and y 0.5 to 8.5; the vertical one below is
        // the same with the axes swapped.
        paintDoubleArrow(painter, QPointF(9, 4.5), true);
    } else if (name == QLatin1String("cursor-resize-vertical")) {
        paintDoubleArrow(painter, QPointF(4.5, 9), false);
    } else if (name == QLatin1String("cursor-lenshelp")) {
        // The lens's middle on the hot spot (6, 6), a question mark beside the handle.
        painter.setPen(QPen(colour(palette::Ink), 1.2));
        painter.setBrush(colour(palette::Sky, 120));
        // The tinted glass goes down first so that the magnifier's rim and handle lie on top of
        // it.
        painter.drawEllipse(QPointF(6, 6), 5, 5);
        drawGlyph(painter, QRectF(-2.5, -2.5, 17, 17), QStringLiteral("magnifier"), colour(palette::Gold1));
        drawGlyph(painter, QRectF(15, 14, 14, 14), QStringLiteral("question"), colour(palette::Gold1));
    } else if (name == QLatin1String("cursor-pointinghand")) {
        paintPointingHand(painter);
    } else {
        // Any other cursor name ends as the plain arrow, so an unknown one is not reported as
        // missing.
        paintArrowCursor(painter, QPointF(0, 0));
        if (name.contains(QLatin1String("reject"))) {
            // The sign starts at x 13, just right of the arrow's widest point at 12, so it leaves
            // the pointer readable.
            drawGlyph(painter, QRectF(13, 13, 15, 15), QStringLiteral("no-entry"), colour(palette::Red2));
        }
    }
}

} // namespace

// The first painter drawPicture asks, so the names it accepts never reach the others. Each branch
// tests the name before it paints, and a false leaves the image untouched for the next painter.
bool paintScene(QImage &image, const TPicture &picture)
{
    const QString &name = picture.m_Name;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(image.rect());
    if (name == QLatin1String("client-dragon-logo") || name == QLatin1String("dunmark-logo")) {
        // Only an area more than 2.5 times as wide as high counts as a banner: 400 by 100 does,
        // 250 by 100 still gets the stacked layout.
        paintLogo(painter, area, area.width() > 2.5 * area.height());
    } else if (name == QLatin1String("title")) {
        paintTitle(painter, area);
    } else if (name.startsWith(QLatin1String("hint_"))) {
        paintHintPage(painter, area, name);
    } else if (name == QLatin1String("tutorial-mouse-hint-icons")) {
        // Cells 0 to 3: target cursor, target with the left button, arrow, arrow with the button.
        for (int frame = 0; frame < picture.m_Frames; ++frame) {
            // Each frame gets its own cell in the strip: the first two have the ring, and the odd
            // ones show the pressed button.
            paintTutorialCursor(painter, QRectF(frame * picture.m_FrameWidth, 0, picture.m_FrameWidth, picture.m_FrameHeight),
                                frame < 2, frame % 2 == 1);
        }
    } else if (name.startsWith(QLatin1String("cursor-")) && picture.m_Frames == 1) {
        paintCursor(painter, name);
    } else {
        return false;
    }
    return true;
}

} // namespace velmo::tools::graphicspack
