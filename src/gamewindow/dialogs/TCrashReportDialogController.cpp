/*
 * Shows the stored crash data to the user and passes the answer on as a signal. Sending first
 * writes the user's comment into the shared report object, so the comment is in place before
 * requestSendCrashReport goes out; both answers close the dialog before they signal.
 */
#include "TCrashReportDialogController.h"
#include <QStringList>
#include "gamewindow/base/DialogSlotGuard.h"

namespace velmo::gamewindow {

TCrashReportDialogController::TCrashReportDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent)
{
}

void TCrashReportDialogController::createDialogItem()
{
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/CrashReportDialog.qml")));
}

void TCrashReportDialogController::showDialog(std::shared_ptr<shared::TCrashReportData> CrashReportData)
{
    runDialogSlot("Offering the crash report", [&] {
        // Stored before the item is created, because the view reads submittedInformation through a
        // CONSTANT property and is not told of later changes.
        m_pCrashReportData = std::move(CrashReportData);
        createDialogItem();
        displayDialog();
    });
}

QString TCrashReportDialogController::getSubmittedInformation() const
{
    if (!m_pCrashReportData) {
        return QString();
    }
    QStringList lines;
    for (const auto &[key, value] : m_pCrashReportData->data()) {
        // Both values go into one arg call, so a "%2" inside a key is left as text and not filled
        // in.
        lines.append(QStringLiteral("%1: %2").arg(key, value));
    }
    return lines.join(QLatin1Char('\n'));
}

void TCrashReportDialogController::sendButtonClicked(QString PlayerComment)
{
    runDialogSlot("Sending the crash report", [&] {
        if (m_pCrashReportData) {
            m_pCrashReportData->setValue(QString::fromLatin1(CommentKey), PlayerComment);
        }
        closeDialog();
        Q_EMIT requestSendCrashReport(true);
    });
}

void TCrashReportDialogController::closeButtonClicked()
{
    runDialogSlot("Declining the crash report", [this] {
        closeDialog();
        Q_EMIT requestSendCrashReport(false);
    });
}

} // namespace velmo::gamewindow
