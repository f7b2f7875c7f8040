/*
 * Holds one square of the minimap as two 8-bit indexed images, one for colours and one for
 * waypoint costs, with one pixel per field counted from the tile's origin. Access to a single
 * field goes through pixelOf, which refuses fields outside the tile. Colour index 0 and
 * UnknownWaypointCost stand for fields not seen, and mergeLoadedTile relies on both to fill only
 * the gaps from the loaded tile. A tile becomes ready for saving when it is built from two images,
 * merged with a loaded tile or marked by setReadyForSaving.
 */
#include "TMinimapTile.h"
#include <algorithm>
#include "shared/ColorHelpers.h"

namespace velmo::minimap {
namespace {

QImage filledImage(quint8 Value, const QVector<QRgb> &Table)
{
    QImage image(MinimapTileSize, MinimapTileSize, QImage::Format_Indexed8);
    image.setColorTable(Table);
    // For an indexed image fill takes the index itself, so each pixel byte starts as Value
    // whatever colour the table gives it.
    image.fill(Value);
    return image;
}

} // namespace

TMinimapTile::TMinimapTile(const TMinimapTileID &Origin)
    : m_Origin(Origin),
      m_ColorImage(filledImage(0, colorTable())),
      m_WaypointCostImage(filledImage(UnknownWaypointCost, waypointCostTable()))
{
}

// Both images must be Format_Indexed8 and MinimapTileSize on each side, since the field access
// reads one byte per pixel within those bounds.
TMinimapTile::TMinimapTile(const TMinimapTileID &Origin, QImage ColorImage, QImage WaypointCostImage)
    : m_Origin(Origin),
      m_ColorImage(std::move(ColorImage)),
      m_WaypointCostImage(std::move(WaypointCostImage)),
      m_ReadyForSaving(true)
{
}

TMinimapTileID TMinimapTile::coordinate() const
{
    return m_Origin;
}

QColor TMinimapTile::colorAt(const worldmap::TWorldMapCoordinate &Field) const
{
    int x = 0;
    int y = 0;
    if (!pixelOf(Field, x, y)) {
        return QColor(colorTable().at(0));
    }
    return QColor(colorTable().at(m_ColorImage.constScanLine(y)[x]));
}

void TMinimapTile::setColor(const worldmap::TWorldMapCoordinate &Field, const QColor &Color)
{
    setColorIndex(Field, colorIndexOf(Color));
}

void TMinimapTile::setColorIndex(const worldmap::TWorldMapCoordinate &Field, quint8 Index)
{
    int x = 0;
    int y = 0;
    if (pixelOf(Field, x, y)) {
        // scanLine detaches the image first, so a copy handed out by colorImage keeps its old
        // pixels.
        m_ColorImage.scanLine(y)[x] = Index;
    }
}

QImage TMinimapTile::colorImage() const
{
    return m_ColorImage;
}

int TMinimapTile::waypointCostAt(const worldmap::TWorldMapCoordinate &Field) const
{
    int x = 0;
    int y = 0;
    if (!pixelOf(Field, x, y)) {
        return UnknownWaypointCost;
    }
    return m_WaypointCostImage.constScanLine(y)[x];
}

void TMinimapTile::setWaypointCost(const worldmap::TWorldMapCoordinate &Field, quint8 Cost, bool NotWalkable)
{
    int x = 0;
    int y = 0;
    if (pixelOf(Field, x, y)) {
        // Real costs are capped so that none can be mistaken for UnknownWaypointCost; for a field
        // that cannot be walked on, Cost is ignored.
        m_WaypointCostImage.scanLine(y)[x] = NotWalkable ? NotWalkableWaypointCost : std::min(Cost, HighestWaypointCost);
    }
}

QImage TMinimapTile::waypointCostImage() const
{
    return m_WaypointCostImage;
}

void TMinimapTile::exportKnownWaypointCosts(TWaypointCostMap &WaypointCosts) const
{
    for (int y = 0; y < MinimapTileSize; ++y) {
        const uchar *costs = m_WaypointCostImage.constScanLine(y);
        for (int x = 0; x < MinimapTileSize; ++x) {
            // Fields that cannot be walked on are exported too, with their special value. An
            // unknown field leaves any entry the map already has untouched.
            if (costs[x] != UnknownWaypointCost) {
                WaypointCosts[{m_Origin.getX() + x, m_Origin.getY() + y, m_Origin.getZ()}] = costs[x];
            }
        }
    }
}

void TMinimapTile::setColorAndWaypointCost(const worldmap::TWorldMapCoordinate &Field, const QColor &Color,
                                           quint8 Cost, bool NotWalkable)
{
    setColor(Field, Color);
    setWaypointCost(Field, Cost, NotWalkable);
}

bool TMinimapTile::isReadyForSaving() const
{
    return m_ReadyForSaving;
}

void TMinimapTile::setReadyForSaving()
{
    m_ReadyForSaving = true;
}

void TMinimapTile::mergeLoadedTile(const TMinimapTile &LoadedTile)
{
    const QImage &loadedColors = LoadedTile.m_ColorImage;
    const QImage &loadedCosts = LoadedTile.m_WaypointCostImage;
    // Tiles from disk are checked before they get here; this guards the pixel access anyway.
    const QSize tileSize(MinimapTileSize, MinimapTileSize);
    if (loadedColors.size() == tileSize && loadedColors.format() == QImage::Format_Indexed8) {
        for (int y = 0; y < MinimapTileSize; ++y) {
            uchar *colors = m_ColorImage.scanLine(y);
            const uchar *loaded = loadedColors.constScanLine(y);
            for (int x = 0; x < MinimapTileSize; ++x) {
                // A colour already painted here wins over the loaded one; only unseen pixels are
                // filled.
                if (colors[x] == 0) {
                    colors[x] = loaded[x];
                }
            }
        }
    }
    if (loadedCosts.size() == tileSize && loadedCosts.format() == QImage::Format_Indexed8) {
        for (int y = 0; y < MinimapTileSize; ++y) {
            uchar *costs = m_WaypointCostImage.scanLine(y);
            const uchar *loaded = loadedCosts.constScanLine(y);
            for (int x = 0; x < MinimapTileSize; ++x) {
                // Judged apart from the colour, so a field may keep its own colour and still take
                // its cost from the loaded tile.
                if (costs[x] == UnknownWaypointCost) {
                    costs[x] = loaded[x];
                }
            }
        }
    }
    setReadyForSaving();
}

// Reduces each channel to a step from 0 to 5 and reads the three steps as digits of a base 6
// number. Red 255, green 102, blue 0 gives 5 * 36 + 2 * 6 + 0 = 192, and white gives the highest
// index, 215. The division rounds down, so a channel value of 101 is still step 1.
quint8 TMinimapTile::colorIndexOf(const QColor &Color)
{
    // An invalid colour reads as black, which is index 0: not seen.
    return static_cast<quint8>(Color.red() / 51 * 36 + Color.green() / 51 * 6 + Color.blue() / 51);
}

const QVector<QRgb> &TMinimapTile::colorTable()
{
    // Filled on the first call and then shared by the tiles; the language guarantees that a local
    // static is initialised once, even when two threads get here together.
    static const QVector<QRgb> table = [] {
        QVector<QRgb> colors(256);
        for (int i = 0; i < 256; ++i) {
            colors[i] = shared::creatures::eightBitColorToQColor(static_cast<quint8>(i)).rgb();
        }
        return colors;
    }();
    return table;
}

const QVector<QRgb> &TMinimapTile::waypointCostTable()
{
    static const QVector<QRgb> table = [] {
        QVector<QRgb> colors(256);
        for (int i = 0; i <= HighestWaypointCost; ++i) {
            colors[i] = qRgb(i, i, i);
        }
        // setWaypointCost caps real costs below this range, so red shows a value that is neither a
        // cost nor special. The special values get their colours afterwards, or this loop could
        // paint over them.
        for (int i = HighestWaypointCost + 1; i < UnknownWaypointCost; ++i) {
            colors[i] = QColor(Qt::red).rgb();
        }
        colors[UnknownWaypointCost] = QColor(Qt::magenta).rgb();
        colors[NotWalkableWaypointCost] = QColor(Qt::yellow).rgb();
        return colors;
    }();
    return table;
}

// Example: with the origin at x 32000, field 32010 is pixel column 10. The assertion stops a debug
// build on a field outside the tile; where assertions are compiled out, the result tells the
// caller to leave the images alone. x and y are set even then and must not be used.
bool TMinimapTile::pixelOf(const worldmap::TWorldMapCoordinate &Field, int &x, int &y) const
{
    x = Field.getX() - m_Origin.getX();
    y = Field.getY() - m_Origin.getY();
    Q_ASSERT(x >= 0 && x < MinimapTileSize && y >= 0 && y < MinimapTileSize);
    return x >= 0 && x < MinimapTileSize && y >= 0 && y < MinimapTileSize;
}

} // namespace velmo::minimap
