/*
 * Builds sprite pictures pixel by pixel or with QPainter. An outfit starts with a template of
 * marker colours, which is recoloured and then multiplied onto the base picture;
 * createMaskedSprite() runs that whole path and wraps the result as a sprite. The other functions
 * stack two sprites, tint an image, draw nested coloured frames and cut frames from a strip. Input
 * images stay unchanged, and the base-plate frames alone are kept and shared between calls.
 */
#include "SpriteImages.h"
#include <map>
#include <QLoggingCategory>
#include <QPainter>
#include "sprites/TSingleSprite.h"

Q_LOGGING_CATEGORY(lcSpriteImages, "velmo.sprites.images")

namespace velmo::sprites {

namespace {
constexpr int FrameSize = 32;
const char *const BaseplateStripPath = ":/cursors/highlight-baseplate.png";

QImage premultiplied(QImage image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

QImage colorizeOutfitTemplate(QImage Template, const QColor &Head, const QColor &Torso, const QColor &Legs,
                              const QColor &Detail)
{
    QImage result(Template.size(), QImage::Format_ARGB32_Premultiplied);
    // rgb() drops any alpha of the QColor and gives an opaque value, as multiplyImages() needs.
    const QRgb head = Head.rgb();
    const QRgb torso = Torso.rgb();
    const QRgb legs = Legs.rgb();
    const QRgb detail = Detail.rgb();
    for (int y = 0; y < Template.height(); ++y) {
        for (int x = 0; x < Template.width(); ++x) {
            // Only the exact, fully opaque marker colours count: anti-aliased edges stay white.
            switch (Template.pixel(x, y)) {
            case 0xFFFFFF00u: result.setPixel(x, y, head); break;
            case 0xFFFF0000u: result.setPixel(x, y, torso); break;
            case 0xFF00FF00u: result.setPixel(x, y, legs); break;
            case 0xFF0000FFu: result.setPixel(x, y, detail); break;
            // White is neutral in the later multiplication, so unmarked parts keep the base
            // colour.
            default: result.setPixel(x, y, 0xFFFFFFFFu); break;
            }
        }
    }
    return result;
}

QImage multiplyImages(QImage Base, QImage Colors)
{
    // The product of a premultiplied pixel and an opaque colour is again validly premultiplied.
    const QImage base = premultiplied(std::move(Base));
    QImage result(base.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < base.height(); ++y) {
        for (int x = 0; x < base.width(); ++x) {
            const QRgb b = base.pixel(x, y);
            // Where a damaged template is smaller than its base, the base keeps its colour.
            const QRgb c = Colors.valid(x, y) ? Colors.pixel(x, y) : 0xFFFFFFFFu;
            // With b = 200 and c = 128 a channel becomes 25600 / 255 = 100. No channel can exceed
            // that of the base, so none exceeds the alpha taken from it.
            result.setPixel(x, y,
                            qRgba(qRed(c) * qRed(b) / 255, qGreen(c) * qGreen(b) / 255, qBlue(c) * qBlue(b) / 255,
                                  qAlpha(b)));
        }
    }
    return result;
}

QImage composeOutfitImage(QImage Base, QImage Template, const QColor &Head, const QColor &Torso, const QColor &Legs,
                          const QColor &Detail)
{
    return multiplyImages(std::move(Base), colorizeOutfitTemplate(std::move(Template), Head, Torso, Legs, Detail));
}

TSpritePointer createMaskedSprite(const QColor &Head, const QColor &Torso, const QColor &Legs, const QColor &Detail,
                                  const TSprite &Base, const TSprite &Template)
{
    return std::make_shared<TSingleSprite>(
        composeOutfitImage(Base.getImage(), Template.getImage(), Head, Torso, Legs, Detail));
}

TSpritePointer layerSprites(const TSprite &Lower, const TSprite &Upper)
{
    QImage result = premultiplied(Lower.getImage());
    const QImage upper = premultiplied(Upper.getImage());
    {
        // Painting has to be finished before the image is handed on, hence the scope.
        QPainter painter(&result);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Upper is stretched to the size of Lower when the two differ.
        painter.drawImage(result.rect(), upper);
    }
    return std::make_shared<TSingleSprite>(result);
}

QImage createHighlightImage(QImage Image)
{
    QImage result = Image.copy();
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            const QRgb pixel = result.pixel(x, y);
            // Anti-aliased and transparent edges are cut away: a highlight has hard edges.
            if (qAlpha(pixel) == 255) {
                // Black becomes (127, 112, 27) and white (254, 239, 154): the mix with a yellow
                // tone at about half strength cannot leave 0 to 255.
                result.setPixel(x, y,
                                qRgba((qRed(pixel) + 255) * 127 / 255, (qGreen(pixel) + 225) * 127 / 255,
                                      (qBlue(pixel) + 55) * 127 / 255, 255));
            } else {
                result.setPixel(x, y, 0);
            }
        }
    }
    return result;
}

TSpritePointer createCreatureMarkSprite(const std::vector<QColor> &Colors)
{
    // A QImage rather than a pixmap: the scene graph may resolve sprites on its render thread.
    QImage image(FrameSize, FrameSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        QPen pen(Qt::SolidLine);
        pen.setWidth(2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setBrush(QBrush(Qt::transparent, Qt::SolidPattern));
        for (int i = 0; i < static_cast<int>(Colors.size()); ++i) {
            pen.setColor(Colors[static_cast<std::size_t>(i)]);
            painter.setPen(pen);
            // Each frame lies 2 pixels further in, the width of the pen, so neighbours touch
            // without overlapping. The eighth starts at 15 with size 2; a ninth would get size -2,
            // so eight colours are the limit.
            painter.drawRect(1 + 2 * i, 1 + 2 * i, 30 - 4 * i, 30 - 4 * i);
        }
    }
    return std::make_shared<TSingleSprite>(image);
}

TSpritePointer highlightBaseplateSprite(int Frame)
{
    // Loaded once: the strip is part of the graphics pack, which is registered before any
    // sprite is resolved and never changes. Only the resolving thread uses these, so no lock.
    static const QImage strip(QString::fromLatin1(BaseplateStripPath));
    static std::map<int, TSpritePointer> frames;
    // A strip that failed to load has size 0 and ends here too, which keeps the modulo below from
    // dividing by 0.
    if (strip.width() < FrameSize || strip.height() < FrameSize) {
        static bool reported = false;
        if (!reported) {
            qCWarning(lcSpriteImages) << "the graphics pack has no base-plate strip" << BaseplateStripPath;
            reported = true;
        }
        return nullptr;
    }
    // Frames wrap round the strip: at a width of 128, frame 5 gives 160 % 128 = 32, and frame -1
    // gives -32, moved up to 96 below.
    int x = static_cast<int>((static_cast<qint64>(Frame) * FrameSize) % strip.width());
    if (x < 0)
        x += strip.width();
    // The pixel offset is the key, so frames that wrap to the same place share one sprite and the
    // map stops growing.
    TSpritePointer &pSprite = frames[x];
    if (!pSprite)
        pSprite = std::make_shared<TSingleSprite>(premultiplied(strip.copy(x, 0, FrameSize, FrameSize)));
    return pSprite;
}

} // namespace velmo::sprites
