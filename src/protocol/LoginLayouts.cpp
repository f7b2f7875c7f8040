/*
 * Decodes server messages from the login phase and for the control of a running session, such as
 * waiting, the challenge, pings and death. Messages that consist of their code alone are
 * registered without a reader; the others get one that copies the body into the protobuf message
 * in wire order. Beyond the wire position no state is kept between messages.
 */
#include "LoginLayouts.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TWireReader.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

using TTranslator = TProtobufServerMessageTranslator;

// The one death type that is followed by a further byte; see readDead.
constexpr quint8 RegularDeath = 0;

/// Messages that carry one text in their field "message".
template <typename TPayload> void readMessageText(TTranslator &translator, TPayload &message)
{
    message.set_message(translator.readString());
}

// A text and then one byte, so the waiting time cannot exceed 255.
void readLoginWait(TTranslator &translator, proto::GameserverMessageLoginWait &message)
{
    message.set_message(translator.readString());
    message.set_wait_time(translator.getReader().readUInt8());
}

void readLoginSuccess(TTranslator &translator, proto::GameserverMessageLoginSuccess &message)
{
    TWireReader &reader = translator.getReader();
    message.set_player_creature_id(reader.readUInt32());
    message.set_beat_duration(reader.readUInt16());
    // The byte reader's scaled double keeps the offset difference exact over the whole
    // unsigned range.
    message.set_speed_formula_a(reader.readScaledDouble());
    // The three factors have the same encoding and are told apart by their order alone.
    message.set_speed_formula_b(reader.readScaledDouble());
    message.set_speed_formula_c(reader.readScaledDouble());
    message.set_can_report_bugs(reader.readBool());
    message.set_can_change_pvp_frame_setting(reader.readBool());
    message.set_export_mode_button_enabled(reader.readBool());
    // The text stands between the flags and the last 16-bit value, so that value has no fixed
    // offset and must be read after it.
    message.set_store_image_base_url(translator.readString());
    message.set_minimum_transfer_coins(reader.readUInt16());
}

void readStoreButtonIndicators(TTranslator &translator, proto::GameserverMessageStoreButtonIndicators &message)
{
    message.set_sale_flag(translator.getReader().readBool());
    message.set_new_flag(translator.getReader().readBool());
}

void readLoginChallenge(TTranslator &translator, proto::GameserverMessageLoginChallenge &message)
{
    message.set_challenge_word(translator.getReader().readUInt32());
    message.set_challenge_byte(translator.getReader().readUInt8());
}

// The length of the body depends on its first byte. Type 0 brings a fair fight factor, two bytes
// in all; for another type the body ends after one byte and the factor stays unset.
void readDead(TTranslator &translator, proto::GameserverMessageDead &message)
{
    const quint8 deathType = translator.getReader().readUInt8();
    message.set_death_type(static_cast<proto::EDeathKind>(deathType));
    if (deathType == RegularDeath) {
        message.set_fair_fight_factor(translator.getReader().readUInt8());
    }
}

} // namespace

// The error and the advice have the same body, a single text, and share the readMessageText
// template; login waiting needs its own reader for the extra byte.
void registerLoginLayouts(TServerMessageLayouts &layouts)
{
    using namespace proto;
    layouts.addEmpty<GameserverMessagePendingStateEntered>(10);
    layouts.addEmpty<GameserverMessageWorldEntered>(15);
    layouts.add<GameserverMessageLoginError, &readMessageText<GameserverMessageLoginError>>(20);
    layouts.add<GameserverMessageLoginAdvice, &readMessageText<GameserverMessageLoginAdvice>>(21);
    layouts.add<GameserverMessageLoginWait, &readLoginWait>(22);
    layouts.add<GameserverMessageLoginSuccess, &readLoginSuccess>(23);
    layouts.add<GameserverMessageStoreButtonIndicators, &readStoreButtonIndicators>(25);
    layouts.addEmpty<GameserverMessagePing>(29);
    layouts.addEmpty<GameserverMessagePingBack>(30);
    layouts.add<GameserverMessageLoginChallenge, &readLoginChallenge>(31);
    layouts.add<GameserverMessageDead, &readDead>(40);
}

} // namespace velmo::protocol
