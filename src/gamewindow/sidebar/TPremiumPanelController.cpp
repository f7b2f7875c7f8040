/*
 * Decides when the premium panel is shown, folded or highlighted, and which messages it lists. The
 * constructor builds one message for each trigger, and a feature list from the session picks from
 * these by pointer. Session, premium time and tutorial changes all ask the same test whether the
 * panel is wanted, then show it folded. Store deep links and new feature lists light the maximize
 * button for a limited time through one shared timer. The session and the premium time storage are
 * set separately and may arrive in either order.
 */
#include "gamewindow/sidebar/TPremiumPanelController.h"
#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "game/TPremiumProtocolMessageHandler.h"
#include "game/TPremiumTimeStorage.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChangeTutorialModeEnabled.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "gamewindow/sidebar/TPremiumMessage.h"
#include "gamewindow/sidebar/TPremiumMessageRenewPremium.h"
namespace velmo::gamewindow {
namespace {

// Triggers 0 to 15 get a message; a feature list naming any other finds none and skips it.
constexpr quint8 PremiumTriggerCount = 16;
constexpr game::EPremiumTrigger RenewPremiumTrigger{14};
// The service whose deep link the premium panel leaves to the store button alone.
constexpr store::EServiceType UnhighlightedServiceType{6};

} // namespace

TPremiumPanelController::TPremiumPanelController(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                 QObject *parent)
    : TSidebarPanelControllerBase(parent), m_pClientOptions(std::move(pClientOptions)),
      m_pRenewPremiumMessage(std::make_shared<TPremiumMessageRenewPremium>())
{
    // Trigger 14 shares its object with m_pRenewPremiumMessage, so a day count set through that
    // pointer also changes the message shown in the list.
    for (quint8 trigger = 0; trigger < PremiumTriggerCount; ++trigger) {
        const game::EPremiumTrigger key{trigger};
        std::shared_ptr<TPremiumMessage> message = key == RenewPremiumTrigger
                                                       ? m_pRenewPremiumMessage
                                                       : std::make_shared<TPremiumMessage>(key);
        // The messages are this controller's, never the engine's, whatever list shows them.
        QQmlEngine::setObjectOwnership(message.get(), QQmlEngine::CppOwnership);
        // The move empties message, so the ownership call has to come before it.
        m_Messages.emplace(key, std::move(message));
    }
    m_HighlightTimer.setParent(this); // a member, and a child that moves with this object
    m_HighlightTimer.setSingleShot(true);
    m_HighlightTimer.setInterval(DeeplinkHighlightMs);
    connect(&m_HighlightTimer, &QTimer::timeout, this, &TPremiumPanelController::stopHighlight);
}

TPremiumPanelController::~TPremiumPanelController()
{
    // The item must stop calling into this controller before the derived part is gone.
    TPremiumPanelController::releasePanelQuickItem();
    disconnect(m_PremiumTimeConnection);
}

void TPremiumPanelController::maximizePanel()
{
    setMaximized(true);
}

void TPremiumPanelController::minimizePanel()
{
    setMaximized(false);
}

void TPremiumPanelController::setMaximized(bool Maximized)
{
    // A repeated request leaves a running highlight alone; only a real change stops it.
    if (m_IsMaximized == Maximized) {
        return;
    }
    m_IsMaximized = Maximized;
    Q_EMIT maximziedChanged();
    stopHighlight();
}

void TPremiumPanelController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The old session's connections go while it is still held, so none of its signals arrive after
    // the switch.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        hidePanel();
        return;
    }
    if (const auto pHandler = m_pGameSession->getPremiumProtocolMessageHandler()) {
        m_SessionConnections.addConnection(connect(pHandler.get(),
                                                   &game::TPremiumProtocolMessageHandler::newPremiumFeatureList, this,
                                                   &TPremiumPanelController::onNewPremiumFeatureList));
    }
    if (const auto pHandler = m_pGameSession->getStoreProtocolMessageHandler()) {
        m_SessionConnections.addConnection(connect(pHandler.get(),
                                                   &store::TStoreProtocolMessageHandler::storeDeeplinkChanged, this,
                                                   &TPremiumPanelController::onStoreDeeplinkChanged));
    }
    // When the test fails, the panel's visibility is left as it was.
    if (shouldPanelBeShown()) {
        showPanelFolded();
    }
}

void TPremiumPanelController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    disconnect(m_PremiumTimeConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    // Applies the new storage's present state at once, since its signal reports only later
    // changes. With a null storage this sets the renewal message to 0 days.
    onPremiumTimeChanged();
    if (m_pPremiumTimeStorage) {
        m_PremiumTimeConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged,
                                          this, &TPremiumPanelController::onPremiumTimeChanged);
    }
}

// One reason is enough: no premium data, premium close to its end, or the player's option. Without
// a storage the answer is yes, whatever the option says. A remaining time equal to
// RemainingDaysToShowPanel still counts as close.
bool TPremiumPanelController::shouldPanelBeShown() const
{
    if (!m_pPremiumTimeStorage) {
        return true;
    }
    const bool freeAndNeverPremium = !m_pPremiumTimeStorage->hasPremiumData();
    const bool premiumEndsSoon = m_pPremiumTimeStorage->isPremium() && !m_pPremiumTimeStorage->isPremiumPastEnd() &&
                                 m_pPremiumTimeStorage->getRemainingPremiumDays() <= RemainingDaysToShowPanel;
    const bool wanted = m_pClientOptions && m_pClientOptions->getGeneralOptions()->desiredIsPremiumPanelVisible();
    return freeAndNeverPremium || premiumEndsSoon || wanted;
}

