// Strips: rows of numbered icons, each frame its own glyph and colour, and the animation strips,
// whose frames move one step each along a smooth path.
#include <cmath>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QRegularExpression>
#include "Glyphs.h"
#include "Painters.h"
#include "Palette.h"

namespace velmo::tools::graphicspack {
namespace {

// Holds a glyph name as a plain literal, so the struct owns nothing and the whole table can be
// written in braces.
struct TMark
{
    const char *m_Glyph;
    QRgb m_Tint;
};

// A mark's position is its frame number: inserting one in the middle shifts the icons after it, so
// an addition that must leave the numbering alone goes at the end.
struct TStripRule
{
    const char *m_Name;
    QVector<TMark> m_Marks; ///< frame i shows mark i (the last one again past the end)
};

const QVector<TStripRule> &stripRules()
{
    // Built at the first call and kept for the whole run, so the returned reference stays valid.
    // paintStrip searches it by exact name before it tries the other painters.
    static const QVector<TStripRule> rules = {
        {"speech", {{"bubble", palette::White1}, {"bubble-dots", palette::Yellow}, {"coin", palette::Gold},
                    {"exclamation", palette::Gold1}, {"question", palette::Blue1}, {"scroll", palette::Parchment},
                    {"bubble-shout", palette::Orange1}, {"star", palette::Gold1}}},
        {"riskiness", {{"warning", palette::Yellow}, {"warning", palette::Red2}}},
        {"summon", {{"sparkle", palette::Green1}, {"sparkle", palette::Red1}, {"sparkle", palette::Blue1}, {"sparkle", palette::Gold1}}},
        {"playerkiller", {{"skull", palette::Yellow}, {"skull", palette::Green1}, {"skull", palette::White2}, {"skull", palette::Red2},
                          {"skull", palette::Charcoal}, {"skull", palette::Orange1}, {"skull", palette::Amethyst}, {"skull", palette::Red1}}},
        {"party", {{"crown", palette::Gold1}, {"persons", palette::Blue1}, {"person", palette::White1}, {"crown", palette::Green1},
                   {"persons", palette::Green1}, {"crown", palette::Blue1}, {"persons", palette::Orange1}, {"person", palette::Red1},
                   {"shield", palette::Blue1}, {"shield", palette::Green1}, {"shield", palette::Red1}, {"star", palette::Gold1}}},
        {"guild", {{"flag", palette::Green1}, {"flag", palette::Red2}, {"flag", palette::Blue1}, {"flag", palette::Gold1},
                   {"flag", palette::White1}, {"swords", palette::Red1}}},
        {"player-state-flags", {{"drop", palette::Green1}, {"flame", palette::Orange1}, {"bolt", palette::Yellow}, {"bottle", palette::Orange2},
                                {"bubbles", palette::Blue1}, {"chain", palette::Grey1}, {"wing", palette::White1}, {"swords", palette::Red1},
                                {"bubbles", palette::Water}, {"snowflake", palette::Frost}, {"sparkle", palette::Yellow}, {"skull", palette::Amethyst},
                                {"arm", palette::Orange1}, {"shield-cross", palette::Red2}, {"dove", palette::White2}, {"drop", palette::Red2},
                                {"apple", palette::Red1}, {"moon", palette::Gold1}, {"leaf", palette::Green1}, {"hourglass", palette::Grey1}}},
        {"player-state-playerkiller-flags", {{"skull", palette::Yellow}, {"skull", palette::Green1}, {"skull", palette::White2},
                                             {"skull", palette::Red2}, {"skull", palette::Charcoal}, {"skull", palette::Orange1},
                                             {"skull", palette::Amethyst}, {"skull", palette::Red1}}},
        {"player-state-guildwar-flag", {{"swords", palette::Red1}}},
        {"vip-icons", {{"heart", palette::Red1}, {"skull", palette::White1}, {"bolt", palette::Yellow}, {"crosshair", palette::Red1},
                       {"star", palette::Gold1}, {"moon", palette::Amethyst}, {"leaf", palette::Green1}, {"flame", palette::Orange1},
                       {"coin", palette::Gold}, {"shield", palette::Steel}, {"dove", palette::White2}}},
        {"markers", {{"check", palette::Green1}, {"question", palette::Blue1}, {"exclamation", palette::Red1}, {"star", palette::Gold1},
                     {"cross", palette::Red2}, {"sword", palette::Steel}, {"flag", palette::Red1}, {"lock", palette::Gold},
                     {"bag", palette::Gold}, {"skull", palette::White1}, {"coin", palette::Gold}, {"arrow-up", palette::Green1},
                     {"arrow-down", palette::Red1}, {"arrow-right", palette::White1}, {"arrow-left", palette::White1},
                     {"chevron-up", palette::Blue1}, {"chevron-down", palette::Blue1}, {"house", palette::Orange1},
                     {"drop", palette::Blue1}, {"flame", palette::Orange1}}},
        {"spellgroup-icons", {{"flame", palette::Red1}, {"medical", palette::Green1}, {"shield", palette::Blue1}, {"sparkle", palette::Lilac}}},
    };
    return rules;
}

// Glyphs and element colours that spells and imbuements combine.
const char *const SpellGlyphs[] = {"flame", "bolt", "snowflake", "drop", "leaf", "sparkle", "skull", "medical",
                                   "shield", "wing", "swords", "eye", "moon", "star", "heart", "hourglass",
                                   "chain", "arm", "crosshair", "gem"};
// Reached by index, so a changed order recolours existing pictures. Spell tiles use the first
// seven entries, imbuements all eight.
const QRgb Elements[] = {palette::Fire, palette::Ice, palette::Earth, palette::Holy, palette::Death, palette::Energy, palette::Physical, palette::Ember};

// Splits the index in two: the remainder by 7 picks the element and the quotient the glyph, so
// seven neighbouring tiles share a glyph in different colours. Index 23 gives 23 % 7 = 2, the
// Earth colour, and 23 / 7 = 3, "drop". With 20 glyphs the combinations repeat after 140 tiles.
void paintSpellTile(QPainter &painter, const QRectF &cell, int index, bool round)
{
    const QColor element = colour(Elements[index % 7]);
    // The light sits up and to the left of the middle, and the radius is a full cell width, so the
    // dark end falls towards the lower right corner.
    QRadialGradient ground(cell.center() - QPointF(cell.width() / 5, cell.height() / 5), cell.width());
    ground.setColorAt(0, element.lighter(110));
    ground.setColorAt(1, element.darker(300));
    painter.setPen(colour(palette::Ink));
    painter.setBrush(ground);
    if (round) {
        painter.drawEllipse(cell.adjusted(1, 1, -1, -1));
    } else {
        painter.drawRoundedRect(cell.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    const int glyphs = static_cast<int>(sizeof(SpellGlyphs) / sizeof(SpellGlyphs[0]));
    drawGlyph(painter, cell.adjusted(6, 6, -6, -6), QString::fromLatin1(SpellGlyphs[(index / 7) % glyphs]),
              element.lighter(190));
}

// The reverse split of the spell tiles: eight neighbours share an element and differ in glyph. The
// glyphs are entries 8 to 15 of SpellGlyphs, so index 19 gives 19 / 8 = 2, Earth, and 19 % 8 + 8 =
// 11, "eye". The 64 combinations then start again.
void paintImbuement(QPainter &painter, const QRectF &cell, int index)
{
    const QColor element = colour(Elements[(index / 8) % 8]);
    QRadialGradient ground(cell.center(), cell.width() / 2);
    ground.setColorAt(0, element.darker(150));
    ground.setColorAt(1, colour(palette::Shadow));
    painter.setPen(colour(palette::Bronze));
    painter.setBrush(ground);
    painter.drawEllipse(cell.adjusted(1.5, 1.5, -1.5, -1.5));
    drawGlyph(painter, cell.adjusted(7, 7, -7, -7), QString::fromLatin1(SpellGlyphs[index % 8 + 8]), element.lighter(170));
}

/// A cell's share of a full cycle: frames of a looping animation are evenly spaced on it.
double phase(int frame, int frames)
{
    // Given the frame count, the last frame stays one step short of 1, so a loop does not show its
    // first picture twice: 8 frames end at 7/8. A caller whose animation must arrive at 1 passes
    // the count less one. A count of zero gives 0 instead of a division by zero.
    return frames > 0 ? static_cast<double>(frame) / frames : 0;
}

void paintBaseplate(QPainter &painter, const QRectF &cell, int frame, int frames)
{
    // Swings between 0.1 and 1, so the plate dims but never goes out. With 8 frames it peaks at
    // frame 2 and is faintest at frame 6.
    const double glow = 0.55 + 0.45 * std::sin(phase(frame, frames) * 2 * M_PI);
    // Moved down by a sixth of the height, the gradient's centre lies at two thirds of the cell,
    // which is also the middle of the ellipse drawn below.
    QRadialGradient plate(cell.center() + QPointF(0, cell.height() / 6), cell.width() / 2);
    plate.setColorAt(0, colour(palette::Gold1, static_cast<int>(200 * glow)));
    plate.setColorAt(0.6, colour(palette::Gold, static_cast<int>(110 * glow)));
    plate.setColorAt(1, colour(palette::Gold, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(plate);
    painter.drawEllipse(QRectF(cell.left() + 1, cell.top() + cell.height() / 3, cell.width() - 2, cell.height() * 2 / 3 - 1));
}

/// A light band that sweeps once across the strip's frames, from left to right.
void paintSweep(QPainter &painter, const QRectF &cell, int frame, int frames)
{
    // Runs from -0.3 to 1.3 cell widths, so the band's centre starts and ends outside the cell.
    // The count less one makes the last frame reach the end: of 9 frames, frame 4 has 4/8 and
    // stands at 0.5, the middle. A single frame divides by 1 and stays at the start.
    const double at = -0.3 + 1.6 * phase(frame, frames - 1 > 0 ? frames - 1 : 1);
    const qreal x = cell.left() + at * cell.width();
    // The gradient runs level and is brightest at x, so the slanted band drawn with it fades
    // towards its upper and lower ends.
    QLinearGradient band(QPointF(x - cell.height(), 0), QPointF(x + cell.height(), 0));
    band.setColorAt(0, colour(palette::Gold1, 0));
    band.setColorAt(0.5, colour(palette::White2, 150));
    band.setColorAt(1, colour(palette::Gold1, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(band);
    // All frames share one image, so without the clip the band would run into the neighbouring
    // frames. The restore takes the clip away again before the next cell is drawn.
    painter.save();
    painter.setClipRect(cell);
    // A slanted stripe 12 pixels wide, leaning right by about the cell's height.
    painter.drawPolygon(QPolygonF({QPointF(x - cell.height() / 2, cell.bottom()), QPointF(x + cell.height() / 2 - 6, cell.top()),
                                   QPointF(x + cell.height() / 2 + 6, cell.top()), QPointF(x - cell.height() / 2 + 12, cell.bottom())}));
    painter.restore();
}

// Both values run from 0 to 1: glow sets the strength of the halo, press how far the disc is
// pushed in. The halo is drawn first so that the disc covers its middle.
void paintMedallion(QPainter &painter, const QRectF &cell, double glow, double press)
{
    // At full press the inset grows from 14 to 17 pixels a side, so the disc loses 6 pixels in
    // width and height. The cell has to be larger than 34 pixels both ways for a disc to remain.
    const QRectF disc = cell.adjusted(14 + press * 3, 14 + press * 3, -14 - press * 3, -14 - press * 3);
    QRadialGradient halo(cell.center(), cell.width() / 2);
    halo.setColorAt(0.5, colour(palette::Gold1, static_cast<int>(160 * glow)));
    halo.setColorAt(1, colour(palette::Gold1, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(halo);
    painter.drawEllipse(cell);
    QRadialGradient metal(disc.center() - QPointF(disc.width() / 5, disc.height() / 5), disc.width());
    metal.setColorAt(0, colour(palette::Gold1).lighter(120));
    metal.setColorAt(1, colour(palette::Bronze).darker(140));
    painter.setPen(QPen(colour(palette::Ink), 1.5));
    painter.setBrush(metal);
    painter.drawEllipse(disc);
    drawGlyph(painter, disc.adjusted(disc.width() / 4, disc.height() / 4, -disc.width() / 4, -disc.height() / 4),
              QStringLiteral("chest"), colour(palette::Leather).lighter(140));
}

// Eight sparkles 45 degrees apart fly outwards as spread goes from 0 to 1, while the ring turns by
// up to one radian. At 0.5 they are 0.33 cell widths from the centre, 8.4 pixels large and at
// alpha 165; at 1 they are 4.8 pixels large and still faintly visible.
void paintSparkles(QPainter &painter, const QRectF &cell, double spread)
{
    for (int ray = 0; ray < 8; ++ray) {
        const double angle = ray * M_PI / 4 + spread;
        const double distance = cell.width() * (0.18 + 0.3 * spread);
        const QPointF at = cell.center() + QPointF(std::cos(angle) * distance, std::sin(angle) * distance);
        const qreal size = 12 * (1.0 - 0.6 * spread);
        drawGlyph(painter, QRectF(at.x() - size / 2, at.y() - size / 2, size, size), QStringLiteral("sparkle"),
                  colour(palette::Gold1, static_cast<int>(255 * (1.0 - 0.7 * spread))));
    }
}

// Draws from back to front: ribbon, wings, medallion, flame and last the light band, which has to
// cross all of them. Only the band depends on the frame.
void paintDragonBanner(QPainter &painter, const QRectF &cell, int frame, int frames)
{
    const QRectF ribbon = cell.adjusted(2, cell.height() / 3, -2, -6);
    QLinearGradient leather(ribbon.topLeft(), ribbon.bottomLeft());
    leather.setColorAt(0, colour(palette::Leather).lighter(130));
    leather.setColorAt(1, colour(palette::Leather).darker(150));
    painter.setPen(QPen(colour(palette::Bronze), 1.5));
    painter.setBrush(leather);
    // The two extra points, 10 pixels in from the ends at half height, cut the notches of the
    // ribbon's tails.
    painter.drawPolygon(QPolygonF({ribbon.topLeft(), ribbon.topRight(), QPointF(ribbon.right() - 10, ribbon.center().y()),
                                   ribbon.bottomRight(), ribbon.bottomLeft(), QPointF(ribbon.left() + 10, ribbon.center().y())}));
    // Wings spread from the medallion in the middle.
    const QPointF middle(cell.center().x(), cell.top() + cell.height() / 2);
    // The side, -1 or 1, mirrors the horizontal offsets, so one outline serves both wings. The
    // offsets are fixed pixels that reach 70 from the middle and nothing clips them, so the cell
    // has to be about 140 wide.
    for (int side = -1; side <= 1; side += 2) {
        QPainterPath wing;
        wing.moveTo(middle);
        wing.cubicTo(middle + QPointF(side * 20, -30), middle + QPointF(side * 50, -28), middle + QPointF(side * 70, -12));
        wing.lineTo(middle + QPointF(side * 52, -8));
        wing.lineTo(middle + QPointF(side * 58, 2));
        wing.lineTo(middle + QPointF(side * 38, -2));
        wing.lineTo(middle + QPointF(side * 40, 8));
        wing.closeSubpath();
        painter.setPen(QPen(colour(palette::Ink), 1.2));
        painter.setBrush(colour(palette::Blood));
        painter.drawPath(wing);
    }
    painter.setBrush(colour(palette::Gold));
    painter.drawEllipse(middle, 14, 14);
    drawGlyph(painter, QRectF(middle.x() - 9, middle.y() - 9, 18, 18), QStringLiteral("flame"), colour(palette::Red1));
    paintSweep(painter, cell, frame, frames);
}

/// The small arrow every animated cursor shows with its tip on the hot spot (0, 0).
void paintArrow(QPainter &painter, const QPointF &tip, qreal scale = 1)
{
    // Outline points relative to the tip, 11 wide and 17 high at scale 1. The loop below turns
    // them into painter coordinates in place, scaling before it adds the tip, so the tip itself
    // does not move with the scale.
    QPolygonF arrow({QPointF(0, 0), QPointF(0, 15), QPointF(4, 11.5), QPointF(6.5, 17), QPointF(9, 16), QPointF(6.6, 10.5),
                     QPointF(11, 10.5)});
    for (QPointF &point : arrow) {
        point = tip + point * scale;
    }
    painter.setPen(QPen(colour(palette::Ink), 1.2));
    painter.setBrush(colour(palette::Parchment).lighter(110));
    painter.drawPolygon(arrow);
}

// Draws the arrow in the cell's top left corner and beside it a badge chosen by a word in the
// name. The words are tested in order and the first match wins; a name with none of them gets the
// sword. The arrow never moves, so the hot spot holds still through the animation.
void paintAnimatedCursor(QPainter &painter, const QRectF &cell, const QString &name, int frame, int frames)
{
    paintArrow(painter, cell.topLeft());
    const double turn = phase(frame, frames);
    const double bob = std::sin(turn * 2 * M_PI);
    // Ends at 30 pixels, which in a 32 pixel cell leaves 2 for the badge to move; the shifts below
    // stay within 1.5.
    QRectF badge(cell.left() + 12, cell.top() + 12, 18, 18);
    QString glyph = QStringLiteral("sword");
    QColor tint = colour(palette::Red1);
    if (name.contains(QLatin1String("look"))) {
        // The eye is shut for a single frame halfway through, frame 4 of 8, which reads as a
        // blink.
        glyph = frame == frames / 2 ? QStringLiteral("eye-closed") : QStringLiteral("eye");
        tint = colour(palette::White1);
    } else if (name.contains(QLatin1String("open"))) {
        glyph = QStringLiteral("chest");
        tint = colour(palette::Gold);
        badge.translate(0, -bob);
    } else if (name.contains(QLatin1String("talk"))) {
        glyph = QStringLiteral("bubble-dots");
        tint = colour(palette::White1);
        // The absolute value turns the one swing of the sine into two upward hops per cycle.
        badge.translate(0, -std::abs(bob) * 1.5);
    } else if (name.contains(QLatin1String("use"))) {
        // Rotates about the badge's centre by moving the origin there and back. The gear is drawn
        // here, under the rotation, so this branch returns before the common drawGlyph call. A
        // cycle covers a quarter turn, which joins up if the gear looks the same after 90 degrees.
        painter.save();
        painter.translate(badge.center());
        painter.rotate(turn * 90);
        painter.translate(-badge.center());
        drawGlyph(painter, badge, QStringLiteral("gear"), colour(palette::Steel));
        painter.restore();
        return;
    } else if (name.contains(QLatin1String("walk"))) {
        glyph = QStringLiteral("footsteps");
        tint = colour(palette::Parchment);
        // Alternates between two heights, so an even number of frames keeps the rhythm when the
        // loop starts over.
        badge.translate(0, (frame % 2) * 1.5);
    } else {
        badge.translate(bob * 1.5, -bob * 1.5);
    }
    drawGlyph(painter, badge, glyph, tint);
}

} // namespace

// Paints all frames side by side into the image and returns whether the name is known here. An
// unknown name is found out at frame 0, before anything is drawn, so the image is left as it came;
// that needs at least one frame.
bool paintStrip(QImage &image, const TPicture &picture)
{
    const QString &name = picture.m_Name;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto cell = [&](int frame) {
        return QRectF(frame * picture.m_FrameWidth, 0, picture.m_FrameWidth, picture.m_FrameHeight);
    };
    for (const TStripRule &rule : stripRules()) {
        if (name == QLatin1String(rule.m_Name)) {
            for (int frame = 0; frame < picture.m_Frames; ++frame) {
                // The clamp repeats the last mark for surplus frames: "speech" has 8 marks, so
                // frames 8 and 9 of a longer strip would show the star again.
                const TMark &mark = rule.m_Marks.at(qMin(frame, rule.m_Marks.size() - 1));
                // Small frames can spare less margin: 11 pixels keep 10 for the glyph, 32 keep 29.
                const qreal pad = picture.m_FrameWidth >= 16 ? 1.5 : 0.5;
                drawGlyph(painter, cell(frame).adjusted(pad, pad, -pad, -pad), QString::fromLatin1(mark.m_Glyph), colour(mark.m_Tint));
            }
            return true;
        }
    }
    for (int frame = 0; frame < picture.m_Frames; ++frame) {
        if (name == QLatin1String("spell-icons")) {
            paintSpellTile(painter, cell(frame), frame, false);
        } else if (name == QLatin1String("premium-icons")) {
            // Steps of 7 leave the remainder by 7 at 3, so all these tiles have the Holy colour
            // and each frame moves on by one glyph. Frame 2 gives 17, whose quotient 2 is
            // "snowflake".
            paintSpellTile(painter, cell(frame), frame * 7 + 3, true);
        } else if (name == QLatin1String("imbuement-icons")) {
            paintImbuement(painter, cell(frame), frame);
        } else if (name == QLatin1String("highlight-baseplate")) {
            paintBaseplate(painter, cell(frame), frame, picture.m_Frames);
        } else if (name == QLatin1String("button-store-animation")) {
            paintSweep(painter, cell(frame), frame, picture.m_Frames);
        } else if (name == QLatin1String("animation-purchasecomplete-idle")) {
            paintMedallion(painter, cell(frame), 0.5 + 0.5 * std::sin(phase(frame, picture.m_Frames) * 2 * M_PI), 0);
        } else if (name == QLatin1String("animation-purchasecomplete-pressed")) {
            // Plays once instead of looping: the count less one takes the last frame to 1. The
            // medallion starts pressed and glowing, then comes up and fades while the sparkles fly
            // out. A single frame gives 0, the pressed state.
            const double spread = phase(frame, picture.m_Frames - 1);
            paintMedallion(painter, cell(frame), 1.0 - spread, 1.0 - spread);
            paintSparkles(painter, cell(frame), spread);
        } else if (name == QLatin1String("animation-dragonheader")) {
            paintDragonBanner(painter, cell(frame), frame, picture.m_Frames);
        } else if (name.startsWith(QLatin1String("cursor-"))) {
            paintAnimatedCursor(painter, cell(frame), name, frame, picture.m_Frames);
        } else {
            return false;
        }
    }
    return true;
}

} // namespace velmo::tools::graphicspack
