#pragma once
#include <QColor>
#include <QImage>
#include <QString>
class QPainter;
class QRect;
namespace velmo::tools::graphicspack {

/// One picture of the manifest: its file's base name and the size of one frame.
struct TPicture
{
    QString m_Name;
    int m_FrameWidth = 32;
    int m_FrameHeight = 32;
    int m_Frames = 1;
};

/// Draws the picture as what its name says, choosing the painter by name and size.
QImage drawPicture(const TPicture &picture);

// The painters, one per kind. Each returns false for a name that is not of its kind.
/// Frames, borders, bars, lines, slots and tabs, laid out for the nine-patch borders the views
/// give them; backgrounds as seamless textures.
bool paintFrame(QImage &image, const QString &name);
/// Buttons: one raised plate per skin, pressed, lit and greyed, with the glyph of its meaning.
bool paintButton(QImage &image, const QString &name);
/// Single icons: the glyph of the name's meaning in its own colour.
bool paintIcon(QImage &image, const QString &name);
/// Strips of numbered icons (flags, markers, spells, ...) and the animation strips.
bool paintStrip(QImage &image, const TPicture &picture);
/// Logos, the title picture, the tutorial's hint pages and mouse pictures, and cursors.
bool paintScene(QImage &image, const TPicture &picture);

/// The glyph that says what the named picture means, and its colour; empty when none fits.
QString glyphFor(const QString &name, QColor *tint);

/// A raised (or sunken) bevel of the width along the inside of the rectangle.
void drawBevel(QPainter &painter, const QRect &area, int width, bool raised, const QColor &light, const QColor &dark);

} // namespace velmo::tools::graphicspack
