/*
 * Decides whether a map item has to draw again by boiling its picture down to one 64-bit signature
 * and comparing that with the last one. Each question feeds the values that shape its picture into
 * a TSignature and ends in remember, which compares and stores in one step. Asking therefore
 * changes the state: a caller that gets a yes has to draw, since the same picture is answered with
 * no the next time.
 */
#include "gamewindow/mapwindow/TMapPictureChanges.h"
#include <cstring>
#include <QImage>
#include <QRect>
#include <QtMath>
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "worldmap/TLightMap.h"
#include "worldmap/TWorldMapSubfieldCoordinate.h"

namespace velmo::gamewindow {
namespace {

constexpr qint32 SeenFieldSize = 32;


/// 64-bit FNV-1a steps over whole values: cheap, and a changed value changes the signature.
class TSignature
{
public:
    TSignature &add(quint64 Value)
    {
        // The order of the values counts, so two sprites that swap places in the draw order give
        // another signature.
        m_Value = (m_Value ^ Value) * 1099511628211ull;
        return *this;
    }
    TSignature &add(const worldmap::TWorldMapSubfieldCoordinate &Point, float Scale)
    {
        quint32 scaleBits = 0;
        // The float goes in by its bits; converted to an integer, scales 1.25 and 1.5 would both
        // count as 1.
        std::memcpy(&scaleBits, &Scale, sizeof(scaleBits));
        return add(static_cast<quint32>(Point.getX())).add(static_cast<quint32>(Point.getY()))
            .add(static_cast<quint32>(Point.getZ())).add(scaleBits);
    }
    quint64 value() const { return m_Value; }

private:
    quint64 m_Value = 14695981039346656037ull;
};

} // namespace

bool TMapPictureChanges::remember(std::optional<quint64> &Last, quint64 Signature)
{
    // Empty means nothing was remembered since the start or the last forget, and counts as a
    // change.
    const bool changed = !Last || *Last != Signature;
    Last = Signature;
    return changed;
}

bool TMapPictureChanges::worldMapChanged(const worldmap::TWorldMapRenderProvider::TDrawCommands &Commands,
                                         const worldmap::TWorldMapSubfieldCoordinate &TopLeft, float Scale,
                                         const QSizeF &ItemSize, qint64 WallClockMs)
{
    TSignature signature;
    signature.add(TopLeft, Scale);
    // Where the item looks, in map pixels, as it places its camera.
    const QRect seen(TopLeft.getX() + SeenFieldSize * TopLeft.getZ(), TopLeft.getY() + SeenFieldSize * TopLeft.getZ(),
                     qCeil(ItemSize.width()), qCeil(ItemSize.height()));
    // The item keeps a sprite's node while this key stays: what changes it changes the picture.
    const worldmap::TSpriteDrawCommandNodeKeyHash keyHash;
    bool highlighted = false;
    for (const worldmap::TSpriteDrawCommand &command : Commands) {
        // A command without sprite info is counted wherever it lies. A skipped one cannot switch
        // on the pulse either, so a highlighted sprite out of sight causes no drawing.
        if (!seen.isEmpty() && command.m_pSpriteInfo && !seen.intersects(command.rect())) {
            continue;
        }
        signature.add(keyHash(command));
        highlighted = highlighted || command.m_Highlighted;
    }
    if (highlighted) {
        // The time makes practically every question a change while a highlighted sprite is in
        // view, which keeps its pulse moving.
        signature.add(static_cast<quint64>(WallClockMs));
    }
    return remember(m_WorldMap, signature.value());
}

bool TMapPictureChanges::lightMapChanged(const worldmap::TLightMap *pLightMap)
{
    TSignature signature;
    if (pLightMap) {
        const worldmap::TWorldMapCoordinate origin = pLightMap->coordinate();
        signature.add(static_cast<quint32>(origin.getX())).add(static_cast<quint32>(origin.getY()))
            .add(static_cast<quint32>(origin.getZ()));
        // With 32 bits per pixel each scan line can be read as an array of QRgb, whatever format
        // toImage delivers.
        const QImage image = pLightMap->toImage().convertToFormat(QImage::Format_ARGB32);
        // The size goes in as well: the same six pixels as 2 x 3 and as 3 x 2 are different
        // pictures.
        signature.add(static_cast<quint32>(image.width())).add(static_cast<quint32>(image.height()));
        for (int y = 0; y < image.height(); ++y) {
            const auto *pLine = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                signature.add(pLine[x]);
            }
        }
    }
    return remember(m_LightMap, signature.value());
}

bool TMapPictureChanges::numbersChanged(const renderer::TNumericalEffectFieldEntries &Fields,
                                        const worldmap::TWorldMapSubfieldCoordinate &TopLeft, float Scale)
{
    TSignature signature;
    // Without numbers the signature is the bare start value. The step from some numbers to none is
    // thus one last change, which wipes them, and after it a moving camera causes no drawing.
    if (!Fields.empty()) {
        signature.add(TopLeft, Scale);
    }
    for (const auto &[field, entries] : Fields) {
        signature.add(static_cast<quint32>(field.getX())).add(static_cast<quint32>(field.getY()))
            .add(static_cast<quint32>(field.getZ()));
        for (const renderer::TNumericalEffectRenderEntry &entry : entries) {
            signature.add(static_cast<quint32>(entry.m_X)).add(static_cast<quint32>(entry.m_Y))
                .add(qHash(entry.m_Text)).add(entry.m_Color.rgba());
        }
    }
    return remember(m_Numbers, signature.value());
}

void TMapPictureChanges::forget()
{
    m_WorldMap.reset();
    m_LightMap.reset();
    m_Numbers.reset();
}

} // namespace velmo::gamewindow
