// Cases of the server-messages schema: its enumerations, its payload registry and the
// wire form of its login and session payloads.
#include <cstdint>
#include <limits>
#include "ProtocolWire.h"
#include "TEnumValuesTest.h"
#include "TEnvelopeTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

// Add each new payload here, in ascending extension number.
std::vector<TPayloadCase<GameserverMessage>> registeredPayloads(const GameserverMessage &)
{
    // Each pair gives the type code first and the extension number second. They are mostly equal,
    // but not in every entry: GameserverMessageBuddyGroupData has code 212 and travels in
    // extension 213, and GameserverMessageUnknown carries code 135 in extension 300.
    // GameserverMessageExtraData is listed with code 15, which GameserverMessageWorldEntered uses
    // too, so a code can occur twice while the extension numbers stay distinct. The parameter is
    // unnamed and not read; only its type matters to the call.
    return {
        payloadCase<GameserverMessage, GameserverMessageCreatureData>(3, 3),
        payloadCase<GameserverMessage, GameserverMessagePendingStateEntered>(10, 10),
        payloadCase<GameserverMessage, GameserverMessageWorldEntered>(15, 15),
        payloadCase<GameserverMessage, GameserverMessageLoginError>(20, 20),
        payloadCase<GameserverMessage, GameserverMessageLoginAdvice>(21, 21),
        payloadCase<GameserverMessage, GameserverMessageLoginWait>(22, 22),
        payloadCase<GameserverMessage, GameserverMessageLoginSuccess>(23, 23),
        payloadCase<GameserverMessage, GameserverMessageStoreButtonIndicators>(25, 25),
        payloadCase<GameserverMessage, GameserverMessagePing>(29, 29),
        payloadCase<GameserverMessage, GameserverMessagePingBack>(30, 30),
        payloadCase<GameserverMessage, GameserverMessageLoginChallenge>(31, 31),
        payloadCase<GameserverMessage, GameserverMessageDead>(40, 40),
        payloadCase<GameserverMessage, GameserverMessageFullMap>(100, 100),
        payloadCase<GameserverMessage, GameserverMessageTopRow>(101, 101),
        payloadCase<GameserverMessage, GameserverMessageRightColumn>(102, 102),
        payloadCase<GameserverMessage, GameserverMessageBottomRow>(103, 103),
        payloadCase<GameserverMessage, GameserverMessageLeftColumn>(104, 104),
        payloadCase<GameserverMessage, GameserverMessageFieldData>(105, 105),
        payloadCase<GameserverMessage, GameserverMessageCreateOnMap>(106, 106),
        payloadCase<GameserverMessage, GameserverMessageChangeOnMap>(107, 107),
        payloadCase<GameserverMessage, GameserverMessageDeleteOnMap>(108, 108),
        payloadCase<GameserverMessage, GameserverMessageMoveCreature>(109, 109),
        payloadCase<GameserverMessage, GameserverMessageContainer>(110, 110),
        payloadCase<GameserverMessage, GameserverMessageCloseContainer>(111, 111),
        payloadCase<GameserverMessage, GameserverMessageCreateInContainer>(112, 112),
        payloadCase<GameserverMessage, GameserverMessageChangeInContainer>(113, 113),
        payloadCase<GameserverMessage, GameserverMessageDeleteInContainer>(114, 114),
        payloadCase<GameserverMessage, GameserverMessageInspectionList>(118, 118),
        payloadCase<GameserverMessage, GameserverMessageInspectionState>(119, 119),
        payloadCase<GameserverMessage, GameserverMessageSetInventory>(120, 120),
        payloadCase<GameserverMessage, GameserverMessageDeleteInventory>(121, 121),
        payloadCase<GameserverMessage, GameserverMessageNPCOffer>(122, 122),
        payloadCase<GameserverMessage, GameserverMessagePlayerGoods>(123, 123),
        payloadCase<GameserverMessage, GameserverMessageCloseNPCTrade>(124, 124),
        payloadCase<GameserverMessage, GameserverMessageOwnOffer>(125, 125),
        payloadCase<GameserverMessage, GameserverMessageCounterOffer>(126, 126),
        payloadCase<GameserverMessage, GameserverMessageCloseTrade>(127, 127),
        payloadCase<GameserverMessage, GameserverMessageAmbientLight>(130, 130),
        payloadCase<GameserverMessage, GameserverMessageGraphicalEffect>(131, 131),
        payloadCase<GameserverMessage, GameserverMessageMissileEffect>(133, 133),
        payloadCase<GameserverMessage, GameserverMessageCreatureHealth>(140, 140),
        payloadCase<GameserverMessage, GameserverMessageCreatureLight>(141, 141),
        payloadCase<GameserverMessage, GameserverMessageCreatureOutfit>(142, 142),
        payloadCase<GameserverMessage, GameserverMessageCreatureSpeed>(143, 143),
        payloadCase<GameserverMessage, GameserverMessageCreatureSkull>(144, 144),
        payloadCase<GameserverMessage, GameserverMessageCreatureParty>(145, 145),
        payloadCase<GameserverMessage, GameserverMessageCreatureUnpass>(146, 146),
        payloadCase<GameserverMessage, GameserverMessageCreatureMarks>(147, 147),
        payloadCase<GameserverMessage, GameserverMessageCreaturePvPHelpers>(148, 148),
        payloadCase<GameserverMessage, GameserverMessageCreatureType>(149, 149),
        payloadCase<GameserverMessage, GameserverMessageEditText>(150, 150),
        payloadCase<GameserverMessage, GameserverMessageEditList>(151, 151),
        payloadCase<GameserverMessage, GameserverMessageBlessings>(156, 156),
        payloadCase<GameserverMessage, GameserverMessageSwitchPreset>(157, 157),
        payloadCase<GameserverMessage, GameserverMessagePremiumTrigger>(158, 158),
        payloadCase<GameserverMessage, GameserverMessagePlayerDataBasic>(159, 159),
        payloadCase<GameserverMessage, GameserverMessagePlayerDataCurrent>(160, 160),
        payloadCase<GameserverMessage, GameserverMessagePlayerSkills>(161, 161),
        payloadCase<GameserverMessage, GameserverMessagePlayerState>(162, 162),
        payloadCase<GameserverMessage, GameserverMessageClearTarget>(163, 163),
        payloadCase<GameserverMessage, GameserverMessageSpellDelay>(164, 164),
        payloadCase<GameserverMessage, GameserverMessageSpellGroupDelay>(165, 165),
        payloadCase<GameserverMessage, GameserverMessageMultiUseDelay>(166, 166),
        payloadCase<GameserverMessage, GameserverMessageSetTactics>(167, 167),
        payloadCase<GameserverMessage, GameserverMessageSetStoreDeeplink>(168, 168),
        payloadCase<GameserverMessage, GameserverMessageTalk>(170, 170),
        payloadCase<GameserverMessage, GameserverMessageChannels>(171, 171),
        payloadCase<GameserverMessage, GameserverMessageOpenChannel>(172, 172),
        payloadCase<GameserverMessage, GameserverMessagePrivateChannel>(173, 173),
        payloadCase<GameserverMessage, GameserverMessageEditGuildMessage>(174, 174),
        payloadCase<GameserverMessage, GameserverMessageOpenOwnChannel>(178, 178),
        payloadCase<GameserverMessage, GameserverMessageCloseChannel>(179, 179),
        payloadCase<GameserverMessage, GameserverMessageMessage>(180, 180),
        payloadCase<GameserverMessage, GameserverMessageSnapBack>(181, 181),
        payloadCase<GameserverMessage, GameserverMessageWait>(182, 182),
        payloadCase<GameserverMessage, GameserverMessageUnjustifiedPoints>(183, 183),
        payloadCase<GameserverMessage, GameserverMessagePvpSituations>(184, 184),
        payloadCase<GameserverMessage, GameserverMessageTopFloor>(190, 190),
        payloadCase<GameserverMessage, GameserverMessageBottomFloor>(191, 191),
        payloadCase<GameserverMessage, GameserverMessageOutfit>(200, 200),
        payloadCase<GameserverMessage, GameserverMessageBuddyData>(210, 210),
        payloadCase<GameserverMessage, GameserverMessageBuddyStatusChange>(211, 211),
        payloadCase<GameserverMessage, GameserverMessageBuddyGroupData>(212, 213),
        payloadCase<GameserverMessage, GameserverMessageTutorialHint>(220, 220),
        payloadCase<GameserverMessage, GameserverMessageAutomapFlag>(221, 221),
        payloadCase<GameserverMessage, GameserverMessageCreditBalance>(223, 223),
        payloadCase<GameserverMessage, GameserverMessageIngameShopError>(224, 224),
        payloadCase<GameserverMessage, GameserverMessageRequestPurchaseData>(225, 225),
        payloadCase<GameserverMessage, GameserverMessagePreyFreeListRerollAvailability>(230, 230),
        payloadCase<GameserverMessage, GameserverMessagePreyTimeLeft>(231, 231),
        payloadCase<GameserverMessage, GameserverMessagePreyData>(232, 232),
        payloadCase<GameserverMessage, GameserverMessagePreyListRerollPrice>(233, 233),
        payloadCase<GameserverMessage, GameserverMessageImbuingDialogRefresh>(235, 235),
        payloadCase<GameserverMessage, GameserverMessageCloseImbuingDialog>(236, 236),
        payloadCase<GameserverMessage, GameserverMessageShowMessageDialog>(237, 237),
        payloadCase<GameserverMessage, GameserverMessageResourceBalance>(238, 238),
        payloadCase<GameserverMessage, GameserverMessageQuestLog>(240, 240),
        payloadCase<GameserverMessage, GameserverMessageQuestLine>(241, 241),
        payloadCase<GameserverMessage, GameserverMessageUpdatingShopBalance>(242, 242),
        payloadCase<GameserverMessage, GameserverMessageChannelEvent>(243, 243),
        payloadCase<GameserverMessage, GameserverMessageObjectInfo>(244, 244),
        payloadCase<GameserverMessage, GameserverMessagePlayerInventory>(245, 245),
        payloadCase<GameserverMessage, GameserverMessageMarketEnter>(246, 246),
        payloadCase<GameserverMessage, GameserverMessageMarketLeave>(247, 247),
        payloadCase<GameserverMessage, GameserverMessageMarketDetail>(248, 248),
        payloadCase<GameserverMessage, GameserverMessageMarketBrowse>(249, 249),
        payloadCase<GameserverMessage, GameserverMessageShowModalDialog>(250, 250),
        payloadCase<GameserverMessage, GameserverMessageIngameShop>(251, 251),
        payloadCase<GameserverMessage, GameserverMessageIngameShopOffers>(252, 252),
        payloadCase<GameserverMessage, GameserverMessageTransactionHistory>(253, 253),
        payloadCase<GameserverMessage, GameserverMessageIngameShopSuccess>(254, 254),
        // A code without a payload of its own travels as the unknown-message payload.
        payloadCase<GameserverMessage, GameserverMessageUnknown>(135, 300),
        payloadCase<GameserverMessage, GameserverMessageExtraData>(15, 1000),
    };
}

