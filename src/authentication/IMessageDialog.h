#pragma once
#include <QString>
namespace velmo::authentication {

/// A modal message with one button. The buttons come back through
/// TAuthenticationProcessController::onMessageDialogAccepted and onMessageDialogDiscarded.
class IMessageDialog
{
public:
    enum class EButtons
    {
        Ok,
        Cancel,
    };

    virtual ~IMessageDialog() = default;
    /// Both texts are plain text; the text may come from a web service.
    virtual void showMessage(const QString &caption, const QString &text, EButtons buttons) = 0;
    virtual void closeDialog() = 0;
};

} // namespace velmo::authentication
