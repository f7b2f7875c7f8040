/*
 * Checks the readers for records that occur inside many messages: objects, outfits and object
 * identifiers. A case supplies bytes, the size the record should take and its expected text;
 * expectRecord loads the bytes, runs the reader it is given and compares position and text. How
 * long an object is depends on its type, which the translator looks up in the fake appearances, so
 * the type numbers in the cases and in recordSpecialAppearances must agree.
 */
#include <functional>
#include <gtest/gtest.h>
#include "ProtobufText.h"
#include "ProtocolTestSupport.h"
#include "protocol/TProtobufServerMessageTranslator.h"

namespace velmo::protocol::test {
namespace proto = velmo::protobuf::protocol;
namespace {

/// Bytes of one shared record, how many of them it takes and what it reads to.
struct TRecordCase
{
    const char *m_Label;
    QByteArray m_Bytes;
    // Bytes the reader must consume, without the trailing byte that expectRecord appends.
    int m_Size;
    std::string m_Text;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TRecordCase. Failures then show the label instead of a dump of the bytes.
void PrintTo(const TRecordCase &recordCase, std::ostream *stream)
{
    *stream << recordCase.m_Label;
}

// 5000 stackable, 2874 liquid, 1000 animated; 4000 stackable and liquid, 3031 stackable and
// animated, 6000 liquid and animated.
std::shared_ptr<TFakeSpecialAppearances> recordSpecialAppearances()
{
    // The sets are passed in the order stackable, liquid, animated. A type in none of them, such
    // as 100, is a plain object.
    return std::make_shared<TFakeSpecialAppearances>(std::set<quint16>{3031, 4000, 5000},
                                                     std::set<quint16>{2874, 4000, 6000},
                                                     std::set<quint16>{1000, 3031, 6000});
}

class TRecordTest : public ::testing::TestWithParam<TRecordCase>
{
protected:
    // TRecord cannot be deduced from a lambda passed as std::function, so callers have to name it.
    template <typename TRecord>
    void expectRecord(const std::function<void(TProtobufServerMessageTranslator &, TRecord &)> &read)
    {
        const TRecordCase &record = GetParam();
        // A trailing byte that no record may take.
        m_Harness.setBytes(TWire{}.bytes(record.m_Bytes).u8(0xEE));
        TRecord value;
        read(m_Harness.translator(), value);
        // Reading one byte too many would succeed thanks to the trailing 0xEE and be caught here
        // instead of as a read error.
        EXPECT_EQ(m_Harness.position(), record.m_Size);
        // The type name tells canonicalText which message the expected text describes.
        EXPECT_EQ(messageText(value), canonicalText(value.GetTypeName(), record.m_Text));
    }

