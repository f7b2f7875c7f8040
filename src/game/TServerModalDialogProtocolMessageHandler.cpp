/*
 * Converts in both directions between protobuf messages and the dialog's own data: a definition
 * from the server leaves as openModalDialog, an answer as sendAnswerModalDialog. No state is kept
 * between the two, so the caller has to supply the dialog id again when answering.
 */
#include "TServerModalDialogProtocolMessageHandler.h"

namespace velmo::game {
namespace {

namespace proto = protobuf::protocol;

// The pair's value becomes the id and its label the text, in the order received; an empty field
// gives an empty list.
std::vector<TServerModalDialogData::TEntry>
entriesOf(const google::protobuf::RepeatedPtrField<proto::LabelValuePair> &Pairs)
{
    std::vector<TServerModalDialogData::TEntry> entries;
    entries.reserve(static_cast<std::size_t>(Pairs.size()));
    for (const proto::LabelValuePair &pair : Pairs) {
        entries.emplace_back(pair.value(), QString::fromStdString(pair.label()));
    }
    return entries;
}

} // namespace

TServerModalDialogProtocolMessageHandler::TServerModalDialogProtocolMessageHandler()
{
    // Lets openModalDialog pass the data by value through a queued connection.
    qRegisterMetaType<TServerModalDialogData>("velmo::game::TServerModalDialogData");
}

void TServerModalDialogProtocolMessageHandler::handleShowModalDialogMessage(
    const proto::GameserverMessageShowModalDialog &ShowModalDialogMessage)
{
    TServerModalDialogData data;
    data.m_DialogId = ShowModalDialogMessage.dialog_id();
    data.m_Title = QString::fromStdString(ShowModalDialogMessage.title());
    data.m_Text = QString::fromStdString(ShowModalDialogMessage.message());
    data.m_DefaultEnterButton = ShowModalDialogMessage.default_enter_button();
    data.m_DefaultEscapeButton = ShowModalDialogMessage.default_escape_button();
    data.m_Persistent = ShowModalDialogMessage.is_persistent();
    data.m_Choices = entriesOf(ShowModalDialogMessage.choices());
    data.m_Buttons = entriesOf(ShowModalDialogMessage.buttons());
    Q_EMIT openModalDialog(data);
}

void TServerModalDialogProtocolMessageHandler::answerModalDialog(quint32 DialogId, quint32 ButtonId, quint32 ChoiceId)
{
    proto::GameclientMessageAnswerModalDialog answer;
    // The ids go out as given, without a check against the dialog that was shown.
    answer.set_dialog_id(DialogId);
    answer.set_button(ButtonId);
    answer.set_choice(ChoiceId);
    Q_EMIT sendAnswerModalDialog(answer);
}

} // namespace velmo::game
