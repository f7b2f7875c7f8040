/*
 * Opens the bug report dialog for a general problem, a map field or a typo, and sends the result
 * through the session's bug report handler. Each way of opening first closes the dialog, which
 * resets the category and its details, then stores its own details and creates the item. The
 * dialog answers with an index into the shared table of bug kinds, and that choice, not the
 * category it was opened with, decides which message goes out. Sending must come before closing,
 * since closing wipes the field and the typo texts that the message needs.
 */
#include "gamewindow/dialogs/TBugReportDialogController.h"
#include <algorithm>
#include <QUrl>
#include "velmoshared/GameTables.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "game/IGameSession.h"
#include "game/TGameProtocolMessageHandler.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionReportMapBug.h"
#include "input/actions/TGameActionReportTypo.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "reporting/EBugReportCategory.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "gamewindow/base/DialogSlotGuard.h"
namespace velmo::gamewindow {
namespace {

// The size is made signed so that an index of -1 compares as less than it; against an unsigned
// size, -1 would turn into a huge number.
int kindCount()
{
    return static_cast<int>(shared::tables::BugReportKinds.size());
}

} // namespace

TBugReportDialogController::TBugReportDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_Category(reporting::CATEGORY_OTHER)
{
}

// Old connections are cut before the session is replaced, so a former session can no longer change
// the permission. The permission starts again at false and stays so until the new session's
// handler reports it.
void TBugReportDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> session)
{
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(session);
    m_CanReportBugs = false;
    if (!m_pGameSession) {
        return;
    }
    if (const auto pGameHandler = m_pGameSession->getGameProtocolMessageHandler()) {
        m_SessionConnections.addConnection(
            connect(pGameHandler.get(), &game::TGameProtocolMessageHandler::canReportBugsSettingReceived, this,
                    &TBugReportDialogController::onCanReportBugsSettingReceived));
    }
}

void TBugReportDialogController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    const int type = pGameAction->getType();
    // Foreign actions are sorted out before the permission is checked; otherwise they would bring
    // up the refusal in the status line too.
    if (type != input::GameActionTypeBugreport && type != input::GameActionTypeReportMapBug &&
        type != input::GameActionTypeReportTypo) {
        return;
    }
    if (!m_CanReportBugs) {
        Q_EMIT publishGameAction(input::createSetStatusLineGameAction(qtTrId("bugreport_not_authorised")));
        return;
    }
    runDialogSlot("Opening the bug report", [&] {
        // The general report needs nothing but its type. The other two carry details that only
        // their own classes expose, so if the cast fails no dialog opens.
        if (type == input::GameActionTypeBugreport) {
            showReportOtherDialog();
        } else if (const auto pMapBug = std::dynamic_pointer_cast<input::TGameActionReportMapBug>(pGameAction)) {
            const shared::TCoordinate coordinate = pMapBug->getCoordinate();
            showReportMapBugDialog(worldmap::TWorldMapCoordinate(coordinate.getX(), coordinate.getY(), coordinate.getZ()));
        } else if (const auto pTypo = std::dynamic_pointer_cast<input::TGameActionReportTypo>(pGameAction)) {
            showReportTypoDialog(pTypo->getSpeakerName(), pTypo->getText());
        }
    });
}

// No category is set here because closeDialog has just put it back to CATEGORY_OTHER.
void TBugReportDialogController::showReportOtherDialog()
{
    closeDialog();
    openDialog();
}

void TBugReportDialogController::showReportMapBugDialog(worldmap::TWorldMapCoordinate ReportedCoordinate)
{
    closeDialog();
    // The details are set between closing, which would erase them, and opening, when the view
    // reads the preselected index. That property is declared CONSTANT, so a binding is not told of
    // later changes.
    m_Category = reporting::CATEGORY_MAP;
    m_Coordinate = ReportedCoordinate;
    openDialog();
}

void TBugReportDialogController::showReportTypoDialog(QString SpeakerName, QString Text)
{
    closeDialog();
    m_Category = reporting::CATEGORY_TYPO;
    m_TypoSpeakerName = SpeakerName;
    m_TypoText = Text;
    openDialog();
}

