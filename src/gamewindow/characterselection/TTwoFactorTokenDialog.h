#pragma once
#include <memory>
#include "authentication/IEnterTextDialog.h"
#include "shared/RUrConnectionManager.h"
class QQmlEngine;
class QQuickItem;
namespace velmo::authentication {
class TAuthenticationProcessController;
}
namespace velmo::gamewindow {
class TGenericEnterTextDialogController;

/// Asks the user for the two-factor token that the login service wants.
class TTwoFactorTokenDialog : public authentication::IEnterTextDialog
{
public:
    /// A token has this many characters.
    static constexpr int TokenLength = 8;

    explicit TTwoFactorTokenDialog(std::shared_ptr<TGenericEnterTextDialogController> tokenInput);
    /// The text input with the token's caption, description and length.
    static std::shared_ptr<TGenericEnterTextDialogController> createTokenInput(QQmlEngine *engine,
                                                                               QQuickItem *parentItem);

    void showDialog(const QString &initialText) override;
    void closeDialog() override;

    /// The entered token and a cancel reach the process.
    void connectToLoginProcess(authentication::TAuthenticationProcessController &process);
    std::shared_ptr<TGenericEnterTextDialogController> getTokenInput() const { return m_pTokenInput; }

private:
    std::shared_ptr<TGenericEnterTextDialogController> m_pTokenInput;
    shared::RUrConnectionManager m_Connections;
};

} // namespace velmo::gamewindow
