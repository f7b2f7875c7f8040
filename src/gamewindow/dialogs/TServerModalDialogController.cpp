#include "TServerModalDialogController.h"
#include "game/IGameSession.h"
#include "game/TServerModalDialogProtocolMessageHandler.h"
#include "gamewindow/base/DialogSlotGuard.h"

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

quint32 idAt(const TEntries &Entries, int Index)
{
    if (Index < 0 || static_cast<std::size_t>(Index) >= Entries.size()) {
        return TServerModalDialogController::NoSelection;
    }
    return Entries[static_cast<std::size_t>(Index)].first;
}

} // namespace

TServerModalDialogController::TServerModalDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

void TServerModalDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> session)
{
    // Only a logout closes a dialog, and not a persistent one; a dialog outlives a session that
    // another replaces directly, but is then answered to no one: its ids mean nothing to another
    // session.
    if (!session && !m_ModalDialogData.m_Persistent) {
        closeDialog();
    }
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

// The keys answer with the server's values as they came: one that is no button's position still
// answers (with the no-button id), so a player on the keyboard is never left without a way out.
int TServerModalDialogController::getDefaultEnterButtonIndex() const
{
    return static_cast<int>(m_ModalDialogData.m_DefaultEnterButton);
}

int TServerModalDialogController::getDefaultEscapeButtonIndex() const
{
    return static_cast<int>(m_ModalDialogData.m_DefaultEscapeButton);
}

void TServerModalDialogController::answerButtonClicked(int ButtonIndex, int SelectionIndex)
{
    runDialogSlot("Answering the server's dialog", [&] {
        const auto pDialogSession = m_pDialogSession.lock();
        if (m_pGameSession && m_pGameSession == pDialogSession) {
            if (const auto pHandler = m_pGameSession->getServerModalDialogProtocolMessageHandler()) {
                pHandler->answerModalDialog(m_ModalDialogData.m_DialogId,
                                            idAt(m_ModalDialogData.m_Buttons, ButtonIndex),
                                            idAt(m_ModalDialogData.m_Choices, SelectionIndex));
            }
        }
        closeDialog();
    });
}

} // namespace velmo::gamewindow
