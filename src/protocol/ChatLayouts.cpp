/*
 * Reads chat, channel and buddy messages from the server's stream into protobuf payloads.
 * registerChatLayouts() ties each message number to a payload type and the reader function that
 * fills it. A reader takes the fields strictly in stream order, mixing plain numbers with the
 * translator's strings and coordinates, so a field left out or swapped would shift everything
 * behind it. Talk and text messages have no fixed layout: their mode byte decides, through the
 * small mode tests, which optional fields come before the text.
 */
#include "ChatLayouts.h"
#include <initializer_list>
#include "protocol/ProtobufPositionHelpers.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TWireReader.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

using TTranslator = TProtobufServerMessageTranslator;

// A mode that is in none of the lists gives false everywhere, which the readers take to mean that
// no optional field follows.
bool isOneOf(quint8 mode, std::initializer_list<quint8> modes)
{
    for (quint8 candidate : modes) {
        if (candidate == mode) {
            return true;
        }
    }
    return false;
}

// Spoken texts: where the speaker stands, so the text can be shown above the speaker.
bool talkCarriesPosition(quint8 mode)
{
    // This list and the one in talkCarriesChannel() share no mode, so the order of the two tests
    // in readTalk() does not matter. Keep them apart when adding a mode.
    return isOneOf(mode, {1, 2, 3, 9, 10, 36, 37});
}

bool talkCarriesChannel(quint8 mode)
{
    return isOneOf(mode, {7, 8, 14});
}

bool messageCarriesChannel(quint8 mode)
{
    // The same mode can mean a different layout in the two message kinds: mode 7 brings a channel
    // in readTalk() but not in readMessage(), and mode 6 the other way round.
    return isOneOf(mode, {6, 33, 34, 35});
}

// Damage, healing and experience texts with one value shown on the map.
bool messageCarriesPrimaryValue(quint8 mode)
{
    return isOneOf(mode, {25, 26, 28, 29, 43});
}

// The same with a second value, for damage of two kinds at once.
bool messageCarriesTwoValues(quint8 mode)
{
    // A mode belongs either here or in messageCarriesPrimaryValue(). readMessage() accepts both
    // lists for the first value and asks for this one alone before it reads a second.
    return isOneOf(mode, {23, 24, 27});
}

void readTalk(TTranslator &translator, proto::GameserverMessageTalk &message)
{
    TWireReader &reader = translator.getReader();
    message.set_statement_id(reader.readUInt32());
    message.set_speaker_name(translator.readString());
    message.set_speaker_level(reader.readUInt16());
    // The raw byte is kept for the layout tests, next to the enum value stored in the payload.
    const quint8 mode = reader.readUInt8();
    message.set_mode(static_cast<proto::EMessageMode>(mode));
    // Mode 1 reads a coordinate before the text and mode 7 a 16-bit channel id, while mode 4 goes
    // straight to the text.
    if (talkCarriesPosition(mode)) {
        setProtobufCoordinate(*message.mutable_position(), translator.getProtocolReader().readCoordinate());
    } else if (talkCarriesChannel(mode)) {
        message.set_channel_id(reader.readUInt16());
    }
    message.set_text(translator.readString());
}

void readMessage(TTranslator &translator, proto::GameserverMessageMessage &message)
{
    TWireReader &reader = translator.getReader();
    const quint8 mode = reader.readUInt8();
    message.set_mode(static_cast<proto::EMessageMode>(mode));
    if (messageCarriesChannel(mode)) {
        message.set_channel_id(reader.readUInt16());
    } else if (messageCarriesPrimaryValue(mode) || messageCarriesTwoValues(mode)) {
        setProtobufCoordinate(*message.mutable_position(), translator.getProtocolReader().readCoordinate());
        message.set_primary_value(reader.readUInt32());
        message.set_primary_color(reader.readUInt8());
        // Mode 23 reads position, value, colour, second value, second colour and then the text;
        // mode 25 goes to the text after the first colour.
        if (messageCarriesTwoValues(mode)) {
            message.set_secondary_value(reader.readUInt32());
            message.set_secondary_color(reader.readUInt8());
        }
    }
    message.set_text(translator.readString());
}

void readChannels(TTranslator &translator, proto::GameserverMessageChannels &message)
{
    const quint8 count = translator.getReader().readUInt8();
    // The counter has the same type as the count, so even 255 channels, the most one byte can
    // announce, end the loop without wrapping.
    for (quint8 i = 0; i < count; ++i) {
        proto::Channel &channel = *message.add_channels();
        channel.set_channel_id(translator.getReader().readUInt16());
        channel.set_name(translator.readString());
    }
}

void readNames(TTranslator &translator, google::protobuf::RepeatedPtrField<std::string> &names)
{
    // Names are counted in 16 bits, unlike the one-byte counts of channels and buddy groups. A
    // count of 0 adds nothing.
    const quint16 count = translator.getReader().readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        *names.Add() = translator.readString();
    }
}

