#pragma once
#include <QColor>
#include <QRgb>
namespace velmo::tools::graphicspack {

/// Every colour of the graphics pack: dark, warm stone and leather with bronze and gold trim.
/// The views draw their tables, fields, selections and tooltips as plain rectangles in the
/// neutral greys of their style singleton; where a picture borders such a rectangle it takes the
/// style's colour (the group `style` below, which a test holds to the singleton), so the warm
/// pack never leaves a tinted seam along a grey surface.
namespace palette {
// Surfaces, darkest to lightest: the warm greys of stone and worn leather.
constexpr QRgb Ink = 0xff110e0b;
constexpr QRgb Shadow = 0xff1c1814;
constexpr QRgb Deep = 0xff27221d;
constexpr QRgb Surface = 0xff36312b;
constexpr QRgb SurfaceRaised = 0xff423c35;
constexpr QRgb SurfaceHigh = 0xff4b443c;
// The bevels stay nearly grey: long lit edges would otherwise read as one hue on the screen.
constexpr QRgb Edge = 0xff6a6152;
constexpr QRgb EdgeLight = 0xff948a78;
constexpr QRgb Parchment = 0xffcbbd9c;
/// The sheet of the tutorial's hint pages, found by it on the screen.
constexpr QRgb Vellum = 0xffd9c7a0;
// Trim and accents.
constexpr QRgb Bronze = 0xff8c6a3c;
constexpr QRgb Gold = 0xffd9a441;
/// The rim of the hit-point and mana bars: a trim of their own, so the bars are found by it.
constexpr QRgb BarRim = 0xff7d5b2e;
constexpr QRgb Leather = 0xff5a3f28;
constexpr QRgb Wood = 0xff5c4128;
constexpr QRgb Steel = 0xffa8acb0;
constexpr QRgb Blood = 0xff9a2a22;
constexpr QRgb Moss = 0xff3f6b2a;
constexpr QRgb Sea = 0xff24507e;
constexpr QRgb Violet = 0xff6c3f8c;
constexpr QRgb Sky = 0xff3b4f6e;
// Button skins named by colour, and the plain one of text buttons.
constexpr QRgb ButtonGrey = 0xff57534d;
constexpr QRgb ButtonGreen = 0xff3d6a2a;
constexpr QRgb ButtonBlue = 0xff2c4f78;
constexpr QRgb ButtonRed = 0xff7a2a24;
constexpr QRgb ButtonGold = 0xff8a6424;
// Marks and elements of icons and spells.
constexpr QRgb Amethyst = 0xffa070d0;
constexpr QRgb Lilac = 0xffb48ae0;
constexpr QRgb Charcoal = 0xff303030;
constexpr QRgb Frost = 0xffa8e0ff;
constexpr QRgb Water = 0xff7fc8f0;
constexpr QRgb Fire = 0xffc0402a;
constexpr QRgb Ice = 0xff3a78c8;
constexpr QRgb Earth = 0xff5a9a3a;
constexpr QRgb Holy = 0xffb89a2a;
constexpr QRgb Death = 0xff7a4ab0;
constexpr QRgb Energy = 0xff3aa0a0;
constexpr QRgb Physical = 0xff8a8a8a;
constexpr QRgb Ember = 0xffc06a2a;
// The title picture: night sky, dusk and hills from far to near.
constexpr QRgb Night = 0xff101626;
constexpr QRgb Dusk = 0xff9a6a4a;
constexpr QRgb FarHill = 0xff3a3a4a;
constexpr QRgb MiddleHill = 0xff2c2a32;
constexpr QRgb NearHill = 0xff211d1c;
constexpr QRgb Foreground = 0xff151210;
// The base colours the views write text in; the style singleton has the same.
constexpr QRgb White1 = 0xffdfdfdf;
constexpr QRgb White2 = 0xfff7f7f7;
constexpr QRgb Red1 = 0xfff75f5f;
constexpr QRgb Red2 = 0xffd33c3c;
constexpr QRgb Green1 = 0xff44ad25;
constexpr QRgb Blue1 = 0xff0e84da;
constexpr QRgb Blue2 = 0xff1872c3;
constexpr QRgb Gold1 = 0xfff7af48;
constexpr QRgb Grey1 = 0xffbfbfbf;
constexpr QRgb Orange1 = 0xffff9854;
constexpr QRgb Orange2 = 0xffc28400;
constexpr QRgb Yellow = 0xffe8d048;

/// Colours of the views' style singleton that pictures share where they border its surfaces.
namespace style {
/// The outline of text; the shadowed edge of a sunken table or field and of an engraved line.
constexpr QRgb Outline = 0xff000000;
/// A table's selected row; the lit edge of a sunken table or field and of an engraved line.
constexpr QRgb TableSelection = 0xff585858;
} // namespace style
} // namespace palette

inline QColor colour(QRgb rgb, int alpha = 255)
{
    QColor result = QColor::fromRgb(rgb);
    result.setAlpha(alpha);
    return result;
}

} // namespace velmo::tools::graphicspack
