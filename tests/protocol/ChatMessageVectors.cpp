/*
 * Builds a table of chat and buddy messages from the server, each row pairing the bytes on the
 * wire with the text form of the message they stand for. The bytes are chained field by field in
 * wire order, so a change to one side of a row needs the same change on the other. Messages with a
 * fixed layout are written out in chatMessageVectors, which then lets two helpers append the rows
 * for talk and server text, where the mode decides what lies before the text.
 */
#include <string>
#include "ProtocolTestSupport.h"
#include "ServerMessageVectors.h"

namespace velmo::protocol::test {
namespace {

// Ends in a space so that the text of the next field can be appended directly.
std::string modeText(int mode)
{
    return "mode: EMessageMode_" + std::to_string(mode) + " ";
}

// Builds everything in front of the part that depends on the mode: after 170 come the 32-bit
// statement id, the speaker's name, the 16-bit level and the mode byte. talkHeaderText spells out
// the same values and must stay in step.
TWire talkHeader(int mode)
{
    return TWire{170}.u32(77).str("Ann").u16(25).u8(static_cast<std::uint64_t>(mode));
}

std::string talkHeaderText(int mode)
{
    return "statement_id: 77 speaker_name: \"Ann\" speaker_level: 25 " + modeText(mode);
}

// The modes that carry a position or a channel id in a talk, and some that carry neither,
// among them modes that do carry extra bytes in a server text message.
void addTalkVectors(std::vector<TServerMessageVector> &vectors)
{
    for (int mode : {1, 2, 3, 9, 10, 36, 37}) {
        vectors.push_back({"talk in mode " + std::to_string(mode) + " carries the speaker's position",
                           talkHeader(mode).coord(1000, 1001, 7).str("hi"),
                           talkHeaderText(mode) + "position { x: 1000 y: 1001 z: 7 } text: \"hi\""});
    }
    for (int mode : {7, 8, 14}) {
        vectors.push_back({"talk in mode " + std::to_string(mode) + " carries a channel id",
                           talkHeader(mode).u16(5).str("hi"), talkHeaderText(mode) + "channel_id: 5 text: \"hi\""});
    }
    // 6, 23, 25, 33 and 43 do carry extra bytes in a server text, so one mode table used for both
    // messages would fail here.
    for (int mode : {0, 4, 5, 6, 11, 15, 23, 25, 33, 43}) {
        vectors.push_back({"talk in mode " + std::to_string(mode) + " goes straight on to the text",
                           talkHeader(mode).str("hi"), talkHeaderText(mode) + "text: \"hi\""});
    }
}

// Between the mode and the text: 2 bytes for a channel, 10 for one value at a position,
// 15 for two, none for the rest (among them modes that carry extra bytes in a talk).
void addServerTextVectors(std::vector<TServerMessageVector> &vectors)
{
    for (int mode : {6, 33, 34, 35}) {
        vectors.push_back({"server text in mode " + std::to_string(mode) + " carries a channel id",
                           TWire{180}.u8(static_cast<std::uint64_t>(mode)).u16(9).str("x"),
                           modeText(mode) + "channel_id: 9 text: \"x\""});
    }
    // The position takes 5 bytes (2 + 2 + 1) and each value 4 plus 1 for its color, hence 5 + 5 +
    // 5 = 15 here and 5 + 5 = 10 for the modes with one value. 0x80000000 is 2147483648 and would
    // turn negative if it were read as signed.
    for (int mode : {23, 24, 27}) {
        vectors.push_back({"server text in mode " + std::to_string(mode) + " carries two values at a position",
                           TWire{180}
                               .u8(static_cast<std::uint64_t>(mode))
                               .coord(1000, 1001, 7).u32(150).u8(180).u32(0x80000000).u8(35).str(""),
                           modeText(mode) +
                               "position { x: 1000 y: 1001 z: 7 } primary_value: 150 primary_color: 180 "
                               "secondary_value: 2147483648 secondary_color: 35 text: \"\""});
    }
    for (int mode : {25, 26, 28, 29, 43}) {
        vectors.push_back({"server text in mode " + std::to_string(mode) + " carries one value at a position",
                           TWire{180}
                               .u8(static_cast<std::uint64_t>(mode))
                               .coord(1000, 1001, 7).u32(40).u8(210).str("x"),
                           modeText(mode) +
                               "position { x: 1000 y: 1001 z: 7 } primary_value: 40 primary_color: 210 text: \"x\""});
    }
    // In a talk, 1 and 36 carry a position and 7 and 14 a channel id; here the text must follow at
    // once.
    for (int mode : {0, 1, 7, 14, 17, 22, 30, 36, 42}) {
        vectors.push_back({"server text in mode " + std::to_string(mode) + " goes straight on to the text",
                           TWire{180}.u8(static_cast<std::uint64_t>(mode)).str("x"), modeText(mode) + "text: \"x\""});
    }
}

} // namespace

std::vector<TServerMessageVector> chatMessageVectors()
{
    // Lists carry their count in front: in the first buddy row u8(2) announces the groups 4 and 9,
    // and in the group row the 2 after 212 announces two groups before the final value 8. An empty
    // list is still sent as a count of 0, and "participants { }" shows that the part is then
    // present but empty. A status change names two fields only, so none of the other buddy fields
    // may be set.
    std::vector<TServerMessageVector> vectors = {
        {"channels", TWire{171, 2}.u16(0).str("Guild").u16(5).str("Trade"),
         "channels { channel_id: 0 name: \"Guild\" } channels { channel_id: 5 name: \"Trade\" }"},
        {"open channel with participants, then invitees",
         TWire{172}.u16(10).str("Party").u16(2).str("Ann").str("Bob").u16(1).str("Cid"),
         "channel_id: 10 name: \"Party\" participants { participants: \"Ann\" participants: \"Bob\" "
         "invitees: \"Cid\" }"},
        {"open own channel, nobody in it yet", TWire{178}.u16(11).str("Ann's Channel").u16(0).u16(0),
         "channel_id: 11 name: \"Ann's Channel\" participants { }"},
        {"private channel", TWire{173}.str("Bob"), "name: \"Bob\""},
        {"edit guild message", TWire{174}.str("Meet at noon."), "text: \"Meet at noon.\""},
        {"close channel", TWire{179}.u16(11), "channel_id: 11"},
        {"channel event", TWire{243}.u16(10).str("Bob").u8(3),
         "channel_id: 10 player_name: \"Bob\" event: EChannelEventType_3"},
        {"buddy data with its groups",
         TWire{210}.u32(0x10000001).str("Ann").str("healer").u32(3).u8(1).u8(1).u8(2).u8(4).u8(9),
         "buddy { creature_id: 268435457 name: \"Ann\" description: \"healer\" icon_id: 3 notify_login: true "
         "status: EBuddyStatus_1 group_ids: 4 group_ids: 9 }"},
        {"buddy data without groups", TWire{210}.u32(7).str("Bob").str("").u32(0).u8(0).u8(0).u8(0),
         "buddy { creature_id: 7 name: \"Bob\" description: \"\" icon_id: 0 notify_login: false "
         "status: EBuddyStatus_0 }"},
        {"buddy status change sets only id and status", TWire{211}.u32(7).u8(2),
         "buddy { creature_id: 7 status: EBuddyStatus_2 }"},
        {"buddy group data", TWire{212, 2}.u8(1).str("Friends").u8(0).u8(5).str("Raid").u8(1).u8(8),
         "groups { group_id: 1 name: \"Friends\" user_defined: false } "
         "groups { group_id: 5 name: \"Raid\" user_defined: true } value: 8",
         213},
        {"buddy group data without groups", TWire{212, 0, 3}, "value: 3", 213},
    };
    addTalkVectors(vectors);
    addServerTextVectors(vectors);
    return vectors;
}

} // namespace velmo::protocol::test
