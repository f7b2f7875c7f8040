/*
 * Sits between the button bar view and the rest of the client: clicks come in as slots and leave
 * as game actions through publishGameAction, which also carries the store button's actions. The
 * constructor wires the options, the logout dialog and the store button, and the destructor lets
 * go of the view while those members still exist. The fold-out state is held both here and in the
 * panel options, and setControllButtonsVisible keeps the two equal. The open flags change only
 * through onWidgetVisible and onWidgetHidden.
 */
#include "gamewindow/sidebar/TButtonBarController.h"
#include <QDebug>
#include <QQmlEngine>
#include "config/TClientOptions.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionOpenOptionDialog.h"
#include "input/actions/TGameActionQuitGame.h"
#include "input/actions/TGameActionSimple.h"
#include "input/actions/TGameActionToggleWidget.h"
#include "gamewindow/base/TMessageDialogController.h"
namespace velmo::gamewindow {
namespace {

// Leaves the choice of sidebar to the widgets manager: the first one with room.
constexpr config::TSidebarID WhereItFits = -1;
constexpr int GeneralOptionsPage = 0;

} // namespace

TButtonBarController::TButtonBarController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                           QQmlEngine *engine, QQuickItem *gameWindowItem)
    : m_pLogoutWarningDialog(std::make_shared<TMessageDialogController>(engine, gameWindowItem)),
      m_pClientOptions(std::move(pClientOptions))
{
    // The slot that takes the answer has no closing call of its own, so closing after an answer
    // rests on this flag.
    m_pLogoutWarningDialog->m_CloseOnButtonClicked = true;
    // A member: the view reads it, the engine must never delete it.
    QQmlEngine::setObjectOwnership(&m_StoreButtonController, QQmlEngine::CppOwnership);
    if (m_pClientOptions) {
        // Set directly and not through the setter, so construction neither writes the options back
        // nor emits a change.
        m_ControllButtonsVisible = m_pClientOptions->getPanelOptions().m_ControllButtonsVisible;
        const auto followOptions = [this] {
            setControllButtonsVisible(m_pClientOptions->getPanelOptions().m_ControllButtonsVisible);
        };
        // A reload of the options announces every group; the panel record's own signal covers
        // a change made anywhere else.
        connect(m_pClientOptions.get(), &config::TClientOptions::generalOptionsChanged, this, followOptions,
                Qt::DirectConnection);
        connect(m_pClientOptions.get(), &config::TClientOptions::panelOptionsChanged, this, followOptions,
                Qt::DirectConnection);
    }
    connect(m_pLogoutWarningDialog.get(), &TMessageDialogController::buttonClicked, this,
            &TButtonBarController::onLogoutRequestConfirmedOrCanceled);
    // Signal to signal: a receiver of this controller's publishGameAction gets the store button's
    // actions over the same connection.
    connect(&m_StoreButtonController, &TStoreButtonController::publishGameAction, this,
            &TButtonBarController::publishGameAction);
}

TButtonBarController::~TButtonBarController()
{
    // The view lets go of this controller, and so of the store button's, before they go.
    releasePanelQuickItem();
}

void TButtonBarController::setControllButtonsVisible(bool Visible)
{
    // Ends the loop between controller and options. Going from false to true, the member becomes
    // true first; if storing the record announces a change, followOptions calls in again with true
    // and stops here, so the change signal goes out once.
    if (m_ControllButtonsVisible == Visible) {
        return;
    }
    m_ControllButtonsVisible = Visible;
    if (m_pClientOptions) {
        // The whole record is copied and stored again with one field changed, which keeps the
        // player's other panel options.
        config::TPanelOptions options = m_pClientOptions->getPanelOptions();
        options.m_ControllButtonsVisible = Visible;
        m_pClientOptions->setPanelOptions(options);
    }
    Q_EMIT controllButtonsVisibleChanged();
}

void TButtonBarController::onDropdownButtonClicked()
{
    setControllButtonsVisible(!m_ControllButtonsVisible);
}

// Only asks for the toggle. The button's pressed look does not change here but when
// onWidgetVisible or onWidgetHidden reports the result.
void TButtonBarController::toggleWidget(config::EWidgetType WidgetType)
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionToggleWidget>(WidgetType, WhereItFits));
}

void TButtonBarController::onSkillButtonClicked()
{
    toggleWidget(config::WidgetTypeSkills);
}

void TButtonBarController::onBattleListButtonClicked()
{
    toggleWidget(config::WidgetTypeBattleList);
}

void TButtonBarController::onVipWidgetButtonClicked()
{
    toggleWidget(config::WidgetTypeVip);
}

void TButtonBarController::onUnjustifiedPointsButtonClicked()
{
    toggleWidget(config::WidgetTypeUnjustifiedPoints);
}

void TButtonBarController::onPreyWidgetButtonClicked()
{
    toggleWidget(config::WidgetTypePrey);
}

void TButtonBarController::onQuestLogButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeShowQuestlog));
}

void TButtonBarController::onOptionsButtonClicked()
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionOpenOptionDialog>(GeneralOptionsPage));
}

// Publishes nothing itself; the quit action comes from onLogoutRequestConfirmedOrCanceled once the
// player has answered.
void TButtonBarController::onLogoutButtonClicked()
{
    try {
        m_pLogoutWarningDialog->showMessage(qtTrId("warning"), qtTrId("buttonbar_logout_warning"),
                                            TMessageDialogController::yesNoButtons());
    } catch (const std::exception &error) {
        // Called from the view: a dialog that cannot be made must not reach the engine.
        qWarning() << "The logout question cannot be shown:" << error.what();
    }
}

void TButtonBarController::setWidgetOpen(config::EWidgetType WidgetType, bool Open)
{
    // The array has 5 entries, so types 0 to 4 are recorded; -1 or 5 would index outside it and is
    // skipped.
    if (WidgetType >= 0 && static_cast<std::size_t>(WidgetType) < WidgetTypeCount) {
        m_WidgetOpen[WidgetType] = Open;
    }
    // One signal is the NOTIFY of all the widget flags, so the view reads every one of them again
    // after a change to one.
    Q_EMIT buttonDownChanged();
}

void TButtonBarController::onWidgetVisible(config::EWidgetType WidgetType)
{
    setWidgetOpen(WidgetType, true);
}

void TButtonBarController::onWidgetHidden(config::EWidgetType WidgetType)
{
    setWidgetOpen(WidgetType, false);
}

void TButtonBarController::onGamesessionChanged()
{
    m_pLogoutWarningDialog->closeDialog();
}

void TButtonBarController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // A question asked in the previous session must not stay open: a Yes given later would quit
    // the new one.
    m_pLogoutWarningDialog->closeDialog();
    m_StoreButtonController.connectToGameSession(std::move(pGameSession));
}

void TButtonBarController::onLogoutRequestConfirmedOrCanceled(EMessageDialogButtonIdentifier ButtonIdentifier)
{
    // Any answer other than Yes publishes nothing, and the session goes on.
    if (ButtonIdentifier == MessageDialogButtonYes) {
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionQuitGame>(true));
    }
}

} // namespace velmo::gamewindow
