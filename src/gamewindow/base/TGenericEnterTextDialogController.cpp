/*
 * Lets the user enter a text and reports the outcome by signal. showDialog() stores the preset
 * text, builds the view from the stored values and displays it; the OK and cancel slots close the
 * dialog before they emit anything, so a handler may show it again at once.
 */
#include "TGenericEnterTextDialogController.h"
#include "gamewindow/base/DialogSlotGuard.h"

namespace velmo::gamewindow {

TGenericEnterTextDialogController::TGenericEnterTextDialogController(const QString &caption, const QString &description,
                                                                     int maxInputLength, QQmlEngine *engine,
                                                                     QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_Caption(caption), m_Description(description),
      m_MaxInputLength(maxInputLength)
{
}

void TGenericEnterTextDialogController::createDialogItem()
{
    // Values are set only on a new view. Closing drops the view, so the next show picks up the
    // current caption.
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/GenericEnterTextDialog.qml")));
    m_pDialogItem->setProperty("caption", m_Caption);
    m_pDialogItem->setProperty("description", m_Description);
    m_pDialogItem->setProperty("maxInputLength", m_MaxInputLength);
    m_pDialogItem->setProperty("enteredText", m_EnteredText);
}

void TGenericEnterTextDialogController::showDialog(const QString &EnteredText)
{
    // Stored first, because createDialogItem() copies it into the view.
    m_EnteredText = EnteredText;
    createDialogItem();
    displayDialog();
}

void TGenericEnterTextDialogController::onOkClicked(QString EnteredText)
{
    runDialogSlot("Confirming the entered text", [&] {
        closeDialog();
        // Only a truly empty text counts as a cancel; a single space is not trimmed and is
        // reported as text.
        if (EnteredText.isEmpty()) {
            m_EnteredText.clear();
            Q_EMIT abort();
            return;
        }
        m_EnteredText = EnteredText;
        Q_EMIT textEntered(EnteredText);
    });
}

void TGenericEnterTextDialogController::onCancelClicked()
{
    runDialogSlot("Cancelling the text entry", [this] {
        closeDialog();
        Q_EMIT abort();
    });
}

void TGenericEnterTextDialogController::onControllerFinished()
{
    // Takes the view down without closedDialog() or abort(), unlike the two slots above.
    destroyDialogItem();
}

} // namespace velmo::gamewindow