    TTranslatorHarness m_Harness{recordSpecialAppearances()};
};

// Each record has its own suite because an instantiation feeds its cases to every test of the
// suite it names.
class TObjectRecordTest : public TRecordTest
{
};

// An object is a two-byte type and an extra byte, where 255 means none and 0 is a real value. Then
// follows a count if stackable, or else a liquid type if liquid, and last a phase if animated.
// Type 3031 with 255, 100, 1 thus takes 5 bytes: count 100, phase 1. Type 4000 is stackable and
// liquid but takes only 4, since the count wins.
TEST_P(TObjectRecordTest, objectShouldTakeTheBytesOfItsType)
{
    expectRecord<proto::AppearanceInstance>(
        [](TProtobufServerMessageTranslator &translator, proto::AppearanceInstance &object) {
            // Types 97, 98 and 99 are followed by a creature instead of the extra byte: a new one
            // with the id it replaces and its name, a known one with its id and changed state, or
            // just a turn.
            translator.readObject(object);
        });
}

// In the new creature, 2 + 4 + 4 + 1 bytes lead up to the name, which takes 2 for its length and 3
// for "Rat"; the rest brings it to 41. The byte 2 before the name leaves no trace in the expected
// text: creature_type is 1, from the byte after the guild flag. A replaced id of 0 stays unset,
// while other zeros are written out. The known creature has no guild flag and reports its own id
// as the previous one.
INSTANTIATE_TEST_SUITE_P(
    Objects, TObjectRecordTest,
    ::testing::Values(
        TRecordCase{"plain, no extra byte", TWire{}.u16(100).u8(255), 3, "type_id: 100"},
        TRecordCase{"plain with extra byte 0", TWire{}.u16(100).u8(0), 3, "type_id: 100 extra_byte: 0"},
        TRecordCase{"stackable", TWire{}.u16(5000).u8(255).u8(25), 4,
                    "type_id: 5000 [CumulativeObject.cumulative_object] { count: 25 }"},
        TRecordCase{"liquid", TWire{}.u16(2874).u8(255).u8(7), 4,
                    "type_id: 2874 [LiquidObject.liquid_object] { liquid_type: 7 }"},
        TRecordCase{"animated", TWire{}.u16(1000).u8(9).u8(3), 4,
                    "type_id: 1000 extra_byte: 9 [AnimatedObject.animated_object] { animation_phase: 3 }"},
        TRecordCase{"stackable and liquid reads only the count", TWire{}.u16(4000).u8(255).u8(2), 4,
                    "type_id: 4000 [CumulativeObject.cumulative_object] { count: 2 }"},
        TRecordCase{"stackable and animated", TWire{}.u16(3031).u8(255).u8(100).u8(1), 5,
                    "type_id: 3031 [CumulativeObject.cumulative_object] { count: 100 } "
                    "[AnimatedObject.animated_object] { animation_phase: 1 }"},
        TRecordCase{"liquid and animated", TWire{}.u16(6000).u8(255).u8(4).u8(0), 5,
                    "type_id: 6000 [LiquidObject.liquid_object] { liquid_type: 4 } "
                    "[AnimatedObject.animated_object] { animation_phase: 0 }"},
        TRecordCase{"new creature",
                    TWire{}.u16(97).u32(0x10000004).u32(0x10000005).u8(2).str("Rat").u8(100).u8(2)
                        .u16(128).u8(78).u8(0).u8(58).u8(76).u8(1)
                        .u16(368).u8(6).u8(215).u16(220).u8(4).u8(3).u8(2).u8(1).u8(5).u8(9).u8(1).u16(2).u8(0),
                    41,
                    "type_id: 97 [CreatureData.creature_data] { previous_creature_id: 268435460 "
                    "creature_id: 268435461 creature_type: ECreatureType_1 name: \"Rat\" health_percent: 100 "
                    "direction: EDirection_2 outfit { outfit_type_id: 128 head: 78 legs: 58 detail: 76 addons: 1 } "
                    "mount_outfit_type: 368 light_intensity: 6 light_color: 215 speed: 220 skull: ESkull_4 "
                    "party_flag: EPartyFlag_3 guild_flag: EGuildFlag_2 speech_category: ESpeechCategory_5 "
                    "mark_color: 9 pvp_helpers: 2 unpassable: false inspection_state: 1 }"},
        TRecordCase{"new creature replacing none",
                    TWire{}.u16(97).u32(0).u32(7).u8(0).str("").u8(0).u8(0).u16(0).u16(0)
                        .u16(0).u8(0).u8(0).u16(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u8(0).u16(0).u8(1),
                    35,
                    "type_id: 97 [CreatureData.creature_data] { creature_id: 7 creature_type: ECreatureType_Player "
                    "name: \"\" health_percent: 0 direction: EDirection_0 outfit { outfit_type_id: 0 } "
                    "mount_outfit_type: 0 light_intensity: 0 light_color: 0 speed: 0 skull: ESkull_None "
                    "party_flag: EPartyFlag_None guild_flag: EGuildFlag_None speech_category: ESpeechCategory_None "
                    "mark_color: 0 pvp_helpers: 0 unpassable: true inspection_state: 0 }"},
        TRecordCase{"known creature",
                    TWire{}.u16(98).u32(7).u8(50).u8(1).u16(0).u16(3031)
                        .u16(0).u8(0).u8(0).u16(110).u8(0).u8(0).u8(3).u8(0).u8(0).u8(0).u16(0).u8(1),
                    27,
                    "type_id: 98 [CreatureData.creature_data] { previous_creature_id: 7 creature_id: 7 "
                    "creature_type: ECreatureType_3 health_percent: 50 direction: EDirection_1 "
                    "outfit { object_type_id: 3031 } mount_outfit_type: 0 light_intensity: 0 light_color: 0 "
                    "speed: 110 skull: ESkull_None party_flag: EPartyFlag_None speech_category: ESpeechCategory_None "
                    "mark_color: 0 pvp_helpers: 0 unpassable: true inspection_state: 0 }"},
        TRecordCase{"turning creature", TWire{}.u16(99).u32(7).u8(3).u8(0), 8,
                    "type_id: 99 [CreatureData.creature_data] { previous_creature_id: 7 creature_id: 7 "
                    "direction: EDirection_3 unpassable: false }"}));

class TOutfitRecordTest : public TRecordTest
{
};

// An outfit is a two-byte type followed by five part bytes, or, if the type is 0, by a two-byte
// object type. The zero parts are read but left unset.
TEST_P(TOutfitRecordTest, outfitShouldSetOnlyItsNonZeroParts)
{
    expectRecord<proto::Outfit>(
        [](TProtobufServerMessageTranslator &translator, proto::Outfit &outfit) { translator.readOutfit(outfit); });
}

// Type 128 with 78, 0, 58, 0, 3 takes 2 + 5 = 7 bytes and sets head, legs and addons only. Type 0
// with object 1200 takes 4. If both are 0, outfit_type_id is set to 0, so the outfit is never left
// without a type.
INSTANTIATE_TEST_SUITE_P(
    Outfits, TOutfitRecordTest,
    ::testing::Values(TRecordCase{"nothing", TWire{0, 0, 0, 0}, 4, "outfit_type_id: 0"},
                      TRecordCase{"an object", TWire{}.u16(0).u16(1200), 4, "object_type_id: 1200"},
                      TRecordCase{"colours and addons", TWire{}.u16(128).u8(78).u8(0).u8(58).u8(0).u8(3), 7,
                                  "outfit_type_id: 128 head: 78 legs: 58 addons: 3"},
                      TRecordCase{"an outfit without colours still takes all five bytes",
                                  TWire{}.u16(129).u8(0).u8(0).u8(0).u8(0).u8(0), 7, "outfit_type_id: 129"}));

class TObjectIdentifierRecordTest : public TRecordTest
{
};

// Unlike an outfit's parts, a zero is set here as well.
TEST_P(TObjectIdentifierRecordTest, identifierShouldSetBothParts)
{
    expectRecord<proto::ObjectIdentifier>(
        [](TProtobufServerMessageTranslator &translator, proto::ObjectIdentifier &identifier) {
            translator.readObjectIdentifier(identifier);
        });
}

// The length is fixed at 3 bytes whatever the type: 3031 is both stackable and animated in the
// fake appearances, yet no phase follows its data byte.
INSTANTIATE_TEST_SUITE_P(Identifiers, TObjectIdentifierRecordTest,
                         ::testing::Values(TRecordCase{"zero", TWire{0, 0, 0}, 3, "type_id: 0 data: 0"},
                                           TRecordCase{"stackable", TWire{}.u16(3031).u8(12), 3,
                                                       "type_id: 3031 data: 12"}));

} // namespace
} // namespace velmo::protocol::test
