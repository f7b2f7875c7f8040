/*
 * Shows the death message and turns the player's choice into a world entry, a store visit or a
 * logout. Connecting to a session links the game handler's request to the dialog and the dialog's
 * buttons back to the session. The store button sets a flag and then takes the same path as
 * accepting; the flag is used up once the world has been entered. Logging out is published as a
 * game action for others to carry out.
 */
#include "gamewindow/dialogs/TDeathDialogController.h"
#include "game/IGameSession.h"
#include "game/TGameProtocolMessageHandler.h"
#include "game/TPlayerProtocolMessageHandler.h"
#include "input/actions/TGameActionQuitGame.h"
#include "store/TStoreProtocolMessageHandler.h"
namespace velmo::gamewindow {
namespace {

/// The store request that follows the death dialog's store button.
constexpr int StoreRequestAfterDeath = 5;

} // namespace

TDeathDialogController::TDeathDialogController(QQmlEngine *engine, QQuickItem *parentItem, QObject *parent)
    : TMessageDialogController(engine, parentItem, parent)
{
    m_CloseOnButtonClicked = true;
    m_UseStyledText = true;
}

void TDeathDialogController::connectToGameSession(std::shared_ptr<game::IGameSession> session)
{
    // The dialog and the connections belong to the old session, so both go before the pointer is
    // replaced. With a null session the controller stays unconnected.
    closeDialog();
    m_Connections.disconnectAll();
    m_pGameSession = std::move(session);
    if (!m_pGameSession) {
        return;
    }
    if (const auto gameHandler = m_pGameSession->getGameProtocolMessageHandler()) {
        m_Connections.addConnection(connect(gameHandler.get(), &game::TGameProtocolMessageHandler::requestOpenDeathDialog,
                                            this, &TDeathDialogController::showDeadMessage));
        // Accepting is wired straight to the handler, so onButtonClicked can enter the world just
        // by emitting acceptClicked.
        m_Connections.addConnection(connect(this, &TMessageDialogController::acceptClicked, gameHandler.get(),
                                            &game::TGameProtocolMessageHandler::emitSendEnterWorldMessage));
    }
    m_Connections.addConnection(
        connect(this, &TMessageDialogController::discardClicked, this, &TDeathDialogController::onLogoutRequested));
    m_Connections.addConnection(
        connect(this, &TMessageDialogController::buttonClicked, this, &TDeathDialogController::onButtonClicked));
    if (const auto playerHandler = m_pGameSession->getPlayerProtocolMessageHandler()) {
        m_Connections.addConnection(connect(playerHandler.get(), &game::TPlayerProtocolMessageHandler::worldEntered,
                                            this, &TDeathDialogController::onWorldEntered));
    }
}

void TDeathDialogController::showDeadMessage(game::EDeathType DeathType, game::TFairFightFactor FairFightFactor)
{
    QString message;
    switch (static_cast<int>(DeathType)) {
    case 0:
        message = qtTrId("death_dialog_regular_death");
        break;
    case 1:
        // The factor fills the place marker in the translated text: a factor of 60 appears there
        // as "60".
        message = qtTrId("death_dialog_unfair_death").arg(static_cast<unsigned>(FairFightFactor));
        break;
    case 2:
        message = qtTrId("death_dialog_adventurers_blessing");
        break;
    case 3:
        message = qtTrId("death_dialog_no_penalty");
        break;
    default:
        // A death type other than 0 to 3 has no text, so no dialog opens for it.
        return;
    }
    // The store button goes in front of the usual OK and Cancel pair.
    std::vector<TMessageDialogButton> buttons{
        TMessageDialogButton(MessageDialogButtonAdditional, qtTrId("store"), 0)};
    for (const TMessageDialogButton &button : okCancelButtons()) {
        buttons.push_back(button);
    }
    showMessage(qtTrId("death_dialog_caption"), message, buttons);
}

void TDeathDialogController::onButtonClicked(EMessageDialogButtonIdentifier ButtonIdentifier)
{
    if (ButtonIdentifier == MessageDialogButtonAdditional) {
        // Set before the signal, so the wish is already recorded when worldEntered arrives,
        // however soon that is.
        m_OpenStoreAfterWorldEntered = true;
        Q_EMIT acceptClicked();
    }
}

void TDeathDialogController::onLogoutRequested()
{
    Q_EMIT publishGameAction(std::make_shared<input::TGameActionQuitGame>(true));
}

void TDeathDialogController::onWorldEntered()
{
    if (m_OpenStoreAfterWorldEntered) {
        // Cleared before the store is opened, and also when there is no store handler, so a later
        // world entry does not open the store again. The session pointer is set here because this
        // slot is connected only for a non-null session.
        m_OpenStoreAfterWorldEntered = false;
        if (const auto storeHandler = m_pGameSession->getStoreProtocolMessageHandler()) {
            storeHandler->openStore(static_cast<store::EServiceType>(StoreRequestAfterDeath));
        }
    }
}

} // namespace velmo::gamewindow
