// Cases of the server payloads that describe creatures or change one property of them, and
// of the ambient light and the two kinds of effect.
#include <cstdint>
#include <limits>
#include "ProtocolWire.h"
#include "ServerMessageSamples.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace GameserverCreatureCases {

// The value has 31 bits, so its varint takes five bytes: 81 80 80 80 04. It stands at namespace
// scope, which lets the fill functions use it without a capture.
constexpr std::uint32_t CreatureId = 0x40000001;

// The creature updates that carry nothing but the creature write the same bytes for the
// same data; the envelope's extension number alone tells them apart.
template <typename TUpdate>
TWireCase creatureUpdateCase(const char *label)
{
    // setCreatureIds hands back the creature it filled, so the health can be set in the same
    // expression, and creatureIdsWire supplies the matching bytes for the ids. A health of 0 that
    // was set explicitly must still appear, as 28 00 at the end of the nested creature.
    return wireCase<TUpdate>(label,
        [](auto &m) { setCreatureIds(m.mutable_creature(), CreatureId)->set_health_percent(0); },
        lengthField(1, creatureIdsWire(CreatureId) + varintField(5, 0)));
}

// The eight creatureUpdateCase entries expect identical bytes from eight different message types.
// The entries around them cover the fields that matter to a single type. Within a creature the
// expected bytes follow the field numbers, whatever the order of the setters.
const TWireCase WireCases[] = {
    wireCase<GameserverMessageCreatureData>("GameserverMessageCreatureData.full_description",
        [](auto &m) {
            auto *creature = setCreatureIds(m.mutable_creature(), CreatureId);
            // The named value travels as its number, 2, in field 3 of the creature.
            creature->set_creature_type(ECreatureType_Npc);
            creature->set_name("Rachel");
            creature->set_health_percent(100);
            // The outfit is a message of its own inside the creature: field 7 holds it, and the
            // outfit type is field 1 within it. Calling mutable_outfit is enough to make the
            // outfit present.
            creature->mutable_outfit()->set_outfit_type_id(136);
            creature->set_speed(220);
        },
        lengthField(1, creatureIdsWire(CreatureId) + varintField(3, 2) + lengthField(4, "Rachel")
                           + varintField(5, 100) + lengthField(7, varintField(1, 136)) + varintField(11, 220))),
    creatureUpdateCase<GameserverMessageCreatureData>("GameserverMessageCreatureData.same_data_as_updates"),
    creatureUpdateCase<GameserverMessageCreatureHealth>("GameserverMessageCreatureHealth.health_percent"),
    creatureUpdateCase<GameserverMessageCreatureLight>("GameserverMessageCreatureLight.same_data_as_updates"),
    creatureUpdateCase<GameserverMessageCreatureOutfit>("GameserverMessageCreatureOutfit.same_data_as_updates"),
    creatureUpdateCase<GameserverMessageCreatureSpeed>("GameserverMessageCreatureSpeed.same_data_as_updates"),
    creatureUpdateCase<GameserverMessageCreatureSkull>("GameserverMessageCreatureSkull.same_data_as_updates"),
    creatureUpdateCase<GameserverMessageCreatureParty>("GameserverMessageCreatureParty.same_data_as_updates"),
    creatureUpdateCase<GameserverMessageCreatureUnpass>("GameserverMessageCreatureUnpass.same_data_as_updates"),
    wireCase<GameserverMessageCreatureLight>("GameserverMessageCreatureLight.light",
        [](auto &m) {
            auto *creature = setCreatureIds(m.mutable_creature(), CreatureId);
            // Creature light lies inside the creature at fields 9 and 10, whereas the ambient
            // light case below has intensity and colour directly in the payload at fields 1 and 2.
            creature->set_light_intensity(7);
            creature->set_light_color(215);
        },
        lengthField(1, creatureIdsWire(CreatureId) + varintField(9, 7) + varintField(10, 215))),
    wireCase<GameserverMessageCreatureOutfit>("GameserverMessageCreatureOutfit.outfit_and_mount",
        [](auto &m) {
            auto *creature = setCreatureIds(m.mutable_creature(), CreatureId);
            // This outfit is given by an object type, which is field 7 of the outfit, itself field
            // 7 of the creature; the two equal numbers belong to different messages. The mount is
            // not part of the outfit but field 8 of the creature.
            creature->mutable_outfit()->set_object_type_id(3031);
            creature->set_mount_outfit_type(368);
        },
        lengthField(1, creatureIdsWire(CreatureId) + lengthField(7, varintField(7, 3031)) + varintField(8, 368))),
    wireCase<GameserverMessageCreatureSpeed>("GameserverMessageCreatureSpeed.speed_and_base_speed",
        [](auto &m) {
            // The speed belongs to the creature, at field 11, while the base speed is field 2 of
            // the payload and so follows the closed creature bytes. The next case sets the base
            // speed without a creature and expects no trace of field 1.
            setCreatureIds(m.mutable_creature(), CreatureId)->set_speed(440);
            m.set_base_speed(220);
        },
        lengthField(1, creatureIdsWire(CreatureId) + varintField(11, 440)) + varintField(2, 220)),
    wireCase<GameserverMessageCreatureSpeed>("GameserverMessageCreatureSpeed.base_speed_alone",
        [](auto &m) { m.set_base_speed(220); }, varintField(2, 220)),
    wireCase<GameserverMessageCreatureSkull>("GameserverMessageCreatureSkull.skull",
        [](auto &m) { setCreatureIds(m.mutable_creature(), CreatureId)->set_skull(ESkull_6); },
        lengthField(1, creatureIdsWire(CreatureId) + varintField(12, 6))),
    wireCase<GameserverMessageCreatureParty>("GameserverMessageCreatureParty.party_flag",
        [](auto &m) { setCreatureIds(m.mutable_creature(), CreatureId)->set_party_flag(EPartyFlag_11); },
        lengthField(1, creatureIdsWire(CreatureId) + varintField(13, 11))),
    wireCase<GameserverMessageCreatureUnpass>("GameserverMessageCreatureUnpass.unpassable_false",
        [](auto &m) { setCreatureIds(m.mutable_creature(), CreatureId)->set_unpassable(false); },
        lengthField(1, creatureIdsWire(CreatureId) + varintField(19, 0))),
    wireCase<GameserverMessageCreatureMarks>("GameserverMessageCreatureMarks.any_32_bit_values",
        [](auto &m) {
            m.set_creature_id(CreatureId);
            // The largest 32-bit value is written as ff ff ff ff 0f. A signed int32 field would
            // write the same bits as -1 in ten bytes, so the case pins the field as unsigned.
            m.set_mark_type(std::numeric_limits<std::uint32_t>::max());
            // Only the top bit is set here, the smallest value that a signed 32-bit field would
            // take for negative.
            m.set_mark_color(0x80000000u);
        },
        varintField(1, CreatureId) + varintField(2, 0xffffffffu) + varintField(3, 0x80000000u)),
    wireCase<GameserverMessageCreaturePvPHelpers>("GameserverMessageCreaturePvPHelpers.fields",
        [](auto &m) {
            m.set_creature_id(CreatureId);
            m.set_pvp_helpers(3);
        },
        varintField(1, CreatureId) + varintField(2, 3)),
    wireCase<GameserverMessageCreatureType>("GameserverMessageCreatureType.fields",
        [](auto &m) {
            m.set_creature_id(CreatureId);
            // 4 is a known type, and the reparse case below shows that 5 is not.
            m.set_creature_type(ECreatureType_4);
        },
        varintField(1, CreatureId) + varintField(2, 4)),
    wireCase<GameserverMessageAmbientLight>("GameserverMessageAmbientLight.fields",
        [](auto &m) {
            m.set_light_intensity(250);
            m.set_light_color(215);
        },
        varintField(1, 250) + varintField(2, 215)),
    wireCase<GameserverMessageGraphicalEffect>("GameserverMessageGraphicalEffect.effect_with_field",
        [](auto &m) {
            auto *effect = m.mutable_effect();
            effect->set_type_id(13);
            // The position is not a plain field of the effect but lives in an extension with
            // number 104, which MutableExtension creates on first use. Its tag is 104 * 8 + 2 =
            // 834, written in two bytes as c2 06, and it follows the type id because of its higher
            // number.
            setPosition(effect->MutableExtension(GraphicalEffectAppearanceInstance::graphical_effect)
                            ->mutable_position(),
                100, 200, 7);
        },
        lengthField(1, varintField(1, 13) + lengthField(104, lengthField(1, positionWire(100, 200, 7))))),
    wireCase<GameserverMessageMissileEffect>("GameserverMessageMissileEffect.effect_with_fields",
        [](auto &m) {
            auto *effect = m.mutable_effect();
            effect->set_type_id(4);
            auto *missile = effect->MutableExtension(MissileEffectAppearanceInstance::missile_effect);
            setPosition(missile->mutable_from_position(), 100, 200, 7);
            // The end point differs from the start in x and y, so swapping fields 1 and 2 would
            // change the expected bytes.
            setPosition(missile->mutable_to_position(), 103, 198, 7);
        },
        lengthField(1, varintField(1, 4)
                           + lengthField(105, lengthField(1, positionWire(100, 200, 7))
                                                  + lengthField(2, positionWire(103, 198, 7))))),
};

