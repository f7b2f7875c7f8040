/*
 * Tests the modal dialog handler alone, with neither session nor network. Going in, a protobuf
 * message is handed over and the dialog data in the emitted signal is compared with it; going out,
 * an answer is given and the emitted protobuf message is compared. Both directions are read right
 * after the call, so the handler has to emit synchronously.
 */
#include <gtest/gtest.h>
#include <QSignalSpy>
#include "game/TServerModalDialogProtocolMessageHandler.h"

namespace velmo::game {
namespace {

namespace proto = protobuf::protocol;

// Add() appends an element that the list owns and returns a pointer to it, so the order of the
// calls is the order the dialog has to keep.
void addPair(google::protobuf::RepeatedPtrField<proto::LabelValuePair> &pairs, const std::string &label, quint32 value)
{
    proto::LabelValuePair &pair = *pairs.Add();
    pair.set_label(label);
    pair.set_value(value);
}

// Returns the data of the one dialog the message opens. If none was opened, the count check fails
// and an empty dialog is returned, which avoids reading the first entry of an empty spy.
TServerModalDialogData openedDialog(TServerModalDialogProtocolMessageHandler &handler,
                                    const proto::GameserverMessageShowModalDialog &message)
{
    QSignalSpy opened(&handler, &TServerModalDialogProtocolMessageHandler::openModalDialog);
    handler.handleShowModalDialogMessage(message);
    EXPECT_EQ(opened.count(), 1);
    return opened.isEmpty() ? TServerModalDialogData() : opened.at(0).at(0).value<TServerModalDialogData>();
}

TEST(TServerModalDialogProtocolMessageHandlerTest, dialogShouldKeepTheServersIdsAndOrderNotThePositions)
{
    TServerModalDialogProtocolMessageHandler handler;
    proto::GameserverMessageShowModalDialog message;
    // The id lies above the signed 32-bit range and has bits in both halves: cut to 16 bits it
    // would be 1.
    message.set_dialog_id(0xCAFE0001);
    message.set_title("Ferry");
    // The accented letter takes two bytes in UTF-8, so reading the text as Latin-1 would give one
    // character too many.
    message.set_message(u8"Where to, trav\u00e9ller?");
    addPair(*message.mutable_buttons(), "Go", 9);
    addPair(*message.mutable_buttons(), "Cancel", 5);
    // The ids are neither sorted nor equal to positions. Sorting would give 3, 12, 40 and counting
    // would give 0, 1, 2; expected is 12, 3, 40.
    addPair(*message.mutable_choices(), "North", 12);
    addPair(*message.mutable_choices(), "South", 3);
    addPair(*message.mutable_choices(), "East", 40);
    message.set_default_enter_button(9);
    message.set_default_escape_button(5);
    message.set_is_persistent(true);

    const TServerModalDialogData data = openedDialog(handler, message);
    EXPECT_EQ(data.m_DialogId, 0xCAFE0001u);
    EXPECT_EQ(data.m_Title, QStringLiteral("Ferry"));
    EXPECT_EQ(data.m_Text, QString::fromUtf8(u8"Where to, trav\u00e9ller?")) << "texts arrive as UTF-8";
    using TEntries = std::vector<TServerModalDialogData::TEntry>;
    EXPECT_EQ(data.m_Buttons, (TEntries{{9, "Go"}, {5, "Cancel"}}));
    EXPECT_EQ(data.m_Choices, (TEntries{{12, "North"}, {3, "South"}, {40, "East"}}));
    EXPECT_EQ(data.m_DefaultEnterButton, 9u);
    EXPECT_EQ(data.m_DefaultEscapeButton, 5u);
    EXPECT_TRUE(data.m_Persistent);
}

TEST(TServerModalDialogProtocolMessageHandlerTest, aBareDialogShouldBeEmptyAndNotPersistent)
{
    // Title, text, choices and the persistent flag are left unset, so the handler sees protobuf's
    // defaults for them.
    TServerModalDialogProtocolMessageHandler handler;
    proto::GameserverMessageShowModalDialog message;
    message.set_dialog_id(4);
    addPair(*message.mutable_buttons(), "Ok", 1);

    const TServerModalDialogData data = openedDialog(handler, message);
    EXPECT_EQ(data.m_DialogId, 4u);
    EXPECT_TRUE(data.m_Choices.empty());
    EXPECT_EQ(data.m_Buttons.size(), 1u);
    EXPECT_FALSE(data.m_Persistent);
    EXPECT_TRUE(data.m_Title.isEmpty());
}

TEST(TServerModalDialogProtocolMessageHandlerTest, answerShouldCarryAllThreeIds)
{
    TServerModalDialogProtocolMessageHandler handler;
    std::vector<proto::GameclientMessageAnswerModalDialog> sent;
    QObject::connect(&handler, &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog, &handler,
                     [&sent](const proto::GameclientMessageAnswerModalDialog &answer) { sent.push_back(answer); });
    // 255 is the largest value of a byte and has to pass as an ordinary choice.
    handler.answerModalDialog(0xCAFE0001, 9, 255);
    ASSERT_EQ(sent.size(), 1u);
    const proto::GameclientMessageAnswerModalDialog &answer = sent.front();
    EXPECT_EQ(answer.dialog_id(), 0xCAFE0001u);
    EXPECT_EQ(answer.button(), 9u);
    EXPECT_EQ(answer.choice(), 255u);
    // A getter returns a default for an unset field, so presence is checked separately from the
    // values.
    EXPECT_TRUE(answer.has_dialog_id() && answer.has_button() && answer.has_choice());
}

} // namespace
} // namespace velmo::game
