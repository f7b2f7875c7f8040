#pragma once
#include "authentication/TSurveyInformation.h"
namespace velmo::authentication {

/// Invites the user to a survey; its closing comes back through
/// TAuthenticationProcessController::onSurveyDialogClosed.
class ISurveyInvitationDialog
{
public:
    virtual ~ISurveyInvitationDialog() = default;
    virtual void setSurveyInvitation(const TSurveyInformation &survey) = 0;
    virtual void showDialog() = 0;
};

} // namespace velmo::authentication
