// Cases of the server payloads that carry chat and text: statements, the channel list, the
// opening and closing of channels, the guild message editor, channel events and the
// server's text messages.
#include <cstdint>
#include <string>
#include "ProtocolWire.h"
#include "ServerMessageSamples.h"
#include "TEnumValuesTest.h"
#include "TReparseTest.h"
#include "TWireRoundTripTest.h"
#include "velmoprotobuf/server-messages.pb.h"

namespace velmo::velmoprotobuf::test {

using namespace protobuf::protocol;

namespace GameserverChatCases {

// Long enough for a length prefix of two bytes.
const std::string LongText(300, 'a');

// Builds one case for any message type that offers these setters: the generic fill function is
// compiled for TOpen, while the expected bytes are spelled out once for all of them. The
// participants sit in a nested message at field 3, where Ann and Bob repeat field 1 in the order
// they were added and the invitee takes field 2.
template <typename TOpen>
TWireCase openChannelCase(const char *label)
{
    return wireCase<TOpen>(label,
        [](auto &m) {
            // 0xffff has 16 bits and a varint carries 7 per byte, so the value takes three bytes:
            // ff ff 03.
            m.set_channel_id(0xffff);
            m.set_name("Ann's Channel");
            auto *participants = m.mutable_participants();
            participants->add_participants("Ann");
            participants->add_participants("Bob");
            participants->add_invitees("Cid");
        },
        varintField(1, 0xffff) + lengthField(2, "Ann's Channel")
            + lengthField(3, lengthField(1, "Ann") + lengthField(1, "Bob") + lengthField(2, "Cid")));
}

// Both ends of the range count: 4 is a known value, used in the channel event case below, and 5 is
// the first one past it, used in the reparse case.
const TEnumCase EnumCases[] = {
    enumCase<EChannelEventType>("EChannelEventType", EChannelEventType_IsValid, EChannelEventType_Name,
        valueRanges({{0, 4}})),
};

// Each entry holds a label, a function that fills the message and the bytes expected for it. The
// table reads LongText while it is being built, so LongText has to stay defined above it: globals
// of one source file are initialised in order of definition.
const TWireCase WireCases[] = {
    wireCase<GameserverMessageTalk>("GameserverMessageTalk.spoken_on_the_map",
        [](auto &m) {
            // This value does not fit a signed 32-bit integer. As an unsigned field it takes five
            // varint bytes; a signed int32 field would extend the sign and write ten.
            m.set_statement_id(0xfffffffe);
            m.set_speaker_name("Ann");
            m.set_speaker_level(120);
            m.set_mode(EMessageMode_1);
            setPosition(m.mutable_position(), 100, 200, 7);
            m.set_text("Hi!");
        },
        varintField(1, 0xfffffffe) + lengthField(2, "Ann") + varintField(3, 120) + varintField(4, 1)
            + lengthField(5, positionWire(100, 200, 7)) + lengthField(7, "Hi!")),
    wireCase<GameserverMessageTalk>("GameserverMessageTalk.in_a_channel",
        [](auto &m) {
            m.set_mode(EMessageMode_43);
            m.set_channel_id(7);
            // The length 300 is 2 * 128 + 44, so the prefix before the text is ac 02.
            m.set_text(LongText);
        },
        varintField(4, 43) + varintField(6, 7) + lengthField(7, LongText)),
    wireCase<GameserverMessageChannels>("GameserverMessageChannels.channels_in_order",
        [](auto &m) {
            auto *trade = m.add_channels();
            trade->set_channel_id(5);
            trade->set_name("Trade");
            // An id of 0 that was set explicitly is still written, as 08 00, so the second channel
            // is not an empty element.
            m.add_channels()->set_channel_id(0);
        },
        lengthField(1, varintField(1, 5) + lengthField(2, "Trade")) + lengthField(1, varintField(1, 0))),
    wireCase<GameserverMessageChannels>("GameserverMessageChannels.none", [](auto &) {}, ""),
    // Opening a channel and opening the own channel share one layout.
    openChannelCase<GameserverMessageOpenChannel>("GameserverMessageOpenChannel.fields"),
    openChannelCase<GameserverMessageOpenOwnChannel>("GameserverMessageOpenOwnChannel.fields"),
    wireCase<GameserverMessagePrivateChannel>("GameserverMessagePrivateChannel.name",
        [](auto &m) { m.set_name("Bob"); }, lengthField(1, "Bob")),
    wireCase<GameserverMessageEditGuildMessage>("GameserverMessageEditGuildMessage.empty_text",
        [](auto &m) { m.set_text(""); }, lengthField(1, "")),
    wireCase<GameserverMessageCloseChannel>("GameserverMessageCloseChannel.channel_id",
        [](auto &m) { m.set_channel_id(7); }, varintField(1, 7)),
    wireCase<GameserverMessageMessage>("GameserverMessageMessage.text_only",
        [](auto &m) {
            // Mode 0 is also what an unset mode reads as, yet setting it marks the field as
            // present, so it goes onto the wire.
            m.set_mode(EMessageMode_0);
            m.set_text("Welcome.");
        },
        varintField(1, 0) + lengthField(8, "Welcome.")),
    wireCase<GameserverMessageMessage>("GameserverMessageMessage.two_values_at_a_place",
        [](auto &m) {
            m.set_mode(EMessageMode_23);
            setPosition(m.mutable_position(), 100, 200, 7);
            m.set_primary_value(250);
            m.set_primary_color(180);
            m.set_secondary_value(0);
            m.set_secondary_color(35);
            m.set_text("You lose 250 hitpoints.");
        },
        varintField(1, 23) + lengthField(2, positionWire(100, 200, 7)) + varintField(3, 250) + varintField(4, 180)
            + varintField(5, 0) + varintField(6, 35) + lengthField(8, "You lose 250 hitpoints.")),
    wireCase<GameserverMessageMessage>("GameserverMessageMessage.in_a_channel",
        [](auto &m) {
            m.set_mode(EMessageMode_6);
            m.set_channel_id(9);
            // Setting an empty text differs from leaving it unset: the tag of field 8 is written
            // with a length of 0.
            m.set_text("");
        },
        varintField(1, 6) + varintField(7, 9) + lengthField(8, "")),
    wireCase<GameserverMessageChannelEvent>("GameserverMessageChannelEvent.fields",
        [](auto &m) {
            m.set_channel_id(7);
            m.set_player_name("Bob");
            m.set_event(EChannelEventType_4);
        },
        varintField(1, 7) + lengthField(2, "Bob") + varintField(3, 4)),
};

// Each entry gives the bytes to parse, the bytes expected when the message is written again, and
// checks on the parsed message. Known fields are written first in number order and unknown ones
// after them, which is why input and output can differ in order.
const TReparseCase ReparseCases[] = {
    reparseCase<GameserverMessageTalk>("GameserverMessageTalk.mode_out_of_range",
        varintField(4, 44) + lengthField(7, "Hi!") + varintField(1, 3),
        varintField(1, 3) + lengthField(7, "Hi!") + varintField(4, 44),
        [](const GameserverMessageTalk &m) {
            // The enum has no value 44, so the parser leaves mode unset and keeps the number among
            // the unknown fields; that moves field 4 behind field 7 in the output.
            EXPECT_FALSE(m.has_mode());
            EXPECT_EQ(m.text(), "Hi!");
            EXPECT_EQ(m.statement_id(), 3u);
        }),
    reparseCase<GameserverMessageMessage>("GameserverMessageMessage.text_only_has_no_position",
        lengthField(8, "Welcome."), lengthField(8, "Welcome."),
        [](const GameserverMessageMessage &m) {
            EXPECT_FALSE(m.has_position());
            // Comparing addresses shows that reading an absent position yields the shared default
            // instance and not an object of the message's own.
            EXPECT_EQ(&m.position(), &Coordinate::default_instance());
            EXPECT_FALSE(m.has_mode());
            EXPECT_EQ(m.mode(), EMessageMode_0);
        }),
    reparseCase<GameserverMessageChannelEvent>("GameserverMessageChannelEvent.event_out_of_range",
        varintField(3, 5) + lengthField(2, "Bob"), lengthField(2, "Bob") + varintField(3, 5),
        [](const GameserverMessageChannelEvent &m) {
            EXPECT_FALSE(m.has_event());
            EXPECT_EQ(m.player_name(), "Bob");
        }),
};

// The prefix keeps these instances apart from those that other case files create from the same
// test suites.
INSTANTIATE_TEST_SUITE_P(GameserverChat, TEnumValuesTest, ::testing::ValuesIn(EnumCases), enumCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverChat, TWireRoundTripTest, ::testing::ValuesIn(WireCases), wireCaseName);
INSTANTIATE_TEST_SUITE_P(GameserverChat, TReparseTest, ::testing::ValuesIn(ReparseCases), reparseCaseName);

} // namespace GameserverChatCases

} // namespace velmo::velmoprotobuf::test