void TBugReportDialogController::openDialog()
{
    createDialogItem();
    displayDialog();
}

void TBugReportDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    m_Category = reporting::CATEGORY_OTHER;
    // The zero coordinate stands for "no field given"; reportCoordinate tests for exactly this
    // value.
    m_Coordinate = worldmap::TWorldMapCoordinate(0, 0, 0);
    m_TypoSpeakerName.clear();
    m_TypoText.clear();
}

void TBugReportDialogController::createDialogItem()
{
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/BugReportDialog.qml")));
}

// Gives the category's position in the table, not its numeric value: a category in third place
// yields 2. One that is not in the table yields -1, which sendBugReport would treat as "other".
int TBugReportDialogController::preselectedClassificationIndex() const
{
    const std::vector<int> &kinds = shared::tables::BugReportKinds;
    const auto found = std::find(kinds.begin(), kinds.end(), m_Category);
    return found == kinds.end() ? -1 : static_cast<int>(found - kinds.begin());
}

// The texts keep the order of BugReportKinds, because sendBugReport uses the chosen position as an
// index into that same table.
QStringList TBugReportDialogController::classifications() const
{
    QStringList texts;
    for (const int kind : shared::tables::BugReportKinds) {
        texts.append(qtTrId(shared::tables::BugReportKindTextIds.at(kind)));
    }
    return texts;
}

void TBugReportDialogController::requestClose()
{
    runDialogSlot("Closing the bug report", [this] { closeDialog(); });
}

void TBugReportDialogController::requestSendBugReport(int ClassificationIndex, QString Comment)
{
    // Sending and closing are guarded separately, so a failure in the first does not skip the
    // second.
    runDialogSlot("Sending the bug report", [&] { sendBugReport(ClassificationIndex, Comment); });
    // Closed also when sending failed: the failure was logged and a second try would fail alike.
    runDialogSlot("Closing the bug report", [this] { closeDialog(); });
}

void TBugReportDialogController::sendBugReport(int ClassificationIndex, const QString &Comment)
{
    const auto pHandler = m_pGameSession ? m_pGameSession->getBugReportProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        return;
    }
    // With n kinds in the table, 0 to n-1 select a kind, while -1 and n both fall back to
    // CATEGORY_OTHER.
    const int category = ClassificationIndex >= 0 && ClassificationIndex < kindCount()
                             ? shared::tables::BugReportKinds[static_cast<std::size_t>(ClassificationIndex)]
                             : static_cast<int>(reporting::CATEGORY_OTHER);
    switch (category) {
    case reporting::CATEGORY_MAP:
        pHandler->reportMapBug(Comment, reportCoordinate());
        break;
    case reporting::CATEGORY_TYPO:
        // If the player picks the typo kind in a dialog opened for something else, both the
        // speaker and the text are empty here.
        pHandler->reportTypo(Comment, m_TypoSpeakerName, m_TypoText);
        break;
    default: {
        protobuf::protocol::GameclientMessageBugReport message;
        reporting::setBugReportCategoryAndComment(message, category, Comment);
        Q_EMIT pHandler->sendBugReport(message);
        break;
    }
    }
}

// Prefers the field the dialog was opened for, then the player's position, and returns the zero
// coordinate if neither is known. It uses the session unchecked, so call it only after
// sendBugReport has found a handler.
worldmap::TWorldMapCoordinate TBugReportDialogController::reportCoordinate() const
{
    if (m_Coordinate != worldmap::TWorldMapCoordinate(0, 0, 0)) {
        return m_Coordinate;
    }
    // A map bug chosen in the "other" dialog is reported where the player stands.
    if (const auto pCreatureStorage = m_pGameSession->getCreatureStorage()) {
        if (const auto pPlayer = pCreatureStorage->getPlayerCreature()) {
            return pPlayer->getPosition();
        }
    }
    return worldmap::TWorldMapCoordinate(0, 0, 0);
}

// The flag is read when an action asks for the dialog; a dialog that is already open stays open
// when permission is withdrawn.
void TBugReportDialogController::onCanReportBugsSettingReceived(bool CanReportBugs)
{
    m_CanReportBugs = CanReportBugs;
}

} // namespace velmo::gamewindow
