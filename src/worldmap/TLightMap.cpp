/*
 * Holds one colour per cell, row after row, and gathers a frame's light in it. The constructor
 * fills the cells with the base colour, addLightSource raises them, scaleAllCells dims what has
 * been gathered so far and toImage copies the result out. The order of calls matters: a light
 * added before scaleAllCells is dimmed with the rest, one added after it keeps its strength.
 * Access to a single field goes through cellIndex, which projects other floors onto the map's
 * floor.
 */
#include "TLightMap.h"
#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace velmo::worldmap {
namespace {

constexpr qint32 SubfieldsPerField = 32;
/// A light reaches full strength this many fields inside its radius.
constexpr double FieldsToFullStrength = 5.0;

[[noreturn]] void throwOutside()
{
    throw std::out_of_range("coordinate is not in this map");
}

/// Option values come from the user's file; a product outside 0..1 would make an invalid colour.
double unitClamped(double Value)
{
    return std::clamp(Value, 0.0, 1.0);
}

} // namespace

// Compares each component on its own in 16 bits, so the result can be a colour that neither input
// has: (200, 10, 0) and (50, 90, 0) give (200, 90, 0).
QColor brighterOf(const QColor &A, const QColor &B)
{
    const QRgba64 a = A.rgba64();
    const QRgba64 b = B.rgba64();
    return QColor(QRgba64::fromRgba64(std::max(a.red(), b.red()), std::max(a.green(), b.green()),
                                      std::max(a.blue(), b.blue()), std::max(a.alpha(), b.alpha())));
}

// A negative size becomes 0 and gives a map without cells. The boost is the option times 127, cut
// to a whole number: 0.5 gives 63 and 1.0 gives 127; the clamp keeps larger option values within
// the 8 bits of the member.
TLightMap::TLightMap(const TWorldMapCoordinate &Origin, qint32 Width, qint32 Height, float AmbientLightOption,
                     float LevelSeparatorOption, const QColor &AmbientColour, bool Surface)
    : m_Origin(Origin),
      m_SubfieldOrigin(Origin.getX() * SubfieldsPerField, Origin.getY() * SubfieldsPerField, Origin.getZ()),
      m_Width(std::max(Width, 0)),
      m_Height(std::max(Height, 0)),
      m_AmbientBoost(static_cast<quint8>(std::clamp(static_cast<int>(AmbientLightOption * 127), 0, 255))),
      m_BoostTint(Surface ? QColor(200, 200, 255) : QColor(255, 255, 255)),
      m_LevelSeparator(LevelSeparatorOption),
      m_AmbientColour(AmbientColour),
      m_Surface(Surface)
{
    // Both base colours are worked out once here, so that resetCell only copies one. baseColour
    // reads the boost, the tint and the ambient colour, which the initializer list has set by now.
    m_BaseColours[0] = baseColour(false);
    m_BaseColours[1] = baseColour(true);
    m_Cells.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), baseColour(m_Surface));
}

// A floor deeper by one moves the cell by one column and one row. With the origin at (100, 100,
// 7), field (99, 99, 8) has a floor shift of 1 and lands in cell (0, 0), the same cell as (100,
// 100, 7).
qint32 TLightMap::cellIndex(const TWorldMapCoordinate &Field) const
{
    const qint32 floorShift = Field.getZ() - m_Origin.getZ();
    const qint32 column = Field.getX() - m_Origin.getX() + floorShift;
    const qint32 row = Field.getY() - m_Origin.getY() + floorShift;
    if (column < 0 || column >= m_Width || row < 0 || row >= m_Height)
        return -1;
    return row * m_Width + column;
}

const QColor *TLightMap::findColour(const TWorldMapCoordinate &Field) const
{
    const qint32 index = cellIndex(Field);
    return index < 0 ? nullptr : &m_Cells[static_cast<std::size_t>(index)];
}

QColor *TLightMap::findColour(const TWorldMapCoordinate &Field)
{
    const qint32 index = cellIndex(Field);
    return index < 0 ? nullptr : &m_Cells[static_cast<std::size_t>(index)];
}

