/*
 * Lets the player report a character's name, a statement or a bot, and limits how soon the next
 * report may follow. A game action selects the report type and subject, showReportDialog stores
 * them and opens the dialog, and the view then calls selectReportReason and submitReport. The type
 * stored in m_ReportType steers the dialog's look, the list of reasons and the arguments sent.
 * m_LastReportTime is set when a report is handed to the protocol handler and reset when the
 * server confirms it; while it is valid and recent, no new dialog opens.
 */
#include "gamewindow/dialogs/TReportViolationController.h"
#include <stdexcept>
#include <QDebug>
#include <QUrl>
#include "shared/IClockService.h"
#include "velmoshared/ClientColors.h"
#include "game/IGameSession.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionReportCharacter.h"
#include "input/actions/TGameActionReportStatement.h"
#include "reporting/ERuleViolationReportType.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "gamewindow/base/DialogSlotGuard.h"
namespace velmo::gamewindow {
namespace {

// The server confirms a report long before this; the wait only covers a lost confirmation.
constexpr qint64 SecondsBetweenReports = 600;

// Also serves as the check for valid report types: showReportDialog calls it just for the
// exception it throws on an unknown value.
QString dialogTypeForReportType(int ReportType)
{
    switch (ReportType) {
    case reporting::REPORT_TYPE_NAME:
        return QStringLiteral("name");
    case reporting::REPORT_TYPE_STATEMENT:
        return QStringLiteral("statement");
    case reporting::REPORT_TYPE_BOT:
        return QStringLiteral("bot");
    default:
        throw std::invalid_argument("Invalid enumeration value");
    }
}

} // namespace

TReportViolationController::TReportViolationController(std::shared_ptr<shared::IClockService> pClock,
                                                       QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_pClock(std::move(pClock))
{
}

void TReportViolationController::connectToGameSession(std::shared_ptr<game::IGameSession> session)
{
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(session);
    if (!m_pGameSession) {
        return;
    }
    // A session without this handler is accepted; sendReport then returns without sending.
    if (const auto pHandler = m_pGameSession->getRuleViolationProtocolMessageHandler()) {
        m_SessionConnections.addConnection(
            connect(pHandler.get(), &reporting::TRuleViolationProtocolMessageHandler::ruleViolationReportConfirmed,
                    this, &TReportViolationController::onRuleViolationReportConfirmedByServer));
    }
}

void TReportViolationController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    runDialogSlot("Opening the rule-violation report", [&] {
        switch (pGameAction->getType()) {
        case input::GameActionTypeReportStatement:
            if (const auto pReport = std::dynamic_pointer_cast<input::TGameActionReportStatement>(pGameAction)) {
                showReportDialog(reporting::REPORT_TYPE_STATEMENT,
                                 reporting::TRuleViolationReportSubject(pReport->getCharacterName(),
                                                                        pReport->getStatementId(),
                                                                        pReport->getStatement()));
            }
            break;
        // Both actions share one class, so the action type alone decides the report type: from
        // chat the name is reported, from an object a bot.
        case input::GameActionTypeReportCharacterFromChat:
        case input::GameActionTypeReportCharacterFromObject:
            if (const auto pReport = std::dynamic_pointer_cast<input::TGameActionReportCharacter>(pGameAction)) {
                const int reportType = pGameAction->getType() == input::GameActionTypeReportCharacterFromChat
                                           ? reporting::REPORT_TYPE_NAME
                                           : reporting::REPORT_TYPE_BOT;
                showReportDialog(reportType, reporting::TRuleViolationReportSubject(pReport->getCharacterName()));
            }
            break;
        default:
            break;
        }
    });
}

void TReportViolationController::showReportDialog(int ReportType, const reporting::TRuleViolationReportSubject &Subject)
{
    dialogTypeForReportType(ReportType); // refuses a report type the dialog cannot show
    const QDateTime now = m_pClock->getCurrentDateTime();
    // An invalid time means that no report is waiting for confirmation. With an unconfirmed report
    // sent at 12:00:00, an attempt at 12:09:59 is 599 seconds later and refused, while one at
    // 12:10:00 goes through.
    if (m_LastReportTime.isValid() && m_LastReportTime.secsTo(now) < SecondsBetweenReports) {
        refuseTooSoon();
        return;
    }
    // A report dialog that is still open is closed before its data is replaced. The fields below
    // must be set before the new item is created, because dialogType and ruleViolationReasons
    // depend on m_ReportType.
    closeDialog();
    m_ReportType = ReportType;
    m_CharacterName = Subject.m_CharacterName;
    m_StatementId = Subject.m_StatementId;
    m_Statement = Subject.m_Statement;
    // Forgets the reason chosen for an earlier report, so that it cannot be sent with this one.
    m_SelectedReason = reporting::TRuleViolationReason();
    Q_EMIT selectedReportReasonChanged();
    createDialogItem();
    displayDialog();
}

void TReportViolationController::refuseTooSoon()
{
    const QString text = qtTrId("new_report_too_soon_error");
    // The same text is published twice, once for the chat and once for the map window.
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
        input::GameActionTypeAddTextMessageToChat, text, shared::colors::DefaultText));
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionAddTextMessage>(
        input::GameActionTypeAddTextMessageToMapwindow, text, shared::colors::DefaultText));
}

