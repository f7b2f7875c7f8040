#pragma once
#include <cstdint>
#include <string>
#include "velmoprotobuf/messages-common.pb.h"

/// Sample values that many server payload cases carry, each with its hand-written wire form.
namespace velmo::velmoprotobuf::test {

void setPosition(protobuf::protocol::Coordinate *coordinate, std::uint32_t x, std::uint32_t y, std::uint32_t z);
std::string positionWire(std::uint64_t x, std::uint64_t y, std::uint64_t z);

/// A one-field area at (100, 200, 7) whose field holds the ground object 102.
void setSingleFieldArea(protobuf::protocol::MapArea *area);
std::string singleFieldAreaWire();

/// A creature known by its id: both ids set to creatureId, as creature updates name it.
protobuf::protocol::CreatureData *setCreatureIds(protobuf::protocol::CreatureData *creature,
                                                 std::uint32_t creatureId);
std::string creatureIdsWire(std::uint64_t creatureId);

} // namespace velmo::velmoprotobuf::test
