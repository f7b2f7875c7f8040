/*
 * Adapts a message dialog to the interface the login process uses. Messages go from the process to
 * the dialog, and the button clicks come back as signals once connectToLoginProcess() has been
 * called.
 */
#include "TLoginMessageDialog.h"
#include "authentication/TAuthenticationProcessController.h"
#include "gamewindow/base/TMessageDialogController.h"

namespace velmo::gamewindow {

// The dialog must not be null, as it is used at once and in each later call without a check.
TLoginMessageDialog::TLoginMessageDialog(std::shared_ptr<TMessageDialogController> messageDialog)
    : m_pMessageDialog(std::move(messageDialog))
{
    // The texts may come from the login service: never let them be read as markup.
    m_pMessageDialog->m_UseStyledText = false;
}

void TLoginMessageDialog::showMessage(const QString &caption, const QString &text, EButtons buttons)
{
    // Any value other than Ok gets the cancel button.
    m_pMessageDialog->showMessage(caption, text,
                                  buttons == EButtons::Ok ? TMessageDialogController::okButtons()
                                                          : TMessageDialogController::cancelButtons());
}

void TLoginMessageDialog::closeDialog()
{
    m_pMessageDialog->closeDialog();
}

void TLoginMessageDialog::connectToLoginProcess(authentication::TAuthenticationProcessController &process)
{
    using authentication::TAuthenticationProcessController;
    // Drops the links to an earlier process first; otherwise a second call would deliver each
    // click twice, or to both processes.
    m_Connections.disconnectAll();
    m_Connections.addConnection(QObject::connect(m_pMessageDialog.get(), &TMessageDialogController::acceptClicked,
                                                 &process, &TAuthenticationProcessController::onMessageDialogAccepted));
    m_Connections.addConnection(QObject::connect(m_pMessageDialog.get(), &TMessageDialogController::discardClicked,
                                                 &process,
                                                 &TAuthenticationProcessController::onMessageDialogDiscarded));
}

} // namespace velmo::gamewindow