namespace GameserverMessagesCases {

// The ranges include both ends: {210, 212} stands for 210, 211 and 212. They list type codes and
// not extension numbers, so 213, 300 and 1000 from registeredPayloads() are missing here, while
// 135 is present. Codes 0, 1 and 2 are valid although no payload is registered for them. A new
// type code has to be added to these ranges as well as to the registry, joining two ranges where
// it closes a gap. For EDeathKind the range ends at 2, which makes 3 the first invalid value in
// the reparse cases below.
const TEnumCase EnumCases[] = {
    enumCase<EGameserverMessageType>("EGameserverMessageType", EGameserverMessageType_IsValid,
        EGameserverMessageType_Name,
        valueRanges({{0, 3}, {10, 10}, {15, 15}, {20, 23}, {25, 25}, {29, 31}, {40, 40}, {100, 114},
                     {118, 127}, {130, 131}, {133, 133}, {135, 135}, {140, 151}, {156, 168}, {170, 174},
                     {178, 184}, {190, 191}, {200, 200}, {210, 212}, {220, 221}, {223, 225}, {230, 233},
                     {235, 238}, {240, 254}})),
    enumCase<EDeathKind>("EDeathKind", EDeathKind_IsValid, EDeathKind_Name, valueRanges({{0, 2}})),
};

// Each case is a label, a setter and the bytes the message must produce. A field that was not set
// adds nothing, while a field that was set is written even when its value equals the default. The
// expected bytes are built with varintField, doubleField and lengthField, so the choice of helper
// fixes the wire type as well: changing a field's type in the schema breaks its case even if the
// value stays the same.
const TWireCase WireCases[] = {
    wireCase<GameserverMessagePendingStateEntered>("GameserverMessagePendingStateEntered.empty",
        [](auto &) {}, ""),
    wireCase<GameserverMessageLoginError>("GameserverMessageLoginError.message",
        [](auto &m) { m.set_message("Your account is banned."); }, lengthField(1, "Your account is banned.")),
    wireCase<GameserverMessageLoginError>("GameserverMessageLoginError.empty", [](auto &) {}, ""),
    wireCase<GameserverMessageLoginAdvice>("GameserverMessageLoginAdvice.message_set_empty",
        [](auto &m) { m.set_message(""); }, lengthField(1, "")),
    wireCase<GameserverMessageLoginWait>("GameserverMessageLoginWait.message_and_wait_time",
        [](auto &m) {
            m.set_message("Too many players online.");
            // 300 needs more than seven bits, so its varint has two bytes: the low seven bits,
            // 0x2c, with the continuation bit give AC, and the remaining 2 gives 02.
            m.set_wait_time(300);
        },
        lengthField(1, "Too many players online.") + varintField(2, 300)),
    wireCase<GameserverMessageLoginSuccess>("GameserverMessageLoginSuccess.all_fields",
        [](auto &m) {
            // All ten fields are set in field order, so each setter can be matched with the
            // expected term of the same position. The first value is just above 28 bits and takes
            // five varint bytes.
            m.set_player_creature_id(0x10000001);
            m.set_beat_duration(50);
            // A double travels as eight bytes of fixed width holding its exact bit pattern. The
            // expectation uses the same literal, so no rounding or text conversion comes between
            // the two. The single-field cases below test patterns that are easy to lose: negative
            // zero compares equal to 0.0 and differs only in the sign bit, the smallest subnormal
            // turns into zero if subnormals are flushed, and 0.1 has no exact binary form.
            m.set_speed_formula_a(857.36);
            m.set_speed_formula_b(261.29);
            // A negative double costs no more than a positive one, since only its sign bit
            // changes. This is unlike a negative plain integer, which grows to ten varint bytes
            // (see receive_time below).
            m.set_speed_formula_c(-4795.01);
            m.set_can_report_bugs(true);
            // An explicit false still counts as set, so field 7 is expected with value 0 and is
            // not left out.
            m.set_can_change_pvp_frame_setting(false);
            m.set_export_mode_button_enabled(true);
            m.set_store_image_base_url("http://127.0.0.1/store/");
            // The largest 32-bit value shows that the field is unsigned: it is written in five
            // bytes, FF FF FF FF 0F. A signed plain integer with the same bits would be -1 and
            // would be extended to ten bytes.
            m.set_minimum_transfer_coins(std::numeric_limits<std::uint32_t>::max());
        },
        varintField(1, 0x10000001) + varintField(2, 50) + doubleField(3, 857.36) + doubleField(4, 261.29)
            + doubleField(5, -4795.01) + varintField(6, 1) + varintField(7, 0) + varintField(8, 1)
            + lengthField(9, "http://127.0.0.1/store/") + varintField(10, 0xffffffffu)),
    wireCase<GameserverMessageLoginSuccess>("GameserverMessageLoginSuccess.negative_zero",
        [](auto &m) { m.set_speed_formula_a(-0.0); }, doubleField(3, -0.0)),
    wireCase<GameserverMessageLoginSuccess>("GameserverMessageLoginSuccess.smallest_subnormal",
        [](auto &m) { m.set_speed_formula_a(std::numeric_limits<double>::denorm_min()); },
        doubleField(3, std::numeric_limits<double>::denorm_min())),
    wireCase<GameserverMessageLoginSuccess>("GameserverMessageLoginSuccess.one_tenth",
        [](auto &m) { m.set_speed_formula_a(0.1); }, doubleField(3, 0.1)),
    wireCase<GameserverMessageStoreButtonIndicators>("GameserverMessageStoreButtonIndicators.flags",
        [](auto &m) {
            // Both flags are true, so only the field numbers tell them apart: sale is field 1 and
            // new is field 2, giving 08 01 10 01.
            m.set_sale_flag(true);
            m.set_new_flag(true);
        },
        varintField(1, 1) + varintField(2, 1)),
    wireCase<GameserverMessageLoginChallenge>("GameserverMessageLoginChallenge.values",
        [](auto &m) {
            // The top bit of this word is set. As an unsigned field it stays a five-byte varint;
            // read as a signed 32-bit number it would be negative and would be written with ten
            // bytes.
            m.set_challenge_word(0xdeadbeef);
            // The value is the largest that fits one byte, but the field is still a varint, which
            // holds seven bits per byte. 0xff therefore goes out as two bytes, FF 01.
            m.set_challenge_byte(0xff);
        },
        varintField(1, 0xdeadbeef) + varintField(2, 0xff)),
    wireCase<GameserverMessageDead>("GameserverMessageDead.fields",
        [](auto &m) {
            // EDeathKind_WithoutPenalty has the value 2, the upper end of the valid range. The
            // enumeration is written as a plain varint.
            m.set_death_type(EDeathKind_WithoutPenalty);
            m.set_fair_fight_factor(99);
        },
        varintField(1, 2) + varintField(2, 99)),
    wireCase<GameserverMessageUnknown>("GameserverMessageUnknown.type",
        [](auto &m) { m.set_type(135); }, varintField(1, 135)),
    wireCase<GameserverMessageExtraData>("GameserverMessageExtraData.fields",
        [](auto &m) {
            // A negative value of this field is extended to 64 bits and written as an unsigned
            // number, so -1 becomes the largest 64-bit value and takes ten varint bytes. The field
            // does not use zigzag coding, in which -1 would be written as 1.
            m.set_receive_time(-1);
            m.set_extra_value_a(1);
            m.set_extra_value_b(2);
        },
        varintField(1, std::numeric_limits<std::uint64_t>::max()) + varintField(2, 1) + varintField(3, 2)),
    // Extensions follow in number order, whatever order they were set in.
    wireCase<GameserverMessage>("GameserverMessage.login_success_with_extra_data",
        [](auto &m) {
            // 123456 splits into the seven-bit groups 0x40, 0x44 and 0x07, lowest first, so the
            // innermost field carries the bytes C0 C4 07. MutableExtension() creates the payload
            // on first use, and the setter then works on the copy held by the envelope.
            m.MutableExtension(GameserverMessageExtraData::payload)->set_receive_time(123456);
            m.MutableExtension(GameserverMessageLoginSuccess::payload)->set_beat_duration(50);
            // The type is set last but is an ordinary field with number 1, so it leads the output.
            // The order is 1, 23, 1000, the exact reverse of the order of these calls.
            m.set_type(EGameserverMessageType_LoginSuccess);
        },
        varintField(1, 23) + lengthField(23, varintField(2, 50)) + lengthField(1000, varintField(1, 123456))),
    // The schema does not tie the type to the extension number.
    wireCase<GameserverMessage>("GameserverMessage.type_and_extension_differ",
        [](auto &m) {
            // The type says 10 while the extension added next is number 15. Both are written as
            // they were set, so code that fills an envelope has to keep the two in step itself.
            m.set_type(EGameserverMessageType_PendingStateEntered);
            // The call matters although its result is not used: asking for the mutable extension
            // marks it as present. A payload without fields is then written as its tag and a
            // length of 0, so the whole envelope is 08 0A 7A 00. Reading it with GetExtension()
            // would not add it.
            m.MutableExtension(GameserverMessageWorldEntered::payload);
        },
        varintField(1, 10) + lengthField(15, "")),
    wireCase<GameserverStream>("GameserverStream.messages_in_order",
        [](auto &m) {
            // Each add_messages() call appends a new envelope, and the list keeps that order. On
            // the wire every element has its own tag and length, so the two envelopes are 0A 02 08
            // 1D and 0A 02 08 1E. There is no count in front of them.
            m.add_messages()->set_type(EGameserverMessageType_Ping);
            m.add_messages()->set_type(EGameserverMessageType_PingBack);
        },
        lengthField(1, varintField(1, 29)) + lengthField(1, varintField(1, 30))),
};

// The first byte string is parsed and the second is what writing the result must give. The cases
// feed values the schema does not accept and show that these bytes are kept as unknown fields.
// Since unknown fields are written after the known ones, such a field moves to the end: 08 03 10
// 32 comes back as 10 32 08 03.
const TReparseCase ReparseCases[] = {
    reparseCase<GameserverMessageDead>("GameserverMessageDead.death_type_out_of_range",
        varintField(1, 3) + varintField(2, 50), varintField(2, 50) + varintField(1, 3),
        [](const GameserverMessageDead &m) {
            // Valid death kinds run from 0 to 2, so 3 does not set the field. A caller has to test
            // has_death_type(), because death_type() alone would return the default and hide that
            // an unknown kind was received.
            EXPECT_FALSE(m.has_death_type());
            // The rejected value does not stop the parse; the field behind it is read as usual.
            EXPECT_EQ(m.fair_fight_factor(), 50u);
        }),
    reparseCase<GameserverMessageDead>("GameserverMessageDead.negative_death_type",
        varintField(1, std::numeric_limits<std::uint64_t>::max()),
        varintField(1, std::numeric_limits<std::uint64_t>::max()),
        [](const GameserverMessageDead &m) { EXPECT_FALSE(m.has_death_type()); }),
    reparseCase<GameserverMessageLoginChallenge>("GameserverMessageLoginChallenge.wrong_wire_type",
        lengthField(1, "ab") + varintField(2, 7), varintField(2, 7) + lengthField(1, "ab"),
        [](const GameserverMessageLoginChallenge &m) {
            // The challenge word is a varint field, but the input has a length-delimited value
            // under its number. The parser goes by number and wire type together, so the two
            // letters are not taken as a number and the field stays unset.
            EXPECT_FALSE(m.has_challenge_word());
            EXPECT_EQ(m.challenge_byte(), 7u);
        }),
    reparseCase<GameserverStream>("GameserverStream.envelope_without_type",
        lengthField(1, lengthField(10, "")), lengthField(1, lengthField(10, "")),
        [](const GameserverStream &m) {
            // The envelope is kept in the list even though it has no type, and its extension 10 is
            // written back unchanged.
            ASSERT_EQ(m.messages_size(), 1);
            // The type is a required field of the envelope, and IsInitialized() also looks into
            // nested messages, so one envelope without a type makes the whole stream incomplete.
            // ParseFromString() reports failure for such data; reading it without that check takes
            // one of the Partial calls.
            EXPECT_FALSE(m.IsInitialized());
        }),
};

// The three instantiations can share one prefix because each belongs to a different fixture.
// Within a single fixture the prefix must be unique, so another table for the same fixture needs
// another prefix.
INSTANTIATE_TEST_SUITE_P(GameserverMessages, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
// ValuesIn() takes the whole array, so a case added to the table runs without any change here.
INSTANTIATE_TEST_SUITE_P(GameserverMessages, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverMessages, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameserverMessagesCases

} // namespace velmo::velmoprotobuf::test
