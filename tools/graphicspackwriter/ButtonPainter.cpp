// Buttons: one bevelled plate, raised when up, sunken and shifted when pressed, with a gilt rim
// when lit and without colour when disabled. A skin named by colour keeps that colour; a button
// with a meaning wears its glyph, a text button's plate stays plain for the caption on it.
#include <QLinearGradient>
#include <QPainter>
#include <QRegularExpression>
#include "Glyphs.h"
#include "Painters.h"
#include "Palette.h"

namespace velmo::tools::graphicspack {
namespace {

enum class EState
{
    Up,
    Down,
    Lit,
    Disabled,
};

// The order of the tests settles names that fit several states. Disabled wins over the rest,
// wherever it stands in the name. A lit name that ends in -down counts as pressed, so
// "button-x-highlight-down" gives Down while "button-x-highlight-up" gives Lit. A name that fits
// nothing is Up.
EState stateOf(const QString &name)
{
    static const QRegularExpression down(QStringLiteral("-(down|pressed)$"));
    static const QRegularExpression lit(QStringLiteral("-(highlight|over|flash|update)(-up|-down)?$|-up-flash$"));
    if (name.contains(QLatin1String("-disabled"))) {
        return EState::Disabled;
    }
    if (name.contains(lit)) {
        return name.endsWith(QLatin1String("-down")) ? EState::Down : EState::Lit;
    }
    return name.contains(down) ? EState::Down : EState::Up;
}

// The first key found in the name wins, so the special store keys have to stand before the general
// ones: "button-store-new-up" also contains "button-store", yet turns green and not gold. The
// dashes round the colour words keep them from matching inside longer words.
QColor skinOf(const QString &name)
{
    static const QList<QPair<QString, QRgb>> skins = {
        {QStringLiteral("store-new"), palette::ButtonGreen}, {QStringLiteral("store-sale"), palette::ButtonRed},
        {QStringLiteral("-green-"), palette::ButtonGreen},   {QStringLiteral("-blue-"), palette::ButtonBlue},
        {QStringLiteral("-red-"), palette::ButtonRed},       {QStringLiteral("-grey-"), palette::ButtonGrey},
        {QStringLiteral("button-store"), palette::ButtonGold}, {QStringLiteral("transfercoins"), palette::ButtonGold},
        {QStringLiteral("storeicon"), palette::ButtonGold},
    };
    for (const auto &skin : skins) {
        if (name.contains(skin.first)) {
            return colour(skin.second);
        }
    }
    return colour(palette::SurfaceHigh);
}

// Takes the weighted grey of the colour and divides its brightness by 1.3, so a grey of 130 ends
// at 100.
QColor greyed(const QColor &tint)
{
    const int grey = qGray(tint.rgb());
    return QColor(grey, grey, grey).darker(130);
}

// The gradient carries the state: a raised plate runs from light at the top to dark at the bottom,
// a pressed one starts dark and brightens downwards. The radius comes from the caller, which fits
// it to the button's size.
void paintPlate(QPainter &painter, const QRectF &area, const QColor &skin, EState state, qreal radius)
{
    const QColor base = state == EState::Disabled ? greyed(skin) : state == EState::Lit ? skin.lighter(125) : skin;
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, state == EState::Down ? base.darker(125) : base.lighter(130));
    gradient.setColorAt(1, state == EState::Down ? base.darker(105) : base.darker(135));
    painter.setPen(colour(palette::Ink));
    painter.setBrush(gradient);
    // Half a pixel inwards puts the one-pixel pen on the middle of the outermost pixels; on the
    // edge itself, antialiasing would smear the line over two.
    painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    // The bevel: light above and left when raised, a shadow there when pressed.
    const QRectF inner = area.adjusted(1.5, 1.5, -1.5, -1.5);
    const QColor rim = state == EState::Lit ? colour(palette::Gold) : base.lighter(state == EState::Down ? 80 : 160);
    // Without this the gradient brush would also fill the bevel's path and the lit rim's rectangle
    // below, covering the plate.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(state == EState::Down ? base.darker(170) : rim, 1));
    QPainterPath lightEdges;
    lightEdges.moveTo(inner.bottomLeft());
    lightEdges.lineTo(inner.topLeft());
    lightEdges.lineTo(inner.topRight());
    painter.drawPath(lightEdges);
    if (state == EState::Lit) {
        painter.setPen(colour(palette::Gold, 200));
        painter.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    }
}

void paintCheck(QImage &image, const QString &name)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(image.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool radio = name.startsWith(QLatin1String("radiobutton"));
    // The dash matters: "-unchecked" contains "checked" but not "-checked".
    const bool checked = name.contains(QLatin1String("-checked"));
    const bool disabled = name.contains(QLatin1String("disabled"));
    painter.setPen(colour(palette::Bronze));
    painter.setBrush(colour(palette::Shadow));
    if (radio) {
        painter.drawEllipse(area.adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        painter.drawRoundedRect(area, 1.5, 1.5);
    }
    if (checked) {
        const QColor mark = disabled ? greyed(colour(palette::Gold)) : colour(palette::Gold);
        drawGlyph(painter, area.adjusted(1.5, 1.5, -1.5, -1.5), radio ? QStringLiteral("dot") : QStringLiteral("check"), mark);
    }
}

} // namespace

// Returns false and leaves the image untouched when the name is no button's, so the caller can try
// something else. Check boxes are finished before the painter below is opened, as paintCheck()
// opens its own and an image takes one painter at a time.
bool paintButton(QImage &image, const QString &name)
{
    static const QRegularExpression buttons(QStringLiteral(
        "^(button-|automap-button|console-button|container-browse|container-level-up|scrollbar-button|slider-button|"
        "(exit|max|min)-button|show-gui-help|battlelist-|prey-(bonus-reroll|list-reroll|confirm|unlock))"));
    static const QRegularExpression checks(QStringLiteral("^(checkbox|radiobutton)-"));
    // Plates for a caption the views write on them.
    static const QRegularExpression textButtons(QStringLiteral("^button-(blue|green|grey|red|9grid|textured)-"));
    if (name.contains(checks)) {
        paintCheck(image, name);
        return true;
    }
    if (!name.contains(buttons)) {
        return false;
    }
    const EState state = stateOf(name);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(image.rect());
    const qreal side = qMin(area.width(), area.height());
    const qreal radius = side <= 12 ? 1.5 : side <= 20 ? 2.5 : 3.5;
    if (name.contains(textButtons)) {
        // Tiled with one-pixel borders: square corners, and an inside without a gradient that
        // would band where it repeats.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const QColor skin = skinOf(name);
        painter.fillRect(image.rect(), state == EState::Down ? skin.darker(120) : skin);
        drawBevel(painter, image.rect(), 1, state != EState::Down, skin.lighter(150), colour(palette::Ink));
        return true;
    }
    paintPlate(painter, area, skinOf(name), state, radius);
    QColor tint;
    // The tint is filled in by this call, so it must not be read earlier. An empty glyph leaves
    // the plate plain.
    const QString glyph = glyphFor(name, &tint);
    if (!glyph.isEmpty()) {
        const qreal pad = side <= 12 ? 2 : side <= 20 ? 3 : 5;
        QRectF box = area.adjusted(pad, pad, -pad, -pad);
        const bool storeBand = area.width() > 2 * area.height() && name.contains(QLatin1String("store"));
        // On a 64 x 20 button side is 20 and pad 3, so the glyph gets a square of 14 at (3, 3),
        // the coin starts at 17 + 3 = 20 and the sparkle at 64 - 3 - 14 = 47.
        if (storeBand) {
            // A wide store button: its glyph on the left, a gilt band beside it.
            box = QRectF(area.left() + pad, area.top() + pad, side - 2 * pad, side - 2 * pad);
        }
        // The glyph sinks with the plate. The shift has to come before the coin is placed, since
        // the coin takes its position from this box.
        if (state == EState::Down) {
            box.translate(1, 1);
        }
        drawGlyph(painter, box, glyph, state == EState::Disabled ? greyed(tint) : state == EState::Down ? tint.darker(115) : tint);
        if (storeBand) {
            const qreal x = box.right() + pad;
            drawGlyph(painter, QRectF(x, box.top(), box.width(), box.height()), QStringLiteral("coin"), colour(palette::Gold));
            drawGlyph(painter, QRectF(area.right() - pad - box.width(), box.top(), box.width(), box.height()),
                      QStringLiteral("sparkle"), colour(palette::Gold1));
        }
    }
    return true;
}

} // namespace velmo::tools::graphicspack