// Input and output are equal in these cases, since the unknown values already stand last or alone.
// The negative type is -1 as a ten-byte varint; it has to come back at full length, so the unknown
// value must be kept with all its 64 bits and not be cut down to 32.
const TReparseCase ReparseCases[] = {
    reparseCase<GameserverMessageCreatureType>("GameserverMessageCreatureType.type_out_of_range",
        varintField(1, CreatureId) + varintField(2, 5), varintField(1, CreatureId) + varintField(2, 5),
        [](const GameserverMessageCreatureType &m) {
            // 5 names no creature type, so the field counts as unset although its bytes are kept,
            // and the id read before it is unaffected.
            EXPECT_FALSE(m.has_creature_type());
            EXPECT_EQ(m.creature_id(), CreatureId);
        }),
    reparseCase<GameserverMessageCreatureType>("GameserverMessageCreatureType.negative_type",
        varintField(2, std::numeric_limits<std::uint64_t>::max()),
        varintField(2, std::numeric_limits<std::uint64_t>::max()),
        [](const GameserverMessageCreatureType &m) { EXPECT_FALSE(m.has_creature_type()); }),
    reparseCase<GameserverMessageGraphicalEffect>("GameserverMessageGraphicalEffect.effect_extension_found",
        lengthField(1, lengthField(104, lengthField(1, varintField(3, 7)))),
        lengthField(1, lengthField(104, lengthField(1, varintField(3, 7)))),
        [](const GameserverMessageGraphicalEffect &m) {
            // The bytes alone would not prove that the extension was recognised, because an
            // unknown field 104 would be written back just the same. Reading z through
            // GetExtension does: the 7 is found by way of effect, extension 104, position and
            // field 3.
            EXPECT_EQ(m.effect().GetExtension(GraphicalEffectAppearanceInstance::graphical_effect).position().z(),
                7u);
        }),
};

// GoogleTest calls ValuesIn when it registers the parameterised tests during its initialisation,
// by which time the global case tables have been built.
INSTANTIATE_TEST_SUITE_P(GameserverCreatures, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverCreatures, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameserverCreatureCases

} // namespace velmo::velmoprotobuf::test
