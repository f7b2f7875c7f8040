/*
 * Holds back a text that is about to be copied until the player answers a yes/no question. A
 * matching game action puts the text in m_PendingText and opens the message dialog, whose button
 * signal returns through onButtonClicked. Yes publishes a new action carrying the text, no forgets
 * it, and a change of session drops both question and text.
 */
#include "TLinkCopyWarningDialogController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionCopyTrustedTextToClipboard.h"
#include "gamewindow/base/DialogSlotGuard.h"

namespace velmo::gamewindow {

TLinkCopyWarningDialogController::TLinkCopyWarningDialogController(QQmlEngine *engine, QQuickItem *parentItem,
                                                                   QObject *parent)
    : QObject(parent), m_MessageDialog(engine, parentItem)
{
    // Neither answer handler closes the dialog, so closing it after a click is left to this flag.
    m_MessageDialog.m_CloseOnButtonClicked = true;
    connect(&m_MessageDialog, &TMessageDialogController::buttonClicked, this,
            &TLinkCopyWarningDialogController::onButtonClicked);
}

void TLinkCopyWarningDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->getType() != input::GameActionTypeRequestConformationForCopyingTextToClipboard) {
        return;
    }
    // The type value alone does not prove the class, so an action of another class is ignored
    // here.
    const auto pCopy = std::dynamic_pointer_cast<input::TGameActionCopyTextToClipboard>(pGameAction);
    if (!pCopy) {
        return;
    }
    runDialogSlot("Asking before copying a link", [&] {
        m_PendingText = pCopy->getText();
        m_MessageDialog.showMessage(qtTrId("link_copy_warning_caption"), qtTrId("link_copy_warning_body"),
                                    TMessageDialogController::yesNoButtons());
    });
}

void TLinkCopyWarningDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession> &)
{
    m_MessageDialog.closeDialog();
    m_PendingText.clear();
}

void TLinkCopyWarningDialogController::onButtonClicked(EMessageDialogButtonIdentifier ButtonIdentifier)
{
    switch (ButtonIdentifier) {
    case MessageDialogButtonYes:
        onYesClicked();
        break;
    case MessageDialogButtonNo:
        onNoClicked();
        break;
    default:
        break;
    }
}

void TLinkCopyWarningDialogController::onYesClicked()
{
    // The action must be built before the text is cleared, or it would carry an empty string.
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionCopyTrustedTextToClipboard>(m_PendingText));
    m_PendingText.clear();
}

void TLinkCopyWarningDialogController::onNoClicked()
{
    m_PendingText.clear();
}

} // namespace velmo::gamewindow