QColor &TLightMap::cellAt(const TWorldMapCoordinate &Field)
{
    QColor *pColour = findColour(Field);
    if (!pColour)
        throwOutside();
    return *pColour;
}

quint8 TLightMap::lightnessAt(const TWorldMapCoordinate &Field) const
{
    const QColor *pColour = findColour(Field);
    return pColour ? static_cast<quint8>(pColour->lightness()) : 0;
}

// Weights the four cells by how near the point is to each. A point at x 48, y 32 lies in field (1,
// 1) with fx 0.5 and fy 0, so the result is the mean of fields (1, 1) and (2, 1). A neighbour
// outside the map counts as 0, which darkens points at the edge. The sum is cut, not rounded.
quint8 TLightMap::lightnessAtSubfield(const TWorldMapSubfieldCoordinate &Point) const
{
    const qint32 x = Point.getX() / SubfieldsPerField;
    const qint32 y = Point.getY() / SubfieldsPerField;
    const qint32 z = Point.getZ();
    const double fx = (Point.getX() % SubfieldsPerField) / double(SubfieldsPerField);
    const double fy = (Point.getY() % SubfieldsPerField) / double(SubfieldsPerField);
    const double lightness = lightnessAt({x, y, z}) * (1 - fx) * (1 - fy) + lightnessAt({x + 1, y, z}) * fx * (1 - fy) +
                             lightnessAt({x, y + 1, z}) * (1 - fx) * fy + lightnessAt({x + 1, y + 1, z}) * fx * fy;
    return static_cast<quint8>(lightness);
}

QColor TLightMap::colourAt(const TWorldMapCoordinate &Field) const
{
    const QColor *pColour = findColour(Field);
    if (!pColour)
        throwOutside();
    return *pColour;
}

void TLightMap::setColourAt(const TWorldMapCoordinate &Field, const QColor &Colour)
{
    cellAt(Field) = Colour;
}

// Works on cell columns and rows directly instead of calling cellIndex for each field: it projects
// the source onto the map's floor once, visits the square of cells around it and keeps those
// inside the circle.
void TLightMap::addLightSource(const TWorldMapSubfieldCoordinate &Position, const TLightSource &Light,
                               const TGroundTest &GroundTest)
{
    const qint32 intensity = Light.m_Intensity;
    if (intensity == 0)
        return;
    const qint32 radius = SubfieldsPerField * intensity;
    const qint32 floorShift = Position.getZ() - m_Origin.getZ();
    // The source's place in sub-fields from the map's corner, on the map's floor. With the origin
    // at x 100 on floor 7, a source in the middle of field 99 on floor 8 gives 3184 - 3200 + 32 =
    // 16, which is column 0.
    const qint32 px = Position.getX() - m_SubfieldOrigin.getX() + SubfieldsPerField * floorShift;
    const qint32 py = Position.getY() - m_SubfieldOrigin.getY() + SubfieldsPerField * floorShift;
    const qint32 cx = px / SubfieldsPerField;
    const qint32 cy = py / SubfieldsPerField;
    // Cutting the square to the map keeps the cell index below in range. A source outside the map
    // still lights the cells it reaches; one too far away leaves an empty range and the loops do
    // not run.
    const qint32 firstRow = std::max(cy - intensity, 0);
    const qint32 lastRow = std::min(cy + intensity, m_Height - 1);
    const qint32 firstColumn = std::max(cx - intensity, 0);
    const qint32 lastColumn = std::min(cx + intensity, m_Width - 1);
    const qint64 radiusSquared = qint64(radius) * radius;
    const double red = Light.m_Color.redF();
    const double green = Light.m_Color.greenF();
    const double blue = Light.m_Color.blueF();
    for (qint32 row = firstRow; row <= lastRow; ++row) {
        // Distances are measured to the cell's top-left corner, in 64 bits so that the squares of
        // far sources do not overflow.
        const qint64 dy = qint64(SubfieldsPerField) * row - py;
        for (qint32 column = firstColumn; column <= lastColumn; ++column) {
            const qint64 dx = qint64(SubfieldsPerField) * column - px;
            const qint64 distanceSquared = dx * dx + dy * dy;
            if (distanceSquared >= radiusSquared)
                continue;
            // With intensity 7 the radius is 224 sub-fields. At a distance of 128 the strength is
            // 96 / 32 / 5 = 0.6; at 64 it is 160 / 32 / 5 = 1, and anything nearer is clamped to
            // 1.
            double strength =
                unitClamped((radius - std::sqrt(double(distanceSquared))) / SubfieldsPerField / FieldsToFullStrength);
            // The cell shows, on the source's floor, the field under the same screen point.
            const TWorldMapCoordinate field(m_Origin.getX() + column - floorShift, m_Origin.getY() + row - floorShift,
                                            Position.getZ());
            if (!GroundTest(field))
                strength *= m_LevelSeparator;
            QColor &cell = m_Cells[static_cast<std::size_t>(row * m_Width + column)];
            // Taking the maximum instead of a sum means that overlapping lights do not add up, and
            // that the order in which sources are added makes no difference.
            cell = brighterOf(cell, QColor::fromRgbF(unitClamped(red * strength), unitClamped(green * strength),
                                                     unitClamped(blue * strength), 1));
        }
    }
}

