/*
 * Supplies test vectors for map messages: whole areas, single fields, objects on a field, creature
 * moves and ambient light. Area wires consist of skip markers whose high byte is 0xFF and whose
 * low byte is the skip count. A marker covers its own field as well, so the counts plus one must
 * add up to the area's size. The expected positions show where each marker falls, with y running
 * fastest, then x, then the floor.
 */
#include "ProtocolTestSupport.h"
#include "ServerMessageVectors.h"

namespace velmo::protocol::test {
namespace {

// Extra data as it stands inside a fields block, which the vector itself opens and closes.
const std::string FieldAt100200 = "[MapFieldExtraData.extra_data] { position { x: 100 y: 200 z: 7 } }";
// The same coordinate at message level. Field data expects it twice, once in the field and once
// here.
const std::string Position100200 = "position { x: 100 y: 200 z: 7 }";

// Expected text of a field that carries nothing but a skip. The coordinate is that of the marker's
// own field, the first one it covers.
std::string skippingField(int skip, int x, int y, int z)
{
    // A skip of 0 is not printed by the field data vectors, which end in 0xFF00, so this text
    // suits markers with a nonzero count.
    return "fields { skip_count: " + std::to_string(skip) + " [MapFieldExtraData.extra_data] { position { x: "
           + std::to_string(x) + " y: " + std::to_string(y) + " z: " + std::to_string(z) + " } } }";
}

} // namespace

// The area messages here start from the translator's initial centre (10, 8, 7), or set their
// own; every area is covered by fields that skip the rest.
std::vector<TServerMessageVector> mapMessageVectors()
{
    // A floor has 18 x 14 = 252 fields. The full map sends floors 13 to 15, 756 fields, as 256 +
    // 256 + 244. Floor 13 starts at (94, 96), two further in x and y than floor 15's (92, 94);
    // field 256 is the fifth of floor 14, at (93, 99). A column covers 14 x 8 floors = 112 and a
    // row 18 x 8 = 144, hence skips 111 and 143. An x of 0xFFFF means that a creature id follows
    // instead of a position.
    return {
        {"full map on the deepest floor", TWire{100}.coord(100, 100, 15).u16(0xFFFF).u16(0xFFFF).u16(0xFFF3),
         "map_area { " + skippingField(255, 94, 96, 13) + " " + skippingField(255, 93, 99, 14) + " "
             + skippingField(243, 92, 102, 15) + " } position { x: 100 y: 100 z: 15 }"},
        {"right column", TWire{102}.u16(0xFF6F), "map_area { " + skippingField(111, 20, 2, 7) + " }"},
        {"bottom row", TWire{103}.u16(0xFF8F), "map_area { " + skippingField(143, 2, 16, 7) + " }"},
        {"left column", TWire{104}.u16(0xFF6F), "map_area { " + skippingField(111, 1, 2, 7) + " }"},
        {"top floor above the surface brings nothing", TWire{190}, "map_area { }"},
        {"bottom floor under the surface brings three floors", TWire{191}.u16(0xFFF3).u16(0xFFFF).u16(0xFFFF),
         "map_area { " + skippingField(243, 1, 1, 8) + " " + skippingField(255, 18, 7, 8) + " "
             + skippingField(255, 17, 10, 9) + " }"},
        {"field data with ground and a stackable animated object",
         TWire{105}.coord(100, 200, 7).u16(0).u16(102).u8(255).u16(3031).u8(5).u8(10).u8(2).u16(0xFF00),
         "map_area { fields { objects { type_id: 102 } objects { type_id: 3031 extra_byte: 5 "
         "[CumulativeObject.cumulative_object] { count: 10 } [AnimatedObject.animated_object] { animation_phase: 2 } } "
             + FieldAt100200 + " } } " + Position100200},
        {"field data with only an environmental effect", TWire{105}.coord(100, 200, 7).u16(7).u16(0xFF00),
         "map_area { fields { environmental_effect_id: 7 " + FieldAt100200 + " } } " + Position100200},
        {"top row from the initial centre, every field skipped", TWire{101}.u16(0xFF8F),
         "map_area { fields { skip_count: 143 [MapFieldExtraData.extra_data] { position { x: 2 y: 1 z: 7 } } } }"},
        {"create on map with a liquid", TWire{106}.coord(100, 200, 7).u8(1).u16(2874).u8(255).u8(5),
         Position100200 + " stack_position: 1 object { type_id: 2874 [LiquidObject.liquid_object] { liquid_type: 5 } }"},
        {"change on map of a stackable liquid reads only the count",
         TWire{107}.coord(100, 200, 7).u8(2).u16(4000).u8(1).u8(3),
         Position100200
             + " stack_position: 2 object { type_id: 4000 extra_byte: 1 [CumulativeObject.cumulative_object] { count: 3 } }"},
        {"change on map of a creature by its id", TWire{107}.u16(0xFFFF).u32(77).u16(99).u32(77).u8(3).u8(1),
         "object { type_id: 99 [CreatureData.creature_data] { previous_creature_id: 77 creature_id: 77 "
         "direction: EDirection_3 unpassable: true } }"},
        {"delete on map by position", TWire{108}.coord(100, 200, 7).u8(3),
         "object_position { " + Position100200 + " stack_position: 3 }"},
        {"delete on map by creature id", TWire{108}.u16(0xFFFF).u32(77), "creature_id: 77"},
        {"move creature from a position", TWire{109}.coord(100, 200, 7).u8(1).coord(101, 200, 7),
         "from_position { x: 100 y: 200 z: 7 } from_stack_position: 1 to_position { x: 101 y: 200 z: 7 }"},
        {"move creature by id", TWire{109}.u16(0xFFFF).u32(77).coord(100, 201, 7),
         "creature_id: 77 to_position { x: 100 y: 201 z: 7 }"},
        {"ambient light", TWire{130, 250, 215}, "light_intensity: 250 light_color: 215"},
    };
}

} // namespace velmo::protocol::test