void TPremiumPanelController::showPanelFolded()
{
    // Folds without setMaximized, which would also stop a running highlight.
    if (m_IsMaximized) {
        m_IsMaximized = false;
        Q_EMIT maximziedChanged();
    }
    showPanel();
}

void TPremiumPanelController::onNewPremiumFeatureList(std::vector<game::EPremiumTrigger> PremiumFeatureList)
{
    // The list holds plain pointers into m_Messages, which keeps the objects alive. Order and
    // duplicates are kept: triggers 3, 20, 3 give message 3 twice, with a warning for 20.
    m_PremiumMessages.clear();
    for (const game::EPremiumTrigger trigger : PremiumFeatureList) {
        const auto found = m_Messages.find(trigger);
        if (found == m_Messages.end()) {
            qWarning() << "Premium panel: no message for the premium trigger" << static_cast<int>(trigger);
            continue;
        }
        m_PremiumMessages.append(found->second.get());
    }
    Q_EMIT premiumMessagesChanged();
    highlightMaximizeButtonFor(FeatureListHighlightMs);
}

void TPremiumPanelController::highlightMaximizeButtonFor(int DurationMs)
{
    // The highlight belongs to the folded panel only; setMaximized ends it when the player
    // unfolds.
    if (m_IsMaximized) {
        return;
    }
    // A longer highlight already running is not cut short.
    if (m_HighlightTimer.isActive() && m_HighlightTimer.remainingTime() >= DurationMs) {
        return;
    }
    // With 4000 ms left, a request for 3000 ms has already returned above, while one for 5000 ms
    // restarts the timer at 5000.
    m_HighlightTimer.start(DurationMs);
    setHighlightMaximizeButton(true);
}

void TPremiumPanelController::stopHighlight()
{
    // Also called while the timer is idle, where stopping it does nothing.
    m_HighlightTimer.stop();
    setHighlightMaximizeButton(false);
}

void TPremiumPanelController::setHighlightMaximizeButton(bool Highlight)
{
    if (m_HighlightMaximizeButton != Highlight) {
        m_HighlightMaximizeButton = Highlight;
        Q_EMIT highlightMaximizeButtonChanged();
    }
}

void TPremiumPanelController::onStoreDeeplinkChanged(store::EServiceType ServiceType)
{
    if (ServiceType != store::EServiceType{0} && ServiceType != UnhighlightedServiceType) {
        highlightMaximizeButtonFor(DeeplinkHighlightMs);
    }
}

// Updates the day count even while the panel is hidden. It can show the panel but never hides it,
// and a visible panel keeps its folded or unfolded state.
void TPremiumPanelController::onPremiumTimeChanged()
{
    m_pRenewPremiumMessage->setRemainingPremiumDays(
        m_pPremiumTimeStorage ? m_pPremiumTimeStorage->getRemainingPremiumDays() : 0);
    // The session may have started on another account's state: a recorded tutorial leaves its own
    // in the storage until the live server's player data replaces it with the account's.
    if (m_pGameSession && !m_TutorialModeEnabled && !isPanelItemVisible() && shouldPanelBeShown()) {
        showPanelFolded();
    }
}

bool TPremiumPanelController::isPanelItemVisible() const
{
    // QQuickItem::isVisible is the effective state, so a hidden parent also makes this false.
    return getPanelQuickItem() && getPanelQuickItem()->isVisible();
}

void TPremiumPanelController::onIsVisibleChanged()
{
    Q_EMIT isVisibleChanged(isPanelItemVisible());
}

void TPremiumPanelController::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->getType()) {
    case input::GameActionTypeOptionsApplied:
        stopHighlight();
        // A free account that never had premium keeps the panel: it is where premium is offered.
        if (m_pPremiumTimeStorage && !m_pPremiumTimeStorage->hasPremiumData()) {
            return;
        }
        if (isPanelItemVisible()) {
            hidePanel();
        } else {
            showPanelFolded();
        }
        return;
    case input::GameActionTypeChangeTutorialModeEnabled: {
        const auto *pAction = dynamic_cast<const input::TGameActionChangeTutorialModeEnabled *>(pGameAction.get());
        if (pAction) {
            // Set before the panel is touched; while true, it keeps onPremiumTimeChanged from
            // showing the panel during the tutorial.
            m_TutorialModeEnabled = pAction->isEnabled();
        }
        if (pAction && pAction->isEnabled()) {
            hidePanel();
        } else if (pAction && shouldPanelBeShown()) {
            // Leaving the tutorial repeats the test, because premium time changes were not acted
            // on meanwhile.
            showPanelFolded();
        }
        return;
    }
    default:
        return;
    }
}

void TPremiumPanelController::setPanelQuickItem(QQuickItem *PanelItem)
{
    // The base lets an earlier item go without knowing of the visibility connection.
    if (PanelItem != getPanelQuickItem()) {
        TPremiumPanelController::releasePanelQuickItem();
    }
    TSidebarPanelControllerBase::setPanelQuickItem(PanelItem);
    // Setting the same item again skips the release above, so the unique connection prevents a
    // second visibility signal for each change.
    if (QQuickItem *pItem = getPanelQuickItem()) {
        connect(pItem, &QQuickItem::visibleChanged, this, &TPremiumPanelController::onIsVisibleChanged,
                Qt::UniqueConnection);
    }
    // A newly set item starts hidden, even with a session already connected, until a later event
    // shows it.
    hidePanel();
}

void TPremiumPanelController::releasePanelQuickItem()
{
    // The visibility connection must be cut before the base releases the item, while the getter
    // still returns it.
    if (QQuickItem *pItem = getPanelQuickItem()) {
        disconnect(pItem, &QQuickItem::visibleChanged, this, &TPremiumPanelController::onIsVisibleChanged);
    }
    TSidebarPanelControllerBase::releasePanelQuickItem();
}

} // namespace velmo::gamewindow
