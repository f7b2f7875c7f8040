#pragma once
#include <memory>
#include "authentication/ISurveyInvitationDialog.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::authentication {
class TAuthenticationProcessController;
}
namespace velmo::gamewindow {
class TSurveyInvitationDialogController;

/// The survey invitation of the login answer, as the login process offers it.
class TLoginSurveyInvitationDialog : public authentication::ISurveyInvitationDialog
{
public:
    explicit TLoginSurveyInvitationDialog(std::shared_ptr<TSurveyInvitationDialogController> surveyDialog);

    void setSurveyInvitation(const authentication::TSurveyInformation &survey) override;
    void showDialog() override;

    /// Any answer closes the dialog and lets the process go on to the characters.
    void connectToLoginProcess(authentication::TAuthenticationProcessController &process);
    std::shared_ptr<TSurveyInvitationDialogController> getSurveyDialog() const { return m_pSurveyDialog; }

private:
    std::shared_ptr<TSurveyInvitationDialogController> m_pSurveyDialog;
    shared::RUrConnectionManager m_Connections;
};

} // namespace velmo::gamewindow
