/*
 * Declares a message dialog that receives its buttons as values and keeps them as pointers.
 * Invokable handlers let QML pass in clicks and keys, and signals carry the outcome to connected
 * listeners.
 */
#pragma once
#include <vector>
#include <QVariant>
#include "gamewindow/base/TDialogControllerBase.h"
#include "gamewindow/base/TMessageDialogButton.h"
namespace velmo::gamewindow {

/// The client's general message box: a caption, a text and a row of buttons with their keys.
class TMessageDialogController : public TDialogControllerBase
{
    Q_OBJECT
public:
    TMessageDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent = nullptr);
    ~TMessageDialogController() override;

    void showMessage(const QString &caption, const QString &message, const std::vector<TMessageDialogButton> &buttons);
    void setButtons(const std::vector<TMessageDialogButton> &buttons);
    void createDialogItem() override;
    // Hands out the member vector itself, not a copy, so the reference must not be used once this
    // controller is destroyed; a caller that needs a lasting list has to copy it.
    const std::vector<TMessageDialogButton *> &getButtons() const { return m_Buttons; }

    static std::vector<TMessageDialogButton> okButtons();
    static std::vector<TMessageDialogButton> cancelButtons();
    static std::vector<TMessageDialogButton> okCancelButtons();
    static std::vector<TMessageDialogButton> yesNoButtons();

    Q_INVOKABLE void onDialogButtonClicked(QVariant Identifier);
    Q_INVOKABLE void onDialogReturnKeyPressed();
    Q_INVOKABLE void onDialogEscapeKeyPressed();
    Q_INVOKABLE void onDialogKeyPressed(int Key, int Modifiers);

    bool m_CloseOnButtonClicked = false;
    bool m_TextCentered = false;
    bool m_UseStyledText = false;

Q_SIGNALS:
    // The argument type is spelled with its full namespace because moc records signatures as text,
    // and string-based connections compare that text.
    void buttonClicked(velmo::gamewindow::EMessageDialogButtonIdentifier ButtonIdentifier);
    void acceptClicked();
    void discardClicked();

private:
    void clickButtonForKeySequence(const QKeySequence &keySequence);
    void deleteButtons();

    std::vector<TMessageDialogButton *> m_Buttons;
};

} // namespace velmo::gamewindow
