#pragma once
#include <QtGlobal>
namespace velmo::worldmap {

/// A field is this many sub-fields (pixels) wide and high.
constexpr qint32 SubfieldsPerField = 32;
/// Floors 0 to 7 are above ground, 7 being the surface; 8 to 15 lie below it.
constexpr qint32 SurfaceFloor = 7;
constexpr qint32 DeepestFloor = 15;

} // namespace velmo::worldmap
