#include "TWorldMapSubfieldExtent.h"
#include "worldmap/WorldMapConstants.h"

namespace velmo::worldmap {
namespace {

qint32 toSubfields(double fields)
{
    // The conversion to an integer truncates toward zero, which is what a negative offset needs.
    return static_cast<qint32>(fields * SubfieldsPerField);
}

} // namespace

TWorldMapSubfieldExtent::TWorldMapSubfieldExtent(double xFields, double yFields, double zFields)
    : TExtent(toSubfields(xFields), toSubfields(yFields), toSubfields(zFields))
{
}

} // namespace velmo::worldmap
