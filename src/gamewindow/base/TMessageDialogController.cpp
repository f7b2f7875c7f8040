/*
 * Shows a message with a set of buttons and turns clicks and key presses into signals.
 * showMessage() fills the view, gives it copies of the buttons and displays it. Keys are matched
 * against the buttons' key sequences and then take the same path as a click, through
 * onDialogButtonClicked(), which emits the signals and closes the dialog if so configured. The
 * copies belong to m_Buttons until other buttons replace them or the controller goes.
 */
#include "gamewindow/base/TMessageDialogController.h"
#include <QQuickItem>
namespace velmo::gamewindow {
namespace {

const QUrl MessageDialogUrl(QStringLiteral("qrc:/qmlcomponents/VelmoMessageDialog.qml"));

} // namespace

TMessageDialogController::TMessageDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
    // Owners connect buttonClicked across threads and by name; both spellings find the type.
    qRegisterMetaType<EMessageDialogButtonIdentifier>("EMessageDialogButtonIdentifier");
    qRegisterMetaType<EMessageDialogButtonIdentifier>("velmo::gamewindow::EMessageDialogButtonIdentifier");
}

TMessageDialogController::~TMessageDialogController()
{
    // The view may still read the buttons until it goes with the base.
    TDialogControllerBase::destroyDialogItem();
    // Deferred deletions run in the order they were requested, so the view goes before its
    // buttons.
    deleteButtons();
}

void TMessageDialogController::showMessage(const QString &caption, const QString &message,
                                           const std::vector<TMessageDialogButton> &buttons)
{
    // Comes first, as the properties and setButtons() need the view; a view that is still there is
    // reused.
    createDialogItem();
    m_pDialogItem->setProperty("textCentered", m_TextCentered);
    m_pDialogItem->setProperty("useStyledText", m_UseStyledText);
    m_pDialogItem->setProperty("caption", caption);
    m_pDialogItem->setProperty("message", message);
    setButtons(buttons);
    // Comes last, so the view appears with its new content. A dialog already on the stack moves to
    // the top.
    displayDialog();
}

void TMessageDialogController::deleteButtons()
{
    for (TMessageDialogButton *button : m_Buttons) {
        button->deleteLater(); // the view's delegates may still point at it this turn
    }
    m_Buttons.clear();
}

void TMessageDialogController::setButtons(const std::vector<TMessageDialogButton> &buttons)
{
    // The old buttons are deleted only once control is back in the event loop; by then the view
    // holds the new list.
    deleteButtons();
    if (!m_pDialogItem) {
        return;
    }
    QList<QObject *> list;
    for (const TMessageDialogButton &button : buttons) {
        // The caller's buttons may be temporaries, so the view gets heap copies; each must be in
        // m_Buttons, through which deleteButtons() frees it.
        auto *copy = new TMessageDialogButton(button);
        m_Buttons.push_back(copy);
        list.append(copy);
    }
    // Emptied first so the view always rebuilds its buttons, even for an equal list.
    m_pDialogItem->setProperty("buttons", QVariant::fromValue(QList<QObject *>()));
    m_pDialogItem->setProperty("buttons", QVariant::fromValue(list));
}

void TMessageDialogController::createDialogItem()
{
    createDialogItemFromUrl(MessageDialogUrl);
}

std::vector<TMessageDialogButton> TMessageDialogController::okButtons()
{
    // The sole button takes both key groups, so Return, Enter and Esc all stand for OK. The label
    // is translated at each call, in the language then installed.
    return {TMessageDialogButton(MessageDialogButtonOk, qtTrId("ok"),
                                 TMessageDialogButton::KeysReturnEnter | TMessageDialogButton::KeysEscape)};
}

std::vector<TMessageDialogButton> TMessageDialogController::cancelButtons()
{
    // Return means cancel here too, so each of the keys leads to discardClicked().
    return {TMessageDialogButton(MessageDialogButtonCancel, qtTrId("cancel"),
                                 TMessageDialogButton::KeysReturnEnter | TMessageDialogButton::KeysEscape)};
}

std::vector<TMessageDialogButton> TMessageDialogController::okCancelButtons()
{
    return {TMessageDialogButton(MessageDialogButtonOk, qtTrId("ok"), TMessageDialogButton::KeysReturnEnter),
            TMessageDialogButton(MessageDialogButtonCancel, qtTrId("cancel"), TMessageDialogButton::KeysEscape)};
}

std::vector<TMessageDialogButton> TMessageDialogController::yesNoButtons()
{
    return {TMessageDialogButton(MessageDialogButtonYes, qtTrId("yes"), TMessageDialogButton::KeysReturnEnter),
            TMessageDialogButton(MessageDialogButtonNo, qtTrId("no"), TMessageDialogButton::KeysEscape)};
}

void TMessageDialogController::onDialogButtonClicked(QVariant Identifier)
{
    try {
        const auto identifier = static_cast<EMessageDialogButtonIdentifier>(Identifier.toInt());
        // The specific identifier goes out first, then the general accept or discard. An
        // identifier outside the four below emits buttonClicked() alone.
        Q_EMIT buttonClicked(identifier);
        if (identifier == MessageDialogButtonOk || identifier == MessageDialogButtonYes) {
            Q_EMIT acceptClicked();
        } else if (identifier == MessageDialogButtonCancel || identifier == MessageDialogButtonNo) {
            Q_EMIT discardClicked();
        }
        // Read after the signals, so a handler must not delete the controller directly. When
        // false, the dialog stays open until its owner closes it.
        if (m_CloseOnButtonClicked) {
            closeDialog();
        }
    } catch (const std::exception &error) {
        // Called from QML: nothing may escape into the engine.
        qCritical() << "Message dialog button failed:" << error.what();
    }
}

void TMessageDialogController::onDialogReturnKeyPressed()
{
    clickButtonForKeySequence(QKeySequence(QStringLiteral("Return")));
}

void TMessageDialogController::onDialogEscapeKeyPressed()
{
    clickButtonForKeySequence(QKeySequence(QStringLiteral("Esc")));
}

void TMessageDialogController::onDialogKeyPressed(int Key, int Modifiers)
{
    // Plain keys only: with a button on Y, pressing Y clicks it and Ctrl+Y does not.
    if (Modifiers == 0) {
        clickButtonForKeySequence(QKeySequence(Key));
    }
}

void TMessageDialogController::clickButtonForKeySequence(const QKeySequence &keySequence)
{
    // Identifiers first: a click may close the dialog and delete the buttons under us.
    std::vector<EMessageDialogButtonIdentifier> clicked;
    // For okCancelButtons() and Esc, the first button's Return and Enter do not match and the
    // second button's Esc does, so only the cancel identifier is collected.
    for (const TMessageDialogButton *button : m_Buttons) {
        for (const QKeySequence &sequence : button->getKeySequences()) {
            if (sequence == keySequence) {
                clicked.push_back(button->getIdentifier());
            }
        }
    }
    // Buttons that share the key are all clicked, in list order.
    for (EMessageDialogButtonIdentifier identifier : clicked) {
        onDialogButtonClicked(static_cast<int>(identifier));
    }
}

} // namespace velmo::gamewindow
