/*
 * Lets the login process ask for a token through a general text input. The process opens and
 * closes the input; the entered text or a cancel returns to it over the connections made in
 * connectToLoginProcess().
 */
#include "TTwoFactorTokenDialog.h"
#include "authentication/TAuthenticationProcessController.h"
#include "gamewindow/base/TGenericEnterTextDialogController.h"

namespace velmo::gamewindow {

// Takes any text input; createTokenInput() makes one with the fitting texts and length.
TTwoFactorTokenDialog::TTwoFactorTokenDialog(std::shared_ptr<TGenericEnterTextDialogController> tokenInput)
    : m_pTokenInput(std::move(tokenInput))
{
}

std::shared_ptr<TGenericEnterTextDialogController> TTwoFactorTokenDialog::createTokenInput(QQmlEngine *engine,
                                                                                           QQuickItem *parentItem)
{
    // The texts are translated here, once, so the translations must be loaded before this call.
    return std::make_shared<TGenericEnterTextDialogController>(qtTrId("request_two_factor_token_caption"),
                                                               qtTrId("request_two_factor_token_text"), TokenLength,
                                                               engine, parentItem);
}

void TTwoFactorTokenDialog::showDialog(const QString &initialText)
{
    m_pTokenInput->showDialog(initialText);
}

void TTwoFactorTokenDialog::closeDialog()
{
    m_pTokenInput->closeDialog();
}

void TTwoFactorTokenDialog::connectToLoginProcess(authentication::TAuthenticationProcessController &process)
{
    using authentication::TAuthenticationProcessController;
    // A second call replaces the connections; otherwise one entered token would reach the process
    // twice.
    m_Connections.disconnectAll();
    m_Connections.addConnection(QObject::connect(m_pTokenInput.get(), &TGenericEnterTextDialogController::textEntered,
                                                 &process, &TAuthenticationProcessController::onTwoFactorTokenEntered));
    // A cancel is passed on as well, so that the process does not go on waiting for a token.
    m_Connections.addConnection(QObject::connect(m_pTokenInput.get(), &TGenericEnterTextDialogController::abort,
                                                 &process,
                                                 &TAuthenticationProcessController::onTwoFactorTokenInputAborted));
}

} // namespace velmo::gamewindow
