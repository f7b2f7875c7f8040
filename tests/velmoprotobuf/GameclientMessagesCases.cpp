// Cases of the client-messages schema: its enumerations, its payload registry and the wire
// form of the login block and the session payloads.
#include <string>
#include "ProtocolWire.h"
#include "TEnumValuesTest.h"
#include "TEnvelopeTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

// Add each new payload here, in ascending number.
std::vector<TPayloadCase<GameclientMessage>> registeredPayloads(const GameclientMessage &)
{
    // The argument is not read; its type picks this overload for the client envelope. Each row
    // carries the payload's number twice, and the login wire case below shows 10 in both roles: as
    // the value of the type field and as the field number of the extension. The numbers have gaps,
    // such as 110, 134 and 157, and the ranges of EGameclientMessageType in EnumCases have the
    // same ones. A new payload therefore needs its number in both places. Value 0 is in the
    // enumeration but has no row.
    return {
        payloadCase<GameclientMessage, GameclientMessageLogin>(10, 10),
        payloadCase<GameclientMessage, GameclientMessageEnterWorld>(15, 15),
        payloadCase<GameclientMessage, GameclientMessageQuitGame>(20, 20),
        payloadCase<GameclientMessage, GameclientMessagePing>(29, 29),
        payloadCase<GameclientMessage, GameclientMessagePingBack>(30, 30),
        payloadCase<GameclientMessage, GameclientMessagePerformanceMetrics>(31, 31),
        payloadCase<GameclientMessage, GameclientMessageGoPath>(100, 100),
        payloadCase<GameclientMessage, GameclientMessageGoNorth>(101, 101),
        payloadCase<GameclientMessage, GameclientMessageGoEast>(102, 102),
        payloadCase<GameclientMessage, GameclientMessageGoSouth>(103, 103),
        payloadCase<GameclientMessage, GameclientMessageGoWest>(104, 104),
        payloadCase<GameclientMessage, GameclientMessageStop>(105, 105),
        payloadCase<GameclientMessage, GameclientMessageGoNorthEast>(106, 106),
        payloadCase<GameclientMessage, GameclientMessageGoSouthEast>(107, 107),
        payloadCase<GameclientMessage, GameclientMessageGoSouthWest>(108, 108),
        payloadCase<GameclientMessage, GameclientMessageGoNorthWest>(109, 109),
        payloadCase<GameclientMessage, GameclientMessageRotateNorth>(111, 111),
        payloadCase<GameclientMessage, GameclientMessageRotateEast>(112, 112),
        payloadCase<GameclientMessage, GameclientMessageRotateSouth>(113, 113),
        payloadCase<GameclientMessage, GameclientMessageRotateWest>(114, 114),
        payloadCase<GameclientMessage, GameclientMessageEquipObject>(119, 119),
        payloadCase<GameclientMessage, GameclientMessageMoveObject>(120, 120),
        payloadCase<GameclientMessage, GameclientMessageLookNPCTrade>(121, 121),
        payloadCase<GameclientMessage, GameclientMessageBuyObject>(122, 122),
        payloadCase<GameclientMessage, GameclientMessageSellObject>(123, 123),
        payloadCase<GameclientMessage, GameclientMessageCloseNPCTrade>(124, 124),
        payloadCase<GameclientMessage, GameclientMessageTradeObject>(125, 125),
        payloadCase<GameclientMessage, GameclientMessageLookTrade>(126, 126),
        payloadCase<GameclientMessage, GameclientMessageAcceptTrade>(127, 127),
        payloadCase<GameclientMessage, GameclientMessageRejectTrade>(128, 128),
        payloadCase<GameclientMessage, GameclientMessageUseObject>(130, 130),
        payloadCase<GameclientMessage, GameclientMessageUseTwoObjects>(131, 131),
        payloadCase<GameclientMessage, GameclientMessageUseOnCreature>(132, 132),
        payloadCase<GameclientMessage, GameclientMessageTurnObject>(133, 133),
        payloadCase<GameclientMessage, GameclientMessageCloseContainer>(135, 135),
        payloadCase<GameclientMessage, GameclientMessageUpContainer>(136, 136),
        payloadCase<GameclientMessage, GameclientMessageEditText>(137, 137),
        payloadCase<GameclientMessage, GameclientMessageEditList>(138, 138),
        payloadCase<GameclientMessage, GameclientMessageToggleWrapState>(139, 139),
        payloadCase<GameclientMessage, GameclientMessageLook>(140, 140),
        payloadCase<GameclientMessage, GameclientMessageLookAtCreature>(141, 141),
        payloadCase<GameclientMessage, GameclientMessageJoinAggression>(142, 142),
        payloadCase<GameclientMessage, GameclientMessageTalk>(150, 150),
        payloadCase<GameclientMessage, GameclientMessageGetChannels>(151, 151),
        payloadCase<GameclientMessage, GameclientMessageJoinChannel>(152, 152),
        payloadCase<GameclientMessage, GameclientMessageLeaveChannel>(153, 153),
        payloadCase<GameclientMessage, GameclientMessagePrivateChannel>(154, 154),
        payloadCase<GameclientMessage, GameclientMessageGuildMessage>(155, 155),
        payloadCase<GameclientMessage, GameclientMessageEditGuildMessage>(156, 156),
        payloadCase<GameclientMessage, GameclientMessageCloseNPCChannel>(158, 158),
        payloadCase<GameclientMessage, GameclientMessageSetTactics>(160, 160),
        payloadCase<GameclientMessage, GameclientMessageAttack>(161, 161),
        payloadCase<GameclientMessage, GameclientMessageFollow>(162, 162),
        payloadCase<GameclientMessage, GameclientMessageInviteToParty>(163, 163),
        payloadCase<GameclientMessage, GameclientMessageJoinParty>(164, 164),
        payloadCase<GameclientMessage, GameclientMessageRevokeInvitation>(165, 165),
        payloadCase<GameclientMessage, GameclientMessagePassLeadership>(166, 166),
        payloadCase<GameclientMessage, GameclientMessageLeaveParty>(167, 167),
        payloadCase<GameclientMessage, GameclientMessageShareExperience>(168, 168),
        payloadCase<GameclientMessage, GameclientMessageDisbandParty>(169, 169),
        payloadCase<GameclientMessage, GameclientMessageOpenChannel>(170, 170),
        payloadCase<GameclientMessage, GameclientMessageInviteToChannel>(171, 171),
        payloadCase<GameclientMessage, GameclientMessageExcludeFromChannel>(172, 172),
        payloadCase<GameclientMessage, GameclientMessageCancel>(190, 190),
        payloadCase<GameclientMessage, GameclientMessageBrowseField>(203, 203),
        payloadCase<GameclientMessage, GameclientMessageSeekInContainer>(204, 204),
        payloadCase<GameclientMessage, GameclientMessageInspectObject>(205, 205),
        payloadCase<GameclientMessage, GameclientMessageInspectPlayer>(206, 206),
        payloadCase<GameclientMessage, GameclientMessageGetOutfit>(210, 210),
        payloadCase<GameclientMessage, GameclientMessageSetOutfit>(211, 211),
        payloadCase<GameclientMessage, GameclientMessageMount>(212, 212),
        payloadCase<GameclientMessage, GameclientMessageApplyImbuement>(213, 213),
        payloadCase<GameclientMessage, GameclientMessageApplyClearingCharm>(214, 214),
        payloadCase<GameclientMessage, GameclientMessageCloseImbuingDialog>(215, 215),
        payloadCase<GameclientMessage, GameclientMessageAddBuddy>(220, 220),
        payloadCase<GameclientMessage, GameclientMessageRemoveBuddy>(221, 221),
        payloadCase<GameclientMessage, GameclientMessageEditBuddy>(222, 222),
        payloadCase<GameclientMessage, GameclientMessageBuddyGroup>(223, 223),
        payloadCase<GameclientMessage, GameclientMessageBugReport>(230, 230),
        payloadCase<GameclientMessage, GameclientMessageThankYou>(231, 231),
        payloadCase<GameclientMessage, GameclientMessageErrorFileEntry>(232, 232),
        payloadCase<GameclientMessage, GameclientMessageStoreEvent>(233, 233),
        payloadCase<GameclientMessage, GameclientMessagePreyAction>(235, 235),
        payloadCase<GameclientMessage, GameclientMessageRequestResourceBalance>(237, 237),
        payloadCase<GameclientMessage, GameclientMessageTransferCurrency>(239, 239),
        payloadCase<GameclientMessage, GameclientMessageGetQuestLog>(240, 240),
        payloadCase<GameclientMessage, GameclientMessageGetQuestLine>(241, 241),
        payloadCase<GameclientMessage, GameclientMessageRuleViolationReport>(242, 242),
        payloadCase<GameclientMessage, GameclientMessageGetObjectInfo>(243, 243),
        payloadCase<GameclientMessage, GameclientMessageMarketLeave>(244, 244),
        payloadCase<GameclientMessage, GameclientMessageMarketBrowse>(245, 245),
        payloadCase<GameclientMessage, GameclientMessageMarketCreate>(246, 246),
        payloadCase<GameclientMessage, GameclientMessageMarketCancel>(247, 247),
        payloadCase<GameclientMessage, GameclientMessageMarketAccept>(248, 248),
        payloadCase<GameclientMessage, GameclientMessageAnswerModalDialog>(249, 249),
        payloadCase<GameclientMessage, GameclientMessageOpenIngameShop>(250, 250),
        payloadCase<GameclientMessage, GameclientMessageRequestShopOffers>(251, 251),
        payloadCase<GameclientMessage, GameclientMessageBuyIngameShopOffer>(252, 252),
        payloadCase<GameclientMessage, GameclientMessageOpenTransactionHistory>(253, 253),
        payloadCase<GameclientMessage, GameclientMessageGetTransactionHistory>(254, 254),
    };
}

