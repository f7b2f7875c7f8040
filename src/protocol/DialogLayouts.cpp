/*
 * Decodes server messages that open text editors, dialogs and quest views or set a minimap mark.
 * Each reader copies one message body from the wire into its protobuf message, field by field in
 * wire order, and the register function attaches it to its message code. Lists are preceded by
 * their length, whose width differs from message to message, so the width read must be the one the
 * message uses.
 */
#include "DialogLayouts.h"
#include "protocol/ProtobufPositionHelpers.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TWireReader.h"

namespace velmo::protocol {
namespace proto = velmo::protobuf::protocol;
namespace {

using TTranslator = TProtobufServerMessageTranslator;

// The object sits between the identifier and the length limit. How many bytes it takes depends on
// the object, so the limit and the three texts can be found only after readObject has consumed it.
void readEditText(TTranslator &translator, proto::GameserverMessageEditText &message)
{
    message.set_edit_identifier(translator.getReader().readUInt32());
    translator.readObject(*message.mutable_object());
    message.set_maximum_text_length(translator.getReader().readUInt16());
    message.set_text(translator.readString());
    message.set_text_author(translator.readString());
    message.set_text_date(translator.readString());
}

void readEditList(TTranslator &translator, proto::GameserverMessageEditList &message)
{
    // Here the type byte precedes the identifier, and no object follows.
    message.set_edit_list_type(static_cast<proto::EEditListType>(translator.getReader().readUInt8()));
    message.set_edit_identifier(translator.getReader().readUInt32());
    message.set_text(translator.readString());
}

void readAutomapFlag(TTranslator &translator, proto::GameserverMessageAutomapFlag &message)
{
    setProtobufCoordinate(*message.mutable_position(), translator.getProtocolReader().readCoordinate());
    message.set_mark_type(translator.getReader().readUInt8());
    message.set_description(translator.readString());
}

void readShowMessageDialog(TTranslator &translator, proto::GameserverMessageShowMessageDialog &message)
{
    message.set_dialog_type(static_cast<proto::EMessageDialogType>(translator.getReader().readUInt8()));
    message.set_message(translator.readString());
}

// The number of quests is a 16-bit value, while readQuestLine counts its flags with a single byte;
// the two loops are not interchangeable.
void readQuestLog(TTranslator &translator, proto::GameserverMessageQuestLog &message)
{
    const quint16 count = translator.getReader().readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        proto::QuestLine &line = *message.add_quest_lines();
        line.set_quest_id(translator.getReader().readUInt16());
        line.set_name(translator.readString());
        line.set_completed(translator.getReader().readBool());
    }
}

void readQuestLine(TTranslator &translator, proto::GameserverMessageQuestLine &message)
{
    message.set_quest_id(translator.getReader().readUInt16());
    const quint8 count = translator.getReader().readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        proto::QuestFlag &flag = *message.add_flags();
        flag.set_name(translator.readString());
        flag.set_description(translator.readString());
    }
}

// Takes the repeated field instead of a message so that buttons and choices can share it. The list
// owns the added pairs; a count of 0 leaves it empty.
void readLabelValuePairs(TTranslator &translator, google::protobuf::RepeatedPtrField<proto::LabelValuePair> &pairs)
{
    const quint8 count = translator.getReader().readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        proto::LabelValuePair &pair = *pairs.Add();
        pair.set_label(translator.readString());
        pair.set_value(translator.getReader().readUInt8());
    }
}

void readShowModalDialog(TTranslator &translator, proto::GameserverMessageShowModalDialog &message)
{
    TWireReader &reader = translator.getReader();
    message.set_dialog_id(reader.readUInt32());
    message.set_title(translator.readString());
    message.set_message(translator.readString());
    // Buttons come before choices. Both lists have the same form, so a swap would decode without
    // an error and offer the choices as buttons.
    readLabelValuePairs(translator, *message.mutable_buttons());
    readLabelValuePairs(translator, *message.mutable_choices());
    // The escape button precedes the enter button. They are single bytes, as are the pair values
    // read above.
    message.set_default_escape_button(reader.readUInt8());
    message.set_default_enter_button(reader.readUInt8());
    message.set_is_persistent(reader.readBool());
}

} // namespace

// Codes are spread over several number ranges, so a neighbouring number is no hint that a message
// belongs here.
void registerDialogLayouts(TServerMessageLayouts &layouts)
{
    using namespace proto;
    layouts.add<GameserverMessageEditText, &readEditText>(150);
    layouts.add<GameserverMessageEditList, &readEditList>(151);
    layouts.add<GameserverMessageAutomapFlag, &readAutomapFlag>(221);
    layouts.add<GameserverMessageShowMessageDialog, &readShowMessageDialog>(237);
    layouts.add<GameserverMessageQuestLog, &readQuestLog>(240);
    layouts.add<GameserverMessageQuestLine, &readQuestLine>(241);
    layouts.add<GameserverMessageShowModalDialog, &readShowModalDialog>(250);
}

} // namespace velmo::protocol
