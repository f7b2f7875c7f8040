/*
 * Fills common sub-messages through the generated setters and, separately, spells out the bytes
 * they should serialise to. A setter and its wire function repeat the same values and field
 * numbers by hand, so a change to one needs the same change in the other.
 */
#include "ServerMessageSamples.h"
#include "ProtocolWire.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

void setPosition(Coordinate *coordinate, std::uint32_t x, std::uint32_t y, std::uint32_t z)
{
    coordinate->set_x(x);
    coordinate->set_y(y);
    coordinate->set_z(z);
}

std::string positionWire(std::uint64_t x, std::uint64_t y, std::uint64_t z)
{
    return varintField(1, x) + varintField(2, y) + varintField(3, z);
}

void setSingleFieldArea(MapArea *area)
{
    setPosition(area->mutable_position(), 100, 200, 7);
    area->mutable_extent()->set_size_x(1);
    area->mutable_extent()->set_size_y(1);
    area->mutable_extent()->set_size_z(1);
    // The single field added here matches the extent of 1 x 1 x 1.
    area->add_fields()->add_objects()->set_type_id(102);
}

std::string singleFieldAreaWire()
{
    // Read from the inside out: type id 102 is field 1 of an object, the object is field 2 of a
    // map field, and that is field 3 of the area.
    return lengthField(1, positionWire(100, 200, 7)) + lengthField(2, varintField(1, 1) + varintField(2, 1) + varintField(3, 1))
           + lengthField(3, lengthField(2, varintField(1, 102)));
}

CreatureData *setCreatureIds(CreatureData *creature, std::uint32_t creatureId)
{
    creature->set_previous_creature_id(creatureId);
    creature->set_creature_id(creatureId);
    return creature;
}

std::string creatureIdsWire(std::uint64_t creatureId)
{
    return varintField(1, creatureId) + varintField(2, creatureId);
}

} // namespace velmo::velmoprotobuf::test