namespace GameclientMessagesCases {

// A key with the bytes that text handling tends to lose: zero and the upper half.
const std::string XteaKey("\x00\x7f\x80\xff\x01\x00\xfe\x10\x20\x30\x40\x50\x60\x70\x8f\x9f", 16);

// Both ends of a range belong to it: {29, 31} stands for 29, 30 and 31, and {158, 158} for a
// single value. The upper ends matter to ReparseCases too, which uses the first value past them: 8
// after {0, 7} for the operating system and 3 after {0, 2} for the login mode. Extending either
// enumeration means choosing new values there.
const TEnumCase EnumCases[] = {
    enumCase<EGameclientMessageType>("EGameclientMessageType", EGameclientMessageType_IsValid,
        EGameclientMessageType_Name,
        valueRanges({{0, 0}, {10, 10}, {15, 15}, {20, 20}, {29, 31}, {100, 109}, {111, 114}, {119, 128},
                     {130, 133}, {135, 142}, {150, 156}, {158, 158}, {160, 172}, {190, 190}, {203, 206},
                     {210, 215}, {220, 223}, {230, 233}, {235, 235}, {237, 237}, {239, 254}})),
    enumCase<EClientOperatingSystem>("EClientOperatingSystem", EClientOperatingSystem_IsValid,
        EClientOperatingSystem_Name, valueRanges({{0, 7}})),
    enumCase<ELoginMode>("ELoginMode", ELoginMode_IsValid, ELoginMode_Name, valueRanges({{0, 2}})),
};

// Each case pairs a function that fills a message with the exact bytes expected for it. The
// expected bytes are put together from fields by hand, so a changed field number or wire type in
// the schema breaks the case even if the schema still agrees with itself.
const TWireCase WireCases[] = {
    wireCase<LoginRSAEncryptedBlock>("LoginRSAEncryptedBlock.fields_in_number_order",
        [](auto &m) {
            // The fields are set from number 5 down to 1, while the expected bytes run from 1 to
            // 5: the order on the wire comes from the field numbers, not from the calls. The key
            // is built with an explicit length of 16, because a plain C string would end at its
            // first zero byte.
            m.set_xtea_key(XteaKey);
            // A varint byte carries seven bits, so 0x80 is the smallest value that needs two: 80
            // 01.
            m.set_challenge_byte(0x80);
            // The top bit is set, which tells an unsigned field from a signed one. Unsigned, the
            // value takes five bytes, ef fd b6 f5 0d; a negative int32 would be extended to ten.
            m.set_challenge_word(0xdeadbeef);
            m.set_session_key("s3ss10n");
            m.set_character_name("Knight Errant");
        },
        lengthField(1, "Knight Errant") + lengthField(2, "s3ss10n") + varintField(3, 0xdeadbeef)
            + varintField(4, 0x80) + lengthField(5, XteaKey)),
    wireCase<LoginRSAEncryptedBlock>("LoginRSAEncryptedBlock.empty_names_set",
        [](auto &m) {
            // A field set to an empty string is still present and is written as a tag and a zero
            // length. The two together give 0a 00 12 00, where unset fields would give nothing.
            m.set_character_name("");
            m.set_session_key("");
        },
        lengthField(1, "") + lengthField(2, "")),
    wireCase<GameclientMessageLogin>("GameclientMessageLogin.all_fields",
        [](auto &m) {
            // Linux is 7, the last value of the range in EnumCases, and is written as 08 07.
            m.set_client_os(EClientOperatingSystem_Linux);
            // 1110 is 8 * 128 + 86, so its varint is d6 08. In the same way 4445 is 34 * 128 + 93
            // and becomes dd 22.
            m.set_protocol_version(1110);
            m.set_client_version(1110);
            m.set_login_request_value(4445);
            // The normal mode is 0, yet it appears on the wire as 28 00, because presence depends
            // on the field having been set and not on its value.
            m.set_mode(ELoginMode_Normal);
            // The block is a message inside a message: its own field gives 20 01, and field 6 puts
            // a tag and the length 2 before it, making 32 02 20 01.
            m.mutable_rsa_block()->set_challenge_byte(1);
        },
        varintField(1, 7) + varintField(2, 1110) + varintField(3, 1110) + varintField(4, 4445) + varintField(5, 0)
            + lengthField(6, varintField(4, 1))),
    wireCase<GameclientMessageLogin>("GameclientMessageLogin.empty_block_set",
        [](auto &m) { m.mutable_rsa_block(); }, lengthField(6, "")),
    wireCase<GameclientMessageEnterWorld>("GameclientMessageEnterWorld.empty", [](auto &) {}, ""),
    wireCase<GameclientMessage>("GameclientMessage.login",
        [](auto &m) {
            // Filling the extension does not set the type, so a sender has to do both. The lengths
            // nest from the inside out: the 16 key bytes become 18 with their tag and length, 20
            // as the block, 22 as the payload, and 24 with the two bytes of the type.
            m.set_type(EGameclientMessageType_Login);
            m.MutableExtension(GameclientMessageLogin::payload)->mutable_rsa_block()->set_xtea_key(XteaKey);
        },
        varintField(1, 10) + lengthField(10, lengthField(6, lengthField(5, XteaKey)))),
    wireCase<GameclientMessage>("GameclientMessage.type_and_extension_differ",
        [](auto &m) {
            // Nothing in the envelope ties the type to the extension. Type 15 travels with the
            // login payload of field 10 as 08 0f 52 00, so a reader cannot infer one from the
            // other.
            m.set_type(EGameclientMessageType_EnterWorld);
            // Asking for the mutable extension is enough to make it present, even though no field
            // of it is set.
            m.MutableExtension(GameclientMessageLogin::payload);
        },
        varintField(1, 15) + lengthField(10, "")),
};

// Each case gives the bytes to parse, the bytes expected when the message is written again, and
// checks on the parsed message. An enumeration value outside its range is kept as an unknown
// field, and unknown fields are written after the known ones. That is why operating system 8 comes
// first in the input, 08 08 10 d6 08, but last in the output, 10 d6 08 08 08. In the mode case it
// is the only field, so the bytes stay the same.
const TReparseCase ReparseCases[] = {
    reparseCase<GameclientMessageLogin>("GameclientMessageLogin.client_os_out_of_range",
        varintField(1, 8) + varintField(2, 1110), varintField(2, 1110) + varintField(1, 8),
        [](const GameclientMessageLogin &m) {
            // The field counts as unset, so code that needs to tell a bad value from a real one
            // must ask has_client_os; the getter alone returns the default.
            EXPECT_FALSE(m.has_client_os());
            EXPECT_EQ(m.client_os(), EClientOperatingSystem_0);
            // The bad value does not stop the parsing: the field after it is still read.
            EXPECT_EQ(m.protocol_version(), 1110u);
        }),
    reparseCase<GameclientMessageLogin>("GameclientMessageLogin.mode_out_of_range",
        varintField(5, 3), varintField(5, 3),
        [](const GameclientMessageLogin &m) { EXPECT_FALSE(m.has_mode()); }),
    reparseCase<GameclientMessageLogin>("GameclientMessageLogin.unset_block_reads_as_default",
        varintField(2, 1110), varintField(2, 1110),
        [](const GameclientMessageLogin &m) {
            EXPECT_FALSE(m.has_rsa_block());
            // Compared by address: for an unset block the getter returns the shared default
            // instance and not a null or a new object. Reading through it therefore works without
            // a check, as the next line does with the key.
            EXPECT_EQ(&m.rsa_block(), &LoginRSAEncryptedBlock::default_instance());
            EXPECT_TRUE(m.rsa_block().xtea_key().empty());
        }),
};

// The parameterized suites are defined elsewhere and run here once for each entry of the arrays.
// The prefix keeps these runs apart from those of other schemas in the same program. The last
// argument makes the test names from the cases, and googletest requires them to be unique within a
// suite, so no two cases of one array may share a name.
INSTANTIATE_TEST_SUITE_P(GameclientMessages, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(GameclientMessages, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameclientMessages, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameclientMessagesCases

} // namespace velmo::velmoprotobuf::test
