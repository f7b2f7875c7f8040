#pragma once
#include <QString>
namespace velmo::authentication {

/// Asks the user for one line of text, here the two-factor token. The outcome comes back
/// through TAuthenticationProcessController::onTwoFactorTokenEntered and
/// onTwoFactorTokenInputAborted.
class IEnterTextDialog
{
public:
    virtual ~IEnterTextDialog() = default;
    virtual void showDialog(const QString &initialText) = 0;
    virtual void closeDialog() = 0;
};

} // namespace velmo::authentication
