/*
 * Maps numbers to display colours: a health fraction through ascending limits, and palette indices
 * through arithmetic on their row, column or base-6 digits.
 */
#include "ColorHelpers.h"
#include <array>
#include <utility>

namespace velmo::shared {

QColor healthBarColor(float healthFraction)
{
    static const std::array<std::pair<float, QColor>, 5> thresholds = {{
        {0.04f, QColor(96, 0, 0)},
        {0.1f, QColor(192, 0, 0)},
        {0.3f, QColor(192, 48, 48)},
        {0.6f, QColor(192, 192, 0)},
        {0.95f, QColor(96, 192, 96)},
    }};
    // The first limit above the fraction wins, so the table must stay ascending. A fraction equal
    // to a limit takes the next colour: 0.3f gives the yellow of 0.6f.
    for (const auto &[limit, color] : thresholds) {
        if (healthFraction < limit) {
            return color;
        }
    }
    return QColor(0, 192, 0);
}

namespace creatures {
namespace {

constexpr int PaletteColumns = 19;
constexpr int PaletteRows = 7;
constexpr int PaletteSize = PaletteColumns * PaletteRows + 1; // the last index is black

struct TSaturationValue
{
    double m_Saturation;
    double m_Value;
};
constexpr std::array<TSaturationValue, PaletteRows> RowShades = {{
    {0.25, 1.0}, {0.25, 0.75}, {0.5, 0.75}, {0.667, 0.75}, {1.0, 1.0}, {1.0, 0.75}, {1.0, 0.5},
}};

} // namespace

QColor eightBitColorToQColor(quint8 index)
{
    if (index >= 216) {
        return QColor(Qt::black);
    }
    // The index is a three-digit base-6 number, red first, and 51 stretches 0..5 to 0..255. Index
    // 100 has digits 2, 4, 4, giving (102, 204, 204).
    return QColor((index / 36) % 6 * 51, (index / 6) % 6 * 51, index % 6 * 51);
}

QColor outfitColorToQColor(int index)
{
    // A negative index (the value comes from the server) is as far off the palette as a large one.
    if (index < 0 || index >= PaletteSize) {
        return QColor(Qt::white);
    }
    const int row = index / PaletteColumns;
    const int column = index % PaletteColumns;
    QColor hsv;
    // Index 133 is row 7, column 0, so its value is 1 - 7/7 = 0, black; it never reaches
    // RowShades, which ends at row 6.
    if (column == 0) {
        hsv = QColor::fromHsvF(0.0, 0.0, 1.0 - static_cast<double>(row) / PaletteRows);
    } else {
        const TSaturationValue &shade = RowShades.at(static_cast<std::size_t>(row));
        hsv = QColor::fromHsvF(static_cast<double>(column) / 18.0, shade.m_Saturation, shade.m_Value);
    }
    // Converts to RGB, since QColor's equality also compares the colour spec.
    return QColor::fromRgba(hsv.rgba());
}

} // namespace creatures
} // namespace velmo::shared
