/*
 * Opens one shared text dialog for four uses and sends an edited text back to the session. Each
 * show method stores the edit mode, identifier and list type, fills the UI data object and then
 * has showFilledDialog rebuild the view. On submit, the stored mode selects which handler method
 * gets the answer, so these fields must describe the dialog on screen. A session change closes the
 * dialog first, so an answer cannot reach a session that did not ask for it.
 */
#include "TEditTextController.h"
#include <limits>
#include "game/IEditTextObjectInstance.h"
#include "game/IGameSession.h"
#include "game/TEditTextProtocolMessageHandler.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/dialogs/TEditTextUIData.h"

namespace velmo::gamewindow {
namespace {

// A write-once object accepts text only while it is still empty: with "abc" on it and no plain
// write flag it opens read-only. A null instance is never writable.
bool isObjectWritable(const game::IEditTextObjectInstance *pInstance, const QString &Text)
{
    return pInstance && (pInstance->hasWriteFlag() || (pInstance->hasWriteOnceFlag() && Text.isEmpty()));
}

// Builds the line above the text. The author is tested before the date, so a date without an
// author is not shown. An editable object gets the prompt for new text as a second line, whether
// or not it already holds text.
QString objectTextDescription(const QString &Text, const QString &TextAuthor, const QString &TextDate, bool Editable)
{
    QString description;
    if (!Text.isEmpty()) {
        if (TextAuthor.isEmpty()) {
            description = qtTrId("edit_text_no_author");
        } else if (TextDate.isEmpty()) {
            description = qtTrId("edit_text_name_only").arg(TextAuthor);
        } else {
            // The two-argument form fills both places in one pass, so a "%2" inside the author's
            // name stays as typed.
            description = qtTrId("edit_text_name_plus_date").arg(TextAuthor, TextDate);
        }
    } else {
        description = Editable ? qtTrId("edit_text_writable") : qtTrId("edit_text_unwritable");
    }
    if (Editable) {
        description += QLatin1Char('\n') + qtTrId("edit_text_enter_new_text");
    }
    return description;
}

// Caps at the largest int before converting: 3000000000 becomes 2147483647, where a bare cast
// could give a negative limit.
int clampedLength(std::size_t Length)
{
    return Length > static_cast<std::size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                              : static_cast<int>(Length);
}

} // namespace

TEditTextController::TEditTextController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_pUIData(std::make_unique<TEditTextUIData>())
{
}

// Defined here, where TEditTextUIData is complete; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
TEditTextController::~TEditTextController() = default;

QObject *TEditTextController::getModelData() const
{
    return m_pUIData.get();
}

void TEditTextController::connectToGameSession(std::shared_ptr<game::IGameSession> session)
{
    closeDialog();
    // Lets go of the old session's object, which also stops its animation.
    m_pUIData->dropAppearanceInstance();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(session);
    // With a null session the controller stays disconnected, and sendNewText drops whatever is
    // submitted.
    if (!m_pGameSession) {
        return;
    }
    const auto pHandler = m_pGameSession->getEditTextProtocolMessageHandler();
    if (!pHandler) {
        return;
    }
    using Handler = game::TEditTextProtocolMessageHandler;
    m_SessionConnections.addConnection(
        connect(pHandler.get(), &Handler::requestEditTextDialog, this, &TEditTextController::showEditTextDialog));
    m_SessionConnections.addConnection(
        connect(pHandler.get(), &Handler::requestEditListDialog, this, &TEditTextController::showEditListDialog));
    m_SessionConnections.addConnection(connect(pHandler.get(), &Handler::requestEditGuildMessageDialog, this,
                                               &TEditTextController::showEditGuildMessageDialog));
}

void TEditTextController::createDialogItem()
{
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/EditTextDialog.qml")));
}

void TEditTextController::updateWithTimestamp(qint64 Timestamp)
{
    m_pUIData->updateWithTimestamp(Timestamp);
}

void TEditTextController::showEditGuildMessageDialog(QString Text)
{
    m_EditMode = EditModeGuildMessage;
    // The guild message answer carries only the text, so the identifier and list type are merely
    // reset here.
    m_EditIdentifier = 0;
    m_ListType = game::EditListType0;
    m_pUIData->setData(qtTrId("edit_text_caption"), Text, QString(), GuildMessageMaximumLength, true, nullptr);
    showFilledDialog();
}

void TEditTextController::showEditTextDialog(game::TEditIdentifier EditIdentifier, QString Text,
                                             std::size_t MaximumTextLength,
                                             std::shared_ptr<game::IEditTextObjectInstance> pAppearanceInstance,
                                             QString TextAuthor, QString TextDate)
{
    m_EditMode = EditModeObjectText;
    m_EditIdentifier = EditIdentifier;
    m_ListType = game::EditListType0;
    // Must be worked out before the instance is moved into setData below, which leaves this
    // pointer empty.
    const bool editable = isObjectWritable(pAppearanceInstance.get(), Text);
    const QString caption = editable ? qtTrId("edit_text_caption") : qtTrId("edit_text_show_text");
    m_pUIData->setData(caption, Text, objectTextDescription(Text, TextAuthor, TextDate, editable),
                       clampedLength(MaximumTextLength), editable, std::move(pAppearanceInstance));
    showFilledDialog();
}

void TEditTextController::showEditListDialog(game::TEditIdentifier EditIdentifier, QString Text,
                                             game::EEditListType EditListType)
{
    m_EditMode = EditModeList;
    m_EditIdentifier = EditIdentifier;
    // Kept because the server's list type has to go back with the answer.
    m_ListType = EditListType;
    m_pUIData->setData(qtTrId("edit_text_edit_list"), Text, qtTrId("edit_text_one_per_line"), ListMaximumLength, true,
                       nullptr);
    showFilledDialog();
}

void TEditTextController::showReadOnlyText(QString DialogCaption, QString Text)
{
    // Shares the object mode with identifier 0. The false editable flag passed below is what stops
    // submitNewText from answering for that identifier.
    m_EditMode = EditModeObjectText;
    m_EditIdentifier = 0;
    m_ListType = game::EditListType0;
    const int length = Text.length();
    m_pUIData->setData(DialogCaption, Text, QString(), length, false, nullptr);
    showFilledDialog();
}

// Expects setData to have run already: caption, text and limit are constant properties without a
// change signal, so a new view has to find them in place when it is created. Closing comes first
// because createDialogItem does nothing while an item still exists.
void TEditTextController::showFilledDialog()
{
    runDialogSlot("Showing the text dialog", [this] {
        closeDialog();
        createDialogItem();
        displayDialog();
    });
}

// Closes the dialog in either case, but sends only if the text was editable. The cut applies here
// whatever the view allowed: a guild message of 300 characters goes out as its first 255.
void TEditTextController::submitNewText(QString NewText)
{
    runDialogSlot("Submitting the edited text", [&] {
        closeDialog();
        const bool editable = m_pUIData->isTextEditable();
        const int maximumLength = m_pUIData->getMaximumEditTextLength();
        m_pUIData->dropAppearanceInstance();
        if (editable) {
            sendNewText(NewText.left(maximumLength));
        }
    });
}

void TEditTextController::sendNewText(const QString &NewText)
{
    // The handler is fetched anew for each answer; without a session or handler the text is
    // silently dropped.
    const auto pHandler = m_pGameSession ? m_pGameSession->getEditTextProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        return;
    }
    switch (m_EditMode) {
    case EditModeObjectText:
        pHandler->answerEditText(m_EditIdentifier, NewText);
        break;
    case EditModeList:
        pHandler->answerEditList(m_EditIdentifier, NewText, m_ListType);
        break;
    case EditModeGuildMessage:
        pHandler->answerEditGuildMessage(NewText);
        break;
    default:
        break;
    }
}

// Closes without sending anything, so the server gets no answer from here.
void TEditTextController::abortEditing()
{
    runDialogSlot("Aborting the text edit", [this] {
        closeDialog();
        m_pUIData->dropAppearanceInstance();
    });
}

} // namespace velmo::gamewindow
