/*
 * Passes the survey invitation from the login process to its dialog and reports back when that
 * dialog closes. Filling and showing are separate calls, so the survey has to be set before the
 * dialog is shown.
 */
#include "TLoginSurveyInvitationDialog.h"
#include "authentication/TAuthenticationProcessController.h"
#include "gamewindow/dialogs/TSurveyInvitationDialogController.h"

namespace velmo::gamewindow {

TLoginSurveyInvitationDialog::TLoginSurveyInvitationDialog(
    std::shared_ptr<TSurveyInvitationDialogController> surveyDialog)
    : m_pSurveyDialog(std::move(surveyDialog))
{
}

void TLoginSurveyInvitationDialog::setSurveyInvitation(const authentication::TSurveyInformation &survey)
{
    m_pSurveyDialog->setSurveyInvitation(survey);
}

void TLoginSurveyInvitationDialog::showDialog()
{
    m_pSurveyDialog->showDialog();
}

void TLoginSurveyInvitationDialog::connectToLoginProcess(authentication::TAuthenticationProcessController &process)
{
    // Without this, connecting again would make one closed dialog move the process on twice.
    m_Connections.disconnectAll();
    m_Connections.addConnection(
        QObject::connect(m_pSurveyDialog.get(), &TSurveyInvitationDialogController::dialogClosed, &process,
                         &authentication::TAuthenticationProcessController::onSurveyDialogClosed));
}

} // namespace velmo::gamewindow
