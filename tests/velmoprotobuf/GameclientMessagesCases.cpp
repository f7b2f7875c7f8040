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
    return {
        payloadCase<GameclientMessage, GameclientMessageLogin>(10, 10),
        payloadCase<GameclientMessage, GameclientMessageEnterWorld>(15, 15),
        payloadCase<GameclientMessage, GameclientMessageQuitGame>(20, 20),
        payloadCase<GameclientMessage, GameclientMessagePing>(29, 29),
        payloadCase<GameclientMessage, GameclientMessagePingBack>(30, 30),
        payloadCase<GameclientMessage, GameclientMessagePerformanceMetrics>(31, 31),
    };
}

namespace {

// A key with the bytes that text handling tends to lose: zero and the upper half.
const std::string XteaKey("\x00\x7f\x80\xff\x01\x00\xfe\x10\x20\x30\x40\x50\x60\x70\x8f\x9f", 16);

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

const TWireCase WireCases[] = {
    wireCase<LoginRSAEncryptedBlock>("LoginRSAEncryptedBlock.fields_in_number_order",
        [](auto &m) {
            m.set_xtea_key(XteaKey);
            m.set_challenge_byte(0x80);
            m.set_challenge_word(0xdeadbeef);
            m.set_session_key("s3ss10n");
            m.set_character_name("Knight Errant");
        },
        lengthField(1, "Knight Errant") + lengthField(2, "s3ss10n") + varintField(3, 0xdeadbeef)
            + varintField(4, 0x80) + lengthField(5, XteaKey)),
    wireCase<LoginRSAEncryptedBlock>("LoginRSAEncryptedBlock.empty_names_set",
        [](auto &m) {
            m.set_character_name("");
            m.set_session_key("");
        },
        lengthField(1, "") + lengthField(2, "")),
    wireCase<GameclientMessageLogin>("GameclientMessageLogin.all_fields",
        [](auto &m) {
            m.set_client_os(EClientOperatingSystem_Linux);
            m.set_protocol_version(1110);
            m.set_client_version(1110);
            m.set_login_request_value(4445);
            m.set_mode(ELoginMode_Normal);
            m.mutable_rsa_block()->set_challenge_byte(1);
        },
        varintField(1, 7) + varintField(2, 1110) + varintField(3, 1110) + varintField(4, 4445) + varintField(5, 0)
            + lengthField(6, varintField(4, 1))),
    wireCase<GameclientMessageLogin>("GameclientMessageLogin.empty_block_set",
        [](auto &m) { m.mutable_rsa_block(); }, lengthField(6, "")),
    wireCase<GameclientMessageEnterWorld>("GameclientMessageEnterWorld.empty", [](auto &) {}, ""),
    wireCase<GameclientMessage>("GameclientMessage.login",
        [](auto &m) {
            m.set_type(EGameclientMessageType_Login);
            m.MutableExtension(GameclientMessageLogin::payload)->mutable_rsa_block()->set_xtea_key(XteaKey);
        },
        varintField(1, 10) + lengthField(10, lengthField(6, lengthField(5, XteaKey)))),
    wireCase<GameclientMessage>("GameclientMessage.type_and_extension_differ",
        [](auto &m) {
            m.set_type(EGameclientMessageType_EnterWorld);
            m.MutableExtension(GameclientMessageLogin::payload);
        },
        varintField(1, 15) + lengthField(10, "")),
};

const TReparseCase ReparseCases[] = {
    reparseCase<GameclientMessageLogin>("GameclientMessageLogin.client_os_out_of_range",
        varintField(1, 8) + varintField(2, 1110), varintField(2, 1110) + varintField(1, 8),
        [](const GameclientMessageLogin &m) {
            EXPECT_FALSE(m.has_client_os());
            EXPECT_EQ(m.client_os(), EClientOperatingSystem_0);
            EXPECT_EQ(m.protocol_version(), 1110u);
        }),
    reparseCase<GameclientMessageLogin>("GameclientMessageLogin.mode_out_of_range",
        varintField(5, 3), varintField(5, 3),
        [](const GameclientMessageLogin &m) { EXPECT_FALSE(m.has_mode()); }),
    reparseCase<GameclientMessageLogin>("GameclientMessageLogin.unset_block_reads_as_default",
        varintField(2, 1110), varintField(2, 1110),
        [](const GameclientMessageLogin &m) {
            EXPECT_FALSE(m.has_rsa_block());
            EXPECT_EQ(&m.rsa_block(), &LoginRSAEncryptedBlock::default_instance());
            EXPECT_TRUE(m.rsa_block().xtea_key().empty());
        }),
};

} // namespace

INSTANTIATE_TEST_SUITE_P(GameclientMessages, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(GameclientMessages, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameclientMessages, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace velmo::velmoprotobuf::test