// Works on the cells as they are now, so a second call dims them again. Every cell comes out
// opaque, whatever alpha it had.
void TLightMap::scaleAllCells()
{
    for (QColor &cell : m_Cells) {
        cell = QColor::fromRgbF(unitClamped(cell.redF() * m_LevelSeparator), unitClamped(cell.greenF() * m_LevelSeparator),
                                unitClamped(cell.blueF() * m_LevelSeparator), 1);
    }
}

// The brighter the ambient red, the smaller the boost. With a boost of 127 and ambient red 155,
// 127 * 100 / 255 gives 49; the surface tint's red of 200 turns this into 38, so red becomes 193,
// while blue gains the full 49. Over black the whole 127 is used.
QColor TLightMap::baseColour(bool WithAmbient) const
{
    const QColor base = WithAmbient ? m_AmbientColour : QColor(Qt::black);
    // Only the red component decides how much the boost adds.
    const int boost = m_AmbientBoost * (255 - base.red()) / 255;
    const auto raised = [boost](int Tint, int Component) { return std::min(255, Tint * boost / 255 + Component); };
    return QColor(raised(m_BoostTint.red(), base.red()), raised(m_BoostTint.green(), base.green()),
                  raised(m_BoostTint.blue(), base.blue()), base.alpha());
}

void TLightMap::resetCell(const TWorldMapCoordinate &Field, quint8 Key)
{
    cellAt(Field) = m_BaseColours.at(Key);
}

void TLightMap::resetCell(const TWorldMapCoordinate &Field)
{
    resetCell(Field, m_Surface ? 1 : 0);
}

QImage TLightMap::toImage() const
{
    QImage image(m_Width, m_Height, QImage::Format_ARGB32_Premultiplied);
    for (qint32 row = 0; row < m_Height; ++row) {
        // The image format is premultiplied and rgba() is not; the two are the same for opaque
        // colours, so cells should hold full alpha.
        auto *pLine = reinterpret_cast<QRgb *>(image.scanLine(row));
        for (qint32 column = 0; column < m_Width; ++column)
            pLine[column] = m_Cells[static_cast<std::size_t>(row * m_Width + column)].rgba();
    }
    return image;
}

// With fewer than two columns there is no column 1 to copy, and the index would run into the next
// row or past the end.
void TLightMap::copyColumnOneToZero()
{
    if (m_Width < 2)
        return;
    for (qint32 row = 0; row < m_Height; ++row)
        m_Cells[static_cast<std::size_t>(row * m_Width)] = m_Cells[static_cast<std::size_t>(row * m_Width + 1)];
}

void TLightMap::copyRowOneToZero()
{
    if (m_Height < 2)
        return;
    // Row 1 starts m_Width cells in, so source and target lie side by side and do not overlap.
    std::copy_n(m_Cells.begin() + m_Width, m_Width, m_Cells.begin());
}

} // namespace velmo::worldmap
