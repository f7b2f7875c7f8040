// Cases of the server payloads that fill and change the map: areas, single fields, objects
// placed, changed and removed, and creature moves.
#include <cstdint>
#include "ProtocolWire.h"
#include "ServerMessageSamples.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace GameserverMapCases {

// 0x10000001 is one more than 2^28, so it no longer fits the 28 bits that four varint bytes carry.
// On the wire it takes five bytes: 81 80 80 80 01.
constexpr std::uint32_t CreatureId = 0x10000001;

// Each case pairs a setter with the exact bytes the filled message must give. The expected bytes
// are joined in ascending field number, whatever order the setter used, because protobuf writes
// known fields in that order.
const TWireCase WireCases[] = {
    wireCase<GameserverMessageFullMap>("GameserverMessageFullMap.area_and_centre",
        [](auto &m) {
            // The position is filled first but is field 2 here, so the area, field 1, still comes
            // first in the expected bytes. In GameserverMessageCreateOnMap the position is field
            // 1, so the numbers cannot be carried over from one payload to another.
            setPosition(m.mutable_position(), 32000, 31000, 7);
            setSingleFieldArea(m.mutable_map_area());
        },
        lengthField(1, singleFieldAreaWire()) + lengthField(2, positionWire(32000, 31000, 7))),
    // The four edge messages share one layout; only the envelope's extension number tells
    // them apart (see the two envelope cases below).
    wireCase<GameserverMessageTopRow>("GameserverMessageTopRow.map_area",
        [](auto &m) { setSingleFieldArea(m.mutable_map_area()); }, lengthField(1, singleFieldAreaWire())),
    wireCase<GameserverMessageRightColumn>("GameserverMessageRightColumn.map_area",
        [](auto &m) { setSingleFieldArea(m.mutable_map_area()); }, lengthField(1, singleFieldAreaWire())),
    wireCase<GameserverMessageBottomRow>("GameserverMessageBottomRow.map_area",
        [](auto &m) { setSingleFieldArea(m.mutable_map_area()); }, lengthField(1, singleFieldAreaWire())),
    wireCase<GameserverMessageLeftColumn>("GameserverMessageLeftColumn.map_area",
        [](auto &m) { setSingleFieldArea(m.mutable_map_area()); }, lengthField(1, singleFieldAreaWire())),
    wireCase<GameserverMessage>("GameserverMessage.top_row",
        [](auto &m) {
            // The type and the extension are set separately, and neither call sets the other.
            // TopRow has code 101 and its payload extension number 101, so 101 appears twice: as
            // the value of field 1 and as the number of the field around the area.
            m.set_type(EGameserverMessageType_TopRow);
            setSingleFieldArea(m.MutableExtension(GameserverMessageTopRow::payload)->mutable_map_area());
        },
        varintField(1, 101) + lengthField(101, lengthField(1, singleFieldAreaWire()))),
    wireCase<GameserverMessage>("GameserverMessage.left_column",
        [](auto &m) {
            // This repeats the envelope check at the other end of the edge range, with 104 both as
            // type code and as extension number.
            m.set_type(EGameserverMessageType_LeftColumn);
            setSingleFieldArea(m.MutableExtension(GameserverMessageLeftColumn::payload)->mutable_map_area());
        },
        varintField(1, 104) + lengthField(104, lengthField(1, singleFieldAreaWire()))),
    wireCase<GameserverMessageFieldData>("GameserverMessageFieldData.area_and_position",
        [](auto &m) {
            setSingleFieldArea(m.mutable_map_area());
            setPosition(m.mutable_position(), 100, 200, 7);
        },
        lengthField(1, singleFieldAreaWire()) + lengthField(2, positionWire(100, 200, 7))),
    wireCase<GameserverMessageCreateOnMap>("GameserverMessageCreateOnMap.creature",
        [](auto &m) {
            setPosition(m.mutable_position(), 100, 200, 7);
            m.set_stack_position(1);
            auto *object = m.mutable_object();
            object->set_type_id(98);
            // The creature data is an extension of the object, not of the map message. Its field
            // 100 therefore sits inside field 3, after the object's own type id.
            setCreatureIds(object->MutableExtension(CreatureData::creature_data), CreatureId);
        },
        lengthField(1, positionWire(100, 200, 7)) + varintField(2, 1)
            + lengthField(3, varintField(1, 98) + lengthField(100, creatureIdsWire(CreatureId)))),
    wireCase<GameserverMessageCreateOnMap>("GameserverMessageCreateOnMap.stack_position_zero",
        [](auto &m) {
            // The field has explicit presence: a stack position set to 0 is still written as field
            // 2 with value 0. The position is left unset and adds no bytes.
            m.set_stack_position(0);
            m.mutable_object()->set_type_id(3031);
        },
        varintField(2, 0) + lengthField(3, varintField(1, 3031))),
    wireCase<GameserverMessageChangeOnMap>("GameserverMessageChangeOnMap.object_at_place",
        [](auto &m) {
            setPosition(m.mutable_position(), 100, 200, 7);
            m.set_stack_position(2);
            m.mutable_object()->set_type_id(2853);
        },
        lengthField(1, positionWire(100, 200, 7)) + varintField(2, 2) + lengthField(3, varintField(1, 2853))),
    wireCase<GameserverMessageChangeOnMap>("GameserverMessageChangeOnMap.creature_by_id",
        [](auto &m) {
            // No position or stack position is set, so fields 1 and 2 are absent and the creature
            // id inside the object is all that tells which creature is meant.
            auto *object = m.mutable_object();
            object->set_type_id(99);
            // The direction is set through the pointer that setCreatureIds() returns, so it lands
            // in the same creature data as the ids, as field 6 behind them.
            setCreatureIds(object->MutableExtension(CreatureData::creature_data), CreatureId)
                ->set_direction(EDirection_2);
        },
        lengthField(3, varintField(1, 99) + lengthField(100, creatureIdsWire(CreatureId) + varintField(6, 2)))),
    wireCase<GameserverMessageDeleteOnMap>("GameserverMessageDeleteOnMap.object_position",
        [](auto &m) {
            // Place and stack position are wrapped in a message of their own, so the position is
            // nested two levels deep: field 1 of the target, which is field 1 of the payload.
            auto *target = m.mutable_object_position();
            setPosition(target->mutable_position(), 100, 200, 7);
            target->set_stack_position(3);
        },
        lengthField(1, lengthField(1, positionWire(100, 200, 7)) + varintField(2, 3))),
    wireCase<GameserverMessageDeleteOnMap>("GameserverMessageDeleteOnMap.creature_id_zero",
        [](auto &m) { m.set_creature_id(0); }, varintField(2, 0)),
    // Setting the other member drops the first one: at most one of the two is ever written.
    wireCase<GameserverMessageDeleteOnMap>("GameserverMessageDeleteOnMap.later_setter_wins",
        [](auto &m) {
            m.set_creature_id(CreatureId);
            // Calling mutable_object_position() is enough to switch the oneof. The position inside
            // it stays unset, so the target holds only its stack position, field 2 with value 1.
            m.mutable_object_position()->set_stack_position(1);
        },
        lengthField(1, varintField(2, 1))),
    wireCase<GameserverMessageMoveCreature>("GameserverMessageMoveCreature.by_place",
        [](auto &m) {
            // A move by place fills fields 1, 2 and 4 and leaves out the creature id, field 3. The
            // by_id case does the reverse and leaves out fields 1 and 2.
            setPosition(m.mutable_from_position(), 100, 200, 7);
            m.set_from_stack_position(1);
            setPosition(m.mutable_to_position(), 101, 200, 7);
        },
        lengthField(1, positionWire(100, 200, 7)) + varintField(2, 1) + lengthField(4, positionWire(101, 200, 7))),
    wireCase<GameserverMessageMoveCreature>("GameserverMessageMoveCreature.by_id",
        [](auto &m) {
            setPosition(m.mutable_to_position(), 100, 199, 6);
            m.set_creature_id(CreatureId);
        },
        varintField(3, CreatureId) + lengthField(4, positionWire(100, 199, 6))),
};

