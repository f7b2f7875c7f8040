#pragma once
#include <memory>
#include "authentication/IMessageDialog.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::authentication {
class TAuthenticationProcessController;
}
namespace velmo::gamewindow {
class TMessageDialogController;

/// The login process's waiting, error and asset dialogs, shown in a message dialog of its own.
class TLoginMessageDialog : public authentication::IMessageDialog
{
public:
    explicit TLoginMessageDialog(std::shared_ptr<TMessageDialogController> messageDialog);

    void showMessage(const QString &caption, const QString &text, EButtons buttons) override;
    void closeDialog() override;

    /// OK reaches the process as accepted, Cancel as discarded.
    void connectToLoginProcess(authentication::TAuthenticationProcessController &process);
    std::shared_ptr<TMessageDialogController> getMessageDialog() const { return m_pMessageDialog; }

private:
    std::shared_ptr<TMessageDialogController> m_pMessageDialog;
    shared::RUrConnectionManager m_Connections;
};

} // namespace velmo::gamewindow
