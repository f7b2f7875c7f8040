/*
 * Each way out of the client ends in the clientReadyToClose signal; the code here never quits the
 * application itself. Patching goes through startPatchingThroughLauncher, whose result decides
 * whether the signal is sent at once, after an error popup is answered, or not at all. A broken
 * sprite sheet only leaves a marker behind, which checkForcePatch later turns into a patch run.
 * Leaving a running session takes two steps: onExitClientRequested shows the question, and
 * onConfirmOrCancelExitGame acts on the button's identifier.
 */
#include "TGameClient.h"
#include <QColor>
#include <QCoreApplication>
#include <QDebug>
#include <QKeySequence>
#include "gamewindow/base/EMessageDialogButtonIdentifier.h"
#include "gamewindow/base/TMessageDialogButton.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionQuitGame.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "tutorial/TTutorialSessiondumpGameSession.h"
#include "velmoshared/ClientColors.h"
#include "velmoshared/ClientFileNames.h"
#include "velmoshared/TVelmoFileSystemHelper.h"

// How the client ends or steps aside: the exit question, patching through the launcher (asked
// for by a marker file, by the assets or by a broken sprite sheet) and opening the launcher.
// The minimap is saved before the client reports that it may close.

namespace velmo::client {

// True means that the marker was found and the patch path taken, not that the launcher started:
// onPatchClient may still be waiting for its error popup to be answered.
bool TGameClient::checkForcePatch()
{
    if (!m_pFileSystemHelper->hasForcePatchMarker()) {
        return false;
    }
    onPatchClient();
    return true;
}

bool TGameClient::startPatchingThroughLauncher()
{
    return startPatchingThroughLauncher(nullptr);
}

// Writes to errorDialog only when the launcher fails to start, so a caller that reads it must set
// it to null first, as onPatchClient does.
bool TGameClient::startPatchingThroughLauncher(gamewindow::TMessageDialogController **errorDialog)
{
    const bool started = shared::TVelmoFileSystemHelper::startLauncher(4, QCoreApplication::applicationFilePath());
    if (!started) {
        gamewindow::TMessageDialogController *dialog = showErrorPopup(qtTrId("launcher_start_failed"));
        if (errorDialog) {
            *errorDialog = dialog;
        }
    }
    return started;
}

void TGameClient::onPatchClient()
{
    gamewindow::TMessageDialogController *errorDialog = nullptr;
    // With no dialog to answer, no button click could ever release the client, so a failed start
    // without a popup closes it just like a successful one.
    if (startPatchingThroughLauncher(&errorDialog) || !errorDialog) {
        Q_EMIT clientReadyToClose();
        return;
    }
    // The user must be able to read why patching did not start; closing waits for the answer.
    qCritical().noquote() << "Patching is asked for by the marker file"
                          << shared::TVelmoFileSystemHelper::getDefaultBaseDirectory().filePath(
                                 shared::filenames::ForcePatchMarker)
                          << "or by the assets; remove the marker to start without patching.";
    // The lambda ignores which button was clicked, so any answer closes the client.
    connect(errorDialog, &gamewindow::TMessageDialogController::buttonClicked, this,
            [this] { Q_EMIT clientReadyToClose(); });
}

void TGameClient::onTryToPatchClient()
{
    // Saved before the launcher is tried, because a successful start leads straight to the close
    // signal. If the start fails, the popup is shown and the client stays open.
    saveMinimapAndWait();
    if (startPatchingThroughLauncher()) {
        Q_EMIT clientReadyToClose();
    }
}

void TGameClient::onOpenLauncherRequested()
{
    saveMinimapAndWait();
    if (shared::TVelmoFileSystemHelper::startLauncher(3, QString())) {
        Q_EMIT clientReadyToClose();
    } else {
        showErrorAsPopupAndCriticalLog(qtTrId("launcher_start_failed"));
    }
}

// The session goes on after this: the player gets the same text in the status line and in the
// chat, and the marker defers the patching.
void TGameClient::onSpritesheetUncompressFailed(sprites::TSpritesheetID SpritesheetID)
{
    qWarning() << "Sprite sheet" << SpritesheetID << "could not be unpacked; patching at the next start";
    const QString text = qtTrId("asset_file_corrupted_please_restart");
    const QColor &color = shared::colors::ErrorText;
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSetStatusLine>(text, color));
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(input::GameActionTypeAddTextMessageToChat, text, color));
    shared::TVelmoFileSystemHelper::createForcePatchMarker();
}

void TGameClient::onExitClientRequested()
{
    // A dynamic_cast of a null pointer yields null, so this may run before the session is checked
    // below.
    const bool tutorial = dynamic_cast<tutorial::TTutorialSessiondumpGameSession *>(m_pCurrentGameSession.get());
    // Without a session there is nothing to log out of, and without the dialog no way to ask, so
    // the client closes unasked.
    if (!m_pCurrentGameSession || !m_pExitDialog) {
        saveMinimapAndWait();
        Q_EMIT clientReadyToClose();
        return;
    }
    using gamewindow::TMessageDialogButton;
    const TMessageDialogButton cancel(gamewindow::MessageDialogButtonCancel, qtTrId("cancel"),
                                      TMessageDialogButton::KeysEscape);
    // The tutorial question offers no logout button, only exit and cancel.
    if (tutorial) {
        m_pExitDialog->showMessage(qtTrId("warning"), qtTrId("quit_game_end_tutorial_warning"),
                                   {TMessageDialogButton(gamewindow::MessageDialogButtonOk,
                                                         qtTrId("quit_game_exit_button"), 0),
                                    cancel});
        return;
    }
    // Return and Enter belong to logging out, so confirming by habit leaves the client open;
    // exiting takes the E key or a click.
    m_pExitDialog->showMessage(
        qtTrId("warning"), qtTrId("quit_game_logout_warning"),
        {TMessageDialogButton(qtTrId("quit_game_exit_button"), QKeySequence(QStringLiteral("E"))),
         TMessageDialogButton(gamewindow::MessageDialogButtonAdditional, qtTrId("quit_game_logout_button"),
                              TMessageDialogButton::KeysReturnEnter),
         cancel});
}

void TGameClient::onConfirmOrCancelExitGame(gamewindow::EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (m_pExitDialog) {
        m_pExitDialog->hideDialog();
    }
    switch (ButtonIdentifier) {
    case gamewindow::MessageDialogButtonOk:
        saveMinimapAndWait();
        Q_EMIT clientReadyToClose();
        break;
    case gamewindow::MessageDialogButtonAdditional:
        // Logging out ends the session through the quit action; the client stays open.
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionQuitGame>(true));
        break;
    // Cancel ends here: the dialog is already hidden and the session carries on untouched.
    default:
        break;
    }
}

} // namespace velmo::client
