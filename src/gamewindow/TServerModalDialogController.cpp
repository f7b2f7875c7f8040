/*
 * Shows the modal dialogs a game server asks for and sends the player's answer back. The session's
 * protocol handler signals showDialog, which stores the data and opens the item. The getters hand
 * out texts and default buttons by list position, and answerButtonClicked turns positions back
 * into the server's ids. The session current at opening is remembered, because only that session
 * may receive the answer.
 */
#include "TServerModalDialogController.h"
#include "game/IGameSession.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "gamewindow/DialogSlotGuard.h"

namespace velmo::gamewindow {
namespace {

using TEntries = std::vector<game::TServerModalDialogData::TEntry>;

QStringList textsOf(const TEntries &Entries)
{
    QStringList texts;
    for (const auto &entry : Entries) {
        texts.append(entry.second);
    }
    return texts;
}

// Any position outside the list gives NoSelection: with two entries, 0 and 1 give ids, while -1
// and 2 do not.
quint32 idAt(const TEntries &Entries, int Index)
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= Entries.size()) {
        return TServerModalDialogController::NoSelection;
    }
    return Entries[static_cast<std::size_t>(Index)].first;
}

// The reverse of idAt. With ids 7 and 9, id 9 gives 1; an unknown id gives -1, and the first match
// wins if an id occurs twice.
int indexOf(const TEntries &Entries, quint32 Id)
{
    for (std::size_t index = 0; index < Entries.size(); ++index) {
        if (Entries[index].first == Id) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

} // namespace

TServerModalDialogController::TServerModalDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

void TServerModalDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> session)
{
    // A persistent dialog outlives its session, but is then answered to no one: its ids mean
    // nothing to another session.
    if (!m_ModalDialogData.m_Persistent) {
        closeDialog();
    }
    // The old handler is cut off before the session is replaced, so it can no longer open a dialog
    // here.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(session);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getServerModalDialogProtocolMessageHandler()) {
        m_SessionConnections.addConnection(connect(pHandler.get(),
                                                   &game::TServerModalDialogProtocolMessageHandler::openModalDialog,
                                                   this, &TServerModalDialogController::showDialog));
    }
}

void TServerModalDialogController::createDialogItem()
{
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/ServerModalDialog.qml")));
}

void TServerModalDialogController::showDialog(game::TServerModalDialogData ModalDialogData)
{
    runDialogSlot("Showing the server's dialog", [&] {
        // The previous dialog is closed before its data is overwritten, and the new data is in
        // place before the item is created and displayed.
        closeDialog();
        m_ModalDialogData = std::move(ModalDialogData);
        m_pDialogSession = m_pGameSession;
        createDialogItem();
        displayDialog();
    });
}

QStringList TServerModalDialogController::getSelectionList() const
{
    return textsOf(m_ModalDialogData.m_Choices);
}

QStringList TServerModalDialogController::getAnswerButtons() const
{
    return textsOf(m_ModalDialogData.m_Buttons);
}

int TServerModalDialogController::getDefaultEnterButtonIndex() const
{
    return indexOf(m_ModalDialogData.m_Buttons, m_ModalDialogData.m_DefaultEnterButton);
}

int TServerModalDialogController::getDefaultEscapeButtonIndex() const
{
    return indexOf(m_ModalDialogData.m_Buttons, m_ModalDialogData.m_DefaultEscapeButton);
}

void TServerModalDialogController::answerButtonClicked(int ButtonIndex, int SelectionIndex)
{
    runDialogSlot("Answering the server's dialog", [&] {
        const auto pDialogSession = m_pDialogSession.lock();
        // These differ once a persistent dialog has outlived its session; the click then only
        // closes it. The null test matters because an expired dialog session also locks to null
        // and would equal a missing current one.
        if (m_pGameSession && m_pGameSession == pDialogSession) {
            if (const auto pHandler = m_pGameSession->getServerModalDialogProtocolMessageHandler()) {
                pHandler->answerModalDialog(m_ModalDialogData.m_DialogId,
                                            idAt(m_ModalDialogData.m_Buttons, ButtonIndex),
                                            idAt(m_ModalDialogData.m_Choices, SelectionIndex));
            }
        }
        // Closed last, after the ids were read from the dialog data, and also when no answer could
        // be sent.
        closeDialog();
    });
}

} // namespace velmo::gamewindow
