// Icons, and the glyph that tells what a named picture means: one table from names to glyphs,
// shared by the buttons that wear them.
#include <QPainter>
#include <QRadialGradient>
#include <QRegularExpression>
#include "Glyphs.h"
#include "Painters.h"
#include "Palette.h"

namespace velmo::tools::graphicspack {
namespace {

// One row of the table that glyphFor walks from top to bottom. It holds only pointers to string
// literals and a constant colour, so a new picture needs no code, just a row in the right place.
struct TGlyphRule
{
    // A case-sensitive regular expression that may match anywhere in the name. The bar separates
    // alternatives, and "arrow-right" does not cover "arrowright", which is why such spellings
    // have alternatives of their own.
    const char *m_Pattern;
    // The name handed on to drawGlyph. paintIcon does not check it against hasGlyph and returns
    // true after drawing, so a misspelt glyph would not be reported as a missing picture.
    const char *m_Glyph;
    // The colour before any change: glyphFor may replace it for two kinds of name, and paintIcon
    // turns it grey for disabled icons.
    QRgb m_Tint;
};

// First match wins, so the more particular names stand first.
const TGlyphRule GlyphRules[] = {
    {"combat-offensive", "sword", palette::Steel},
    {"combat-balanced", "sword-shield", palette::Steel},
    {"combat-defensive", "shield", palette::Steel},
    {"combat-dovemode", "dove", palette::White2},
    {"combat-redfistmode", "fist", palette::Red2},
    {"combat-whitehandmode", "hand", palette::White1},
    {"combat-yellowhandmode", "hand", palette::Yellow},
    {"combat-pvp", "skull", palette::Red1},
    {"button-expert", "star", palette::Gold1},
    {"button-follow", "footsteps", palette::Parchment},
    {"button-stand", "feet", palette::Parchment},
    {"button-logout", "door", palette::Parchment},
    {"button-menu", "lines", palette::Parchment},
    {"button-options", "gear", palette::Parchment},
    {"preywidget|prey-widget", "paw", palette::Orange1},
    {"questlog", "scroll", palette::Parchment},
    {"skills", "book", palette::Parchment},
    {"battlelist-monster", "monster", palette::Orange1},
    {"battlelist-npc", "person-speech", palette::Parchment},
    {"battlelist-party", "persons", palette::Blue1},
    {"battlelist-players", "person", palette::White1},
    {"battlelist-skull", "skull", palette::Red1},
    {"battlelist", "list-swords", palette::Parchment},
    {"viplist|vip-widget", "person-star", palette::Gold1},
    {"unjust|skull-dent", "skull", palette::Red1},
    {"storexp", "star", palette::Gold1},
    {"store-new", "sparkle", palette::White2},
    {"store-sale", "coin", palette::White2},
    {"store-inbox|storeicon|button-store|icon-store", "chest", palette::Gold},
    {"copytoclipboard", "pencil-list", palette::Parchment},
    {"transfercoins", "coins", palette::Gold},
    {"arrow-left|buttonleft|browse-left|storeimage-previous|scrollbar-buttonleft|slider-buttonleft", "triangle-left", palette::Parchment},
    {"arrow-right|buttonright|browse-right|storeimage-next|scrollbar-buttonright|slider-buttonright|indicator-arrowright", "triangle-right", palette::Parchment},
    {"scrollbar-buttonup", "triangle-up", palette::Parchment},
    {"scrollbar-buttondown|dropdown", "triangle-down", palette::Parchment},
    {"sidebar-add|expand", "plus", palette::Parchment},
    {"sidebar-remove|min-button", "minus", palette::Parchment},
    {"buttonclose|exit-button", "cross", palette::Parchment},
    {"max-button", "square", palette::Parchment},
    {"buttonignore", "eye-closed", palette::Parchment},
    {"buttonmessages", "envelope", palette::Parchment},
    {"buttonnew", "bubble-plus", palette::Parchment},
    {"buttonsay", "bubble", palette::White1},
    {"buttonwhisper", "bubble-small", palette::Grey1},
    {"buttonyell", "bubble-shout", palette::Orange1},
    {"level-up", "arrow-up", palette::Parchment},
    {"automap-button-moveup", "chevron-up", palette::Parchment},
    {"automap-button-movedown", "chevron-down", palette::Parchment},
    {"zoomin", "zoom-in", palette::Parchment},
    {"zoomout", "zoom-out", palette::Parchment},
    {"contextmenu", "dots", palette::Parchment},
    {"show-gui-help-red", "question", palette::Red1},
    {"show-gui-help", "question", palette::Grey1},
    {"list-reroll", "reroll", palette::Gold1},
    {"bonus-reroll|rerolls-icon", "reroll", palette::Gold1},
    {"confirm", "check", palette::Green1},
    {"unlock-permanently", "lock-open", palette::Gold1},
    {"unlock-temporarily", "hourglass", palette::Parchment},
    {"damage-boost", "sword", palette::Red1},
    {"damage-reduction", "shield", palette::Steel},
    {"improved-loot", "bag", palette::Gold},
    {"improved-xp", "star", palette::Gold1},
    {"bonus-none", "no-entry", palette::Edge},
    {"noprey", "paw", palette::Edge},
    {"inventory-head", "helmet", palette::Edge},
    {"inventory-neck", "amulet", palette::Edge},
    {"inventory-back", "backpack", palette::Edge},
    {"inventory-torso", "armour", palette::Edge},
    {"inventory-right-hand", "sword", palette::Edge},
    {"inventory-left-hand", "shield", palette::Edge},
    {"inventory-legs", "legs", palette::Edge},
    {"inventory-feet", "boot", palette::Edge},
    {"inventory-finger", "ring", palette::Edge},
    {"inventory-hip", "quiver", palette::Edge},
    {"hitpoints-symbol", "heart", palette::Red2},
    {"mana-symbol", "drop", palette::Blue1},
    {"blessing", "ankh", palette::Gold1},
    {"goldcoin", "coin", palette::Gold},
    {"velmocoin", "gemcoin", palette::Blue1},
    {"star-active", "star", palette::Gold1},
    {"star-inactive", "star-outline", palette::Edge},
    {"equipmentdetails", "helmet", palette::Steel},
    {"playerdetails", "person", palette::Parchment},
    {"icon-trade", "scales", palette::Gold},
    {"premium", "crown", palette::Gold},
    {"edit-list", "pencil-list", palette::Parchment},
    {"transaction-history", "scroll", palette::Parchment},
    {"windowresizer", "grip", palette::EdgeLight},
    {"latency-low", "bars", palette::Green1},
    {"latency-medium", "bars", palette::Yellow},
    {"latency-high", "bars", palette::Red2},
    {"imbuing-icon-imbue", "sparkle", palette::Lilac},
    {"imbuing-icon-remove", "hammer", palette::Steel},
    {"useprotection", "shield-cross", palette::Gold1},
    {"slot-locked", "lock", palette::Edge},
    {"slot-empty", "gem", palette::Surface},
    {"automap-rose", "compass", palette::Parchment},
    {"crosshair", "crosshair", palette::White2},
    {"image-loading", "hourglass", palette::Parchment},
    {"image-error", "warning", palette::Red2},
};

} // namespace

// Tries the rules in order and answers with the first that fits. The tint must point to a colour,
// as it is written on a match; without a match it keeps its old value. For example,
// "battlelist-skull" reaches its own rule and gives a red skull, while a name with only
// "battlelist" in it falls through to "list-swords".
QString glyphFor(const QString &name, QColor *tint)
{
    // The order of rows decides here: if "show-gui-help" stood above "show-gui-help-red", the red
    // one would never be reached and its question mark would turn grey.
    for (const TGlyphRule &rule : GlyphRules) {
        // The search is not anchored, so prefixes and suffixes such as "-disabled" do not stop a
        // rule from matching.
        if (name.contains(QRegularExpression(QLatin1String(rule.m_Pattern)))) {
            *tint = colour(rule.m_Tint);
            // A premium mark the player does not have, and a dark crosshair, lose their colour.
            if (name.contains(QLatin1String("nopremium"))) {
                *tint = colour(palette::Edge);
            } else if (name.endsWith(QLatin1String("crosshair-dark"))) {
                *tint = colour(palette::Ink);
            }
            return QString::fromLatin1(rule.m_Glyph);
        }
    }
    // An empty name means no rule fits; callers must test for it before they use the tint.
    return {};
}

// The last painter drawPicture tries, so a false from here leaves the picture undrawn and
// drawPicture returns a null image. It gets only the name and treats the whole image as one icon,
// whatever the number of frames.
bool paintIcon(QImage &image, const QString &name)
{
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(image.rect());
    // This glow has no rule in the table, so it must be handled before the lookup, which would
    // answer with an empty glyph.
    if (name == QLatin1String("background-for-highlighting-markers")) {
        QRadialGradient glow(area.center(), area.width() / 2.0);
        glow.setColorAt(0, colour(palette::Gold1, 220));
        glow.setColorAt(0.7, colour(palette::Gold, 120));
        // Beyond the radius the gradient goes on with its last colour, so full transparency here
        // also keeps the corners of the square clear.
        glow.setColorAt(1, colour(palette::Gold, 0));
        painter.fillRect(area, glow);
        return true;
    }
    QColor tint;
    const QString glyph = glyphFor(name, &tint);
    // Nothing has been painted yet, and the tint is still unset, so leaving here keeps the image
    // as it came.
    if (glyph.isEmpty()) {
        return false;
    }
    // The grey is taken from the tint the rule gave, so disabled icons still differ in brightness.
    // Parchment (203, 189, 156) has a grey of 188, which darker(140) divides by 1.4 to about 134.
    if (name.endsWith(QLatin1String("-disabled"))) {
        const int grey = qGray(tint.rgb());
        tint = QColor(grey, grey, grey).darker(140);
    }
    // The shorter side governs, since drawGlyph keeps the glyph square within its box.
    const qreal side = qMin(area.width(), area.height());
    // The margin grows with the size so that small icons lose little room: 48 pixels leave 42 for
    // the glyph, 16 leave 14, and 11 leave 10.
    const qreal pad = side >= 32 ? 3 : side >= 16 ? 1 : 0.5;
    // Below 32 pixels the same names get the bare glyph without a plate. The plate has to come
    // before drawGlyph, or it would cover the glyph.
    if (side >= 32 && (name.startsWith(QLatin1String("imbuing")) || name.startsWith(QLatin1String("prey-bonus")))) {
        // Large icons of a dialog stand on a round dark plate.
        painter.setPen(colour(palette::Bronze));
        QRadialGradient plate(area.center(), side / 2);
        plate.setColorAt(0, colour(palette::SurfaceHigh));
        plate.setColorAt(1, colour(palette::Shadow));
        painter.setBrush(plate);
        // The inset of one pixel keeps the bronze outline, which straddles the ellipse's edge,
        // inside the image.
        painter.drawEllipse(area.adjusted(1, 1, -1, -1));
    }
    drawGlyph(painter, area.adjusted(pad, pad, -pad, -pad), glyph, tint);
    return true;
}

} // namespace velmo::tools::graphicspack
