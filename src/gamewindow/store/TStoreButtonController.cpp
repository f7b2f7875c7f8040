/*
 * Turns the store signals of the current session into the state of a button, and a click into a
 * game action. A pending service and the highlight timer belong together: a deep link sets both,
 * and onHighlightStoreButtonEnds clears both when the timer runs out, the store opens or service 0
 * arrives. One signal, changed, covers all the properties.
 */
#include "gamewindow/store/TStoreButtonController.h"
#include "game/IGameSession.h"
#include "input/actions/TGameActionOpenStoreWithServiceType.h"
#include "store/TStoreProtocolMessageHandler.h"
namespace velmo::gamewindow {

TStoreButtonController::TStoreButtonController(QObject *parent) : QObject(parent)
{
    // A member, and a child all the same, so that it goes with this object wherever it moves.
    m_HighlightTimer.setParent(this);
    // The highlighted property reads the timer directly, so the timer's signal has to be passed on
    // as this object's own.
    connect(&m_HighlightTimer, &shared::THighlightTimer::changed, this, &TStoreButtonController::changed);
    connect(&m_HighlightTimer, &shared::THighlightTimer::timeout, this,
            &TStoreButtonController::onHighlightStoreButtonEnds);
}

TStoreButtonController::~TStoreButtonController() = default;

void TStoreButtonController::onOpenStoreButtonClicked()
{
    // Service 0 is sent when nothing is pending. The click itself leaves the glow alone.
    Q_EMIT publishGameAction(
        std::make_shared<input::TGameActionOpenStoreWithServiceType>(static_cast<qint32>(m_PendingServiceType)));
}

void TStoreButtonController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // An earlier session's handler must not steer the button any more, even while it lingers.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    const auto pHandler = m_pGameSession ? m_pGameSession->getStoreProtocolMessageHandler() : nullptr;
    if (!pHandler) {
        return;
    }
    using Handler = store::TStoreProtocolMessageHandler;
    m_SessionConnections.addConnection(connect(pHandler.get(), &Handler::storeDeeplinkChanged, this,
                                               &TStoreButtonController::onStoreDeeplinkChanged));
    m_SessionConnections.addConnection(connect(pHandler.get(), &Handler::requestOpenStoreDialog, this,
                                               &TStoreButtonController::onHighlightStoreButtonEnds));
    m_SessionConnections.addConnection(connect(pHandler.get(), &Handler::storeButtonIndicatorsChanged, this,
                                               &TStoreButtonController::onStoreButtonIndicatorsChanged));
}

void TStoreButtonController::onStoreDeeplinkChanged(store::EServiceType ServiceType)
{
    if (ServiceType == store::EServiceType{0}) {
        onHighlightStoreButtonEnds();
        return;
    }
    // Set before the timer announces the change, so that a listener already finds the new service
    // in place.
    m_PendingServiceType = ServiceType;
    m_HighlightTimer.start(); // announces the change
}

void TStoreButtonController::onStoreButtonIndicatorsChanged(bool SaleFlag, bool NewFlag)
{
    // Compared one by one: a repeated report emits nothing, while two flipped flags emit twice.
    if (m_SaleFlag != SaleFlag) {
        m_SaleFlag = SaleFlag;
        Q_EMIT changed();
    }
    if (m_NewFlag != NewFlag) {
        m_NewFlag = NewFlag;
        Q_EMIT changed();
    }
}

void TStoreButtonController::onHighlightStoreButtonEnds()
{
    m_PendingServiceType = store::EServiceType{0};
    m_HighlightTimer.stop(); // announces the change
}

} // namespace velmo::gamewindow