void TReportViolationController::createDialogItem()
{
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/ReportViolationDialog.qml")));
}

QString TReportViolationController::dialogType() const
{
    return dialogTypeForReportType(m_ReportType);
}

QStringList TReportViolationController::ruleViolationReasons() const
{
    QStringList captions;
    // The order of these captions matters: selectReportReason takes the position in this list as
    // its index and looks it up in the same function's result for the same report type.
    for (const reporting::TRuleViolationReason &reason : reporting::ruleViolationReasonsForReportType(m_ReportType)) {
        captions.append(reason.m_Caption);
    }
    return captions;
}

void TReportViolationController::submitReport(QString Comment, QString Translation)
{
    runDialogSlot("Submitting the rule-violation report", [&] {
        // Without a reason the server could not judge the report; the dialog stays open so the
        // player can still choose one.
        if (m_pGameSession && m_SelectedReason.m_ReasonCode < 0) {
            qWarning() << "Rule-violation report not sent: no reason selected";
            return;
        }
        // Without a session the reason check above does not apply: sendReport returns at once and
        // the dialog simply closes.
        sendReport(Comment, Translation);
        closeDialog();
    });
}

void TReportViolationController::sendReport(const QString &Comment, const QString &Translation)
{
    if (!m_pGameSession) {
        return;
    }
    const auto pHandler = m_pGameSession->getRuleViolationProtocolMessageHandler();
    if (!pHandler) {
        return;
    }
    const int reasonCode = m_SelectedReason.m_ReasonCode;
    // Only a statement report carries a statement id; the others pass 0. The statement's text
    // itself is not passed on, just its id.
    switch (m_ReportType) {
    case reporting::REPORT_TYPE_NAME:
        pHandler->reportRuleViolation(m_ReportType, reasonCode, m_CharacterName, Comment, Translation, 0);
        break;
    case reporting::REPORT_TYPE_STATEMENT:
        pHandler->reportRuleViolation(m_ReportType, reasonCode, m_CharacterName, Comment, Translation, m_StatementId);
        break;
    case reporting::REPORT_TYPE_BOT:
        // A bot report has nothing to translate, whatever the view passed.
        pHandler->reportRuleViolation(m_ReportType, reasonCode, m_CharacterName, Comment, QString(), 0);
        break;
    default:
        // Leaves before the time is noted, so a type that sends nothing does not start the waiting
        // period.
        return;
    }
    // Reached only after a report went to the handler; a missing session or handler therefore does
    // not block the next attempt.
    m_LastReportTime = m_pClock->getCurrentDateTime();
}

void TReportViolationController::cancelReport()
{
    // Nothing is sent and m_LastReportTime stays as it is, so cancelling does not delay the next
    // report.
    runDialogSlot("Cancelling the rule-violation report", [this] { closeDialog(); });
}

void TReportViolationController::selectReportReason(int ModelIndex)
{
    const std::vector<reporting::TRuleViolationReason> reasons =
        reporting::ruleViolationReasonsForReportType(m_ReportType);
    // An index outside the list keeps the earlier choice and emits nothing: with three reasons, 0
    // to 2 are accepted, while -1 and 3 are ignored.
    if (ModelIndex < 0 || static_cast<std::size_t>(ModelIndex) >= reasons.size()) {
        return;
    }
    m_SelectedReason = reasons[static_cast<std::size_t>(ModelIndex)];
    Q_EMIT selectedReportReasonChanged();
}

void TReportViolationController::onRuleViolationReportConfirmedByServer()
{
    // A default-constructed QDateTime is invalid, so the isValid test in showReportDialog lets the
    // next report open at once instead of after the full wait.
    m_LastReportTime = QDateTime();
}

} // namespace velmo::gamewindow