/// A channel that opens, the player's own or another, with who is in it and who is invited.
template <typename TPayload> void readOpenChannel(TTranslator &translator, TPayload &message)
{
    // Both payload types must offer the same fields, since one layout serves them.
    message.set_channel_id(translator.getReader().readUInt16());
    message.set_name(translator.readString());
    // Asking for the mutable sub-message creates it, so it is present even when both lists turn
    // out empty.
    proto::ChatChannelParticipants &participants = *message.mutable_participants();
    // Each list brings its own count. The two look alike in the stream, so swapping these lines
    // would still read through but would list invited players as present.
    readNames(translator, *participants.mutable_participants());
    readNames(translator, *participants.mutable_invitees());
}

void readPrivateChannel(TTranslator &translator, proto::GameserverMessagePrivateChannel &message)
{
    // Only a name arrives here, with no channel id, unlike the messages that open a channel.
    message.set_name(translator.readString());
}

void readEditGuildMessage(TTranslator &translator, proto::GameserverMessageEditGuildMessage &message)
{
    message.set_text(translator.readString());
}

void readCloseChannel(TTranslator &translator, proto::GameserverMessageCloseChannel &message)
{
    message.set_channel_id(translator.getReader().readUInt16());
}

void readChannelEvent(TTranslator &translator, proto::GameserverMessageChannelEvent &message)
{
    message.set_channel_id(translator.getReader().readUInt16());
    message.set_player_name(translator.readString());
    message.set_event(static_cast<proto::EChannelEventType>(translator.getReader().readUInt8()));
}

void readBuddyData(TTranslator &translator, proto::GameserverMessageBuddyData &message)
{
    TWireReader &reader = translator.getReader();
    proto::BuddyInfo &buddy = *message.mutable_buddy();
    buddy.set_creature_id(reader.readUInt32());
    buddy.set_name(translator.readString());
    buddy.set_description(translator.readString());
    buddy.set_icon_id(reader.readUInt32());
    buddy.set_notify_login(reader.readBool());
    buddy.set_status(static_cast<proto::EBuddyStatus>(reader.readUInt8()));
    // The group ids close the record, one byte each after a one-byte count; with a count of 0 the
    // list stays empty.
    const quint8 groupCount = reader.readUInt8();
    for (quint8 i = 0; i < groupCount; ++i) {
        buddy.add_group_ids(reader.readUInt8());
    }
}

void readBuddyStatusChange(TTranslator &translator, proto::GameserverMessageBuddyStatusChange &message)
{
    // Uses the same BuddyInfo type as readBuddyData() but fills only the id and the status. The
    // other fields stay unset, so a receiver must not copy them over a known buddy's name or
    // description.
    proto::BuddyInfo &buddy = *message.mutable_buddy();
    buddy.set_creature_id(translator.getReader().readUInt32());
    buddy.set_status(static_cast<proto::EBuddyStatus>(translator.getReader().readUInt8()));
}

void readBuddyGroupData(TTranslator &translator, proto::GameserverMessageBuddyGroupData &message)
{
    TWireReader &reader = translator.getReader();
    const quint8 count = reader.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        proto::BuddyGroupInfo &group = *message.add_groups();
        group.set_group_id(reader.readUInt8());
        group.set_name(translator.readString());
        group.set_user_defined(reader.readBool());
    }
    // This byte comes once after the whole list, not once for each group, so it must be read
    // outside the loop.
    message.set_value(reader.readUInt8());
}

} // namespace

void registerChatLayouts(TServerMessageLayouts &layouts)
{
    using namespace proto;
    // The reader is a template argument next to its payload type, so the pair is fixed at compile
    // time. Messages 172 and 178 share one reader template but fill different payload types.
    layouts.add<GameserverMessageTalk, &readTalk>(170);
    layouts.add<GameserverMessageChannels, &readChannels>(171);
    layouts.add<GameserverMessageOpenChannel, &readOpenChannel<GameserverMessageOpenChannel>>(172);
    layouts.add<GameserverMessagePrivateChannel, &readPrivateChannel>(173);
    layouts.add<GameserverMessageEditGuildMessage, &readEditGuildMessage>(174);
    layouts.add<GameserverMessageOpenOwnChannel, &readOpenChannel<GameserverMessageOpenOwnChannel>>(178);
    layouts.add<GameserverMessageCloseChannel, &readCloseChannel>(179);
    layouts.add<GameserverMessageMessage, &readMessage>(180);
    layouts.add<GameserverMessageBuddyData, &readBuddyData>(210);
    layouts.add<GameserverMessageBuddyStatusChange, &readBuddyStatusChange>(211);
    // Lands in the payload's own extension, 213.
    layouts.add<GameserverMessageBuddyGroupData, &readBuddyGroupData>(212);
    layouts.add<GameserverMessageChannelEvent, &readChannelEvent>(243);
}

} // namespace velmo::protocol
