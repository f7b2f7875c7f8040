/*
 * Compares two sets of map area functions, those of the protocol and those of the world map, for
 * the centre (1000, 2000) on floors 0 to 15. Each pair must give the same number of fields and the
 * same coordinate for each index. An index therefore has to mean the same field on both sides, not
 * merely lie in the same box.
 */
#include <gtest/gtest.h>
#include "protocol/TMapAreaVolume.h"
#include "worldmap/TWorldMapCuboid.h"
#include "worldmap/WorldMapAreas.h"

namespace velmo::protocol::test {
namespace {

using TProtocolArea = TMapAreaVolume (*)(const shared::TCoordinate &);
using TWorldMapArea = worldmap::TWorldMapCuboid (*)(const worldmap::TWorldMapCoordinate &);

struct TAreaPair
{
    const char *m_Label;
    TProtocolArea m_Protocol;
    TWorldMapArea m_WorldMap;
};

quint32 fieldCount(const worldmap::TWorldMapCuboid &cuboid)
{
    const auto extent = cuboid.getExtent();
    // Tested per axis because an empty area may have a negative extent: two negative factors would
    // give a positive product, and one would turn into a huge count in the unsigned cast.
    if (extent.getX() <= 0 || extent.getY() <= 0 || extent.getZ() <= 0) {
        return 0;
    }
    return static_cast<quint32>(extent.getX() * extent.getY() * extent.getZ());
}

// The translator keeps its own copy of the map's message areas (the world map reads protocol
// messages, so the protocol cannot build on it); both must name the same fields in the same
// order for every floor.
TEST(TMapAreaAgreementTest, translatorAreasShouldMatchTheWorldMapsOnEveryFloor)
{
    const TAreaPair pairs[] = {
        {"full map", &TMapAreaVolume::visibleArea, &worldmap::fullMapMessageVolume},
        {"top row", &TMapAreaVolume::topRow, &worldmap::topRowMessageVolume},
        {"bottom row", &TMapAreaVolume::bottomRow, &worldmap::bottomRowMessageVolume},
        {"left column", &TMapAreaVolume::leftColumn, &worldmap::leftColumnMessageVolume},
        {"right column", &TMapAreaVolume::rightColumn, &worldmap::rightColumnMessageVolume},
        {"top floor", &TMapAreaVolume::topFloor, &worldmap::topFloorMessageVolume},
        {"bottom floor", &TMapAreaVolume::bottomFloor, &worldmap::bottomFloorMessageVolume},
    };
    for (const TAreaPair &pair : pairs) {
        for (int z = 0; z <= 15; ++z) {
            SCOPED_TRACE(std::string(pair.m_Label) + " at floor " + std::to_string(z));
            const TMapAreaVolume area = pair.m_Protocol(shared::TCoordinate(1000, 2000, z));
            const worldmap::TWorldMapCuboid cuboid = pair.m_WorldMap(worldmap::TWorldMapCoordinate(1000, 2000, z));
            // Must hold before the loop, which uses the protocol's count to index the cuboid as
            // well.
            ASSERT_EQ(area.getFieldCount(), fieldCount(cuboid));
            for (quint32 index = 0; index < area.getFieldCount(); ++index) {
                // Below floor 7 the fields are listed from the top floor down, on the others from
                // the bottom floor up, so the centre's floor selects the cuboid's order.
                const shared::TCoordinate expected = z > 7 ? cuboid.fieldCoordinateFromIndexTopFloorFirst(index)
                                                           : cuboid.fieldCoordinateFromIndexBottomFloorFirst(index);
                ASSERT_EQ(area.fieldCoordinate(index), expected) << "field " << index;
            }
        }
    }
}

} // namespace
} // namespace velmo::protocol::test
