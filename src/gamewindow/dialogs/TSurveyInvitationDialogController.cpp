/*
 * Drives the survey dialog: setSurveyInvitation takes over the survey and compares its id with the
 * one kept in the client options, showDialog builds and shows the view, and one of three click
 * slots ends it. Each slot closes the dialog first, then stores a status and emits dialogClosed.
 * setSurveyInvitation has to run before showDialog, because the view's getters read what it
 * stored.
 */
#include "TSurveyInvitationDialogController.h"
#include <QDateTime>
#include <QLocale>
#include <limits>
#include "config/TClientOptions.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "input/actions/TGameActionOpenSurveyUrl.h"

namespace velmo::gamewindow {

TSurveyInvitationDialogController::TSurveyInvitationDialogController(
    std::shared_ptr<config::TClientOptions> clientOptions, QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TDialogControllerBase(engine, parentItem, parent), m_pClientOptions(std::move(clientOptions))
{
}

void TSurveyInvitationDialogController::createDialogItem()
{
    if (m_pDialogItem) {
        return;
    }
    createDialogItemFromUrl(QUrl(QStringLiteral("qrc:/qml/SurveyInvitatioDialog.qml")));
}

void TSurveyInvitationDialogController::setSurveyInvitation(const authentication::TSurveyInformation &survey)
{
    // The options keep 32-bit survey ids.
    m_SurveyId = static_cast<quint32>(survey.m_Id);
    m_InvitationText = survey.m_InvitationText;
    m_SurveyUrl = survey.m_InvitationToken;
    // Capped before the cast: a larger unsigned value would turn negative and give a date before
    // 1970.
    m_Date = static_cast<qint64>(qMin<quint64>(survey.m_EndTimestamp, std::numeric_limits<qint64>::max()));
    config::TSurveyInvitationOptions options = m_pClientOptions->getSurveyInvitationOptions();
    // The options hold a single survey. If survey 7 is kept as answered and survey 8 arrives, the
    // record becomes 8, not answered, and the answer to 7 is gone.
    if (options.m_Id != m_SurveyId) {
        options = {m_SurveyId, SurveyNotAnswered};
        m_pClientOptions->setSurveyInvitationOptions(options);
        Q_EMIT contentChanged();
    }
    m_ShowAskLater = options.m_Status == SurveyNotAnswered;
    Q_EMIT contentChanged();
}

void TSurveyInvitationDialogController::showDialog()
{
    createDialogItem();
    displayDialog();
}

QString TSurveyInvitationDialogController::getDateString() const
{
    // The text is US English whatever the system's language, but the day is that of the local time
    // zone: 1735689600 gives January 1, 2025 in UTC and December 31, 2024 in New York.
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(QDateTime::fromSecsSinceEpoch(m_Date).date(), QStringLiteral("MMMM d, yyyy"));
}

void TSurveyInvitationDialogController::storeSurveyAnswer(int status)
{
    config::TSurveyInvitationOptions options = m_pClientOptions->getSurveyInvitationOptions();
    options.m_Status = status;
    m_pClientOptions->setSurveyInvitationOptions(options);
    Q_EMIT contentChanged();
}

void TSurveyInvitationDialogController::onYesClicked()
{
    runDialogSlot("Accepting the survey", [this] {
        closeDialog();
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionOpenSurveyUrl>(m_SurveyId, m_SurveyUrl));
        storeSurveyAnswer(SurveyAnswered);
        Q_EMIT dialogClosed();
    });
}

void TSurveyInvitationDialogController::onNoClicked()
{
    runDialogSlot("Declining the survey", [this] {
        closeDialog();
        // A refusal is stored with the same status as an acceptance; only the abort signal below
        // tells the two apart.
        storeSurveyAnswer(SurveyAnswered);
        Q_EMIT dialogClosed();
        Q_EMIT abort();
    });
}

void TSurveyInvitationDialogController::onAskLaterClicked()
{
    runDialogSlot("Postponing the survey", [this] {
        closeDialog();
        storeSurveyAnswer(SurveyAskLater);
        Q_EMIT dialogClosed();
    });
}

} // namespace velmo::gamewindow
