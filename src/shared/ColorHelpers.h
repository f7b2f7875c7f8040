#pragma once
#include <QColor>
#include <QtGlobal>
namespace velmo::shared {

/// From dark red near death to green at full health.
QColor healthBarColor(float healthFraction);

namespace creatures {

/// The protocol's 6x6x6 colour cube; indices from 216 on are black.
QColor eightBitColorToQColor(quint8 index);
/// The outfit palette: 7 rows of 19 columns, a grey ramp in column 0; indices off the palette
/// (134 and more, or negative) are white.
QColor outfitColorToQColor(int index);

} // namespace creatures
} // namespace velmo::shared