// A reparse case gives the bytes to read, the bytes expected when the message is written again,
// and checks on the parsed message. The two byte strings differ where parsing drops or reorders
// something.
const TReparseCase ReparseCases[] = {
    reparseCase<GameserverMessageDeleteOnMap>("GameserverMessageDeleteOnMap.creature_id_read_last_wins",
        lengthField(1, varintField(2, 3)) + varintField(2, CreatureId), varintField(2, CreatureId),
        [](const GameserverMessageDeleteOnMap &m) {
            // Both members arrive in the input, and the later one replaces the earlier. The object
            // position is gone for good, so the rewritten bytes hold the creature id alone.
            EXPECT_EQ(m.target_case(), GameserverMessageDeleteOnMap::kCreatureId);
            EXPECT_FALSE(m.has_object_position());
            EXPECT_EQ(m.creature_id(), CreatureId);
        }),
    reparseCase<GameserverMessageDeleteOnMap>("GameserverMessageDeleteOnMap.object_position_read_last_wins",
        varintField(2, CreatureId) + lengthField(1, varintField(2, 3)), lengthField(1, varintField(2, 3)),
        [](const GameserverMessageDeleteOnMap &m) {
            EXPECT_EQ(m.target_case(), GameserverMessageDeleteOnMap::kObjectPosition);
            // Reading a oneof member that is not active gives its default, here 0. The value alone
            // cannot tell this from a real id of 0, so target_case() is checked first.
            EXPECT_EQ(m.creature_id(), 0u);
            EXPECT_EQ(m.object_position().stack_position(), 3u);
        }),
    reparseCase<GameserverMessageDeleteOnMap>("GameserverMessageDeleteOnMap.no_target",
        "", "", [](const GameserverMessageDeleteOnMap &m) {
            EXPECT_EQ(m.target_case(), GameserverMessageDeleteOnMap::TARGET_NOT_SET);
        }),
    reparseCase<GameserverMessageFullMap>("GameserverMessageFullMap.unset_parts_read_as_defaults",
        "", "", [](const GameserverMessageFullMap &m) {
            // The addresses are compared, not the contents: the getter of an unset submessage
            // returns a reference to the shared default instance and does not create a submessage.
            EXPECT_EQ(&m.map_area(), &MapArea::default_instance());
            EXPECT_EQ(&m.position(), &Coordinate::default_instance());
        }),
    reparseCase<GameserverMessageMoveCreature>("GameserverMessageMoveCreature.wrong_wire_type_kept_aside",
        lengthField(3, "xy") + lengthField(4, positionWire(1, 2, 3)),
        lengthField(4, positionWire(1, 2, 3)) + lengthField(3, "xy"),
        [](const GameserverMessageMoveCreature &m) {
            // Field 3 is a varint field but arrives length-delimited, so the parser keeps it as an
            // unknown field and the id stays unset. Unknown fields are written after the known
            // ones, which is why field 3 follows field 4 in the expected bytes.
            EXPECT_FALSE(m.has_creature_id());
            EXPECT_EQ(m.to_position().z(), 3u);
        }),
};

// Other case tables instantiate the same fixtures, so the prefix GameserverMap has to differ from
// theirs within each fixture. Google Test also needs the names from the last argument to be unique
// within one instantiation.
INSTANTIATE_TEST_SUITE_P(GameserverMap, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverMap, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameserverMapCases

} // namespace velmo::velmoprotobuf::test
