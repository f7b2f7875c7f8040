/*
 * Copies the player's hit points and mana from the session's player data into four stored numbers
 * that the panel's properties read. connectToGameSession subscribes onPlayerDataChanged to the
 * data's change signal, then calls it once so that the panel need not wait for a change. Each
 * number has its own signal, sent only when that number differs.
 */
#include "gamewindow/sidebar/THitpointManabarController.h"
#include "game/IGameSession.h"
#include "game/TPlayerData.h"
namespace velmo::gamewindow {
namespace {

/// Stores the value and announces it, only when it changed.
template <typename TController>
void updateBarValue(TController *controller, int &stored, int value, void (TController::*changed)())
{
    if (stored != value) {
        stored = value;
        Q_EMIT(controller->*changed)();
    }
}

} // namespace

THitpointManabarController::THitpointManabarController(QObject *parent) : TSidebarPanelControllerBase(parent) {}

THitpointManabarController::~THitpointManabarController() = default;

void THitpointManabarController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Cut first, so the old session's player data can no longer write into the panel.
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
            m_SessionConnections.addConnection(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                       &THitpointManabarController::onPlayerDataChanged));
        }
    }
    onPlayerDataChanged();
}

void THitpointManabarController::onPlayerDataChanged()
{
    const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    if (!pPlayerData) {
        return;
    }
    // Each value is stored and announced in turn, so a handler called directly by
    // currentHitpointsChanged still reads the previous maximum.
    updateBarValue(this, m_CurrentHitpoints, pPlayerData->getHealth(), &THitpointManabarController::currentHitpointsChanged);
    updateBarValue(this, m_MaxHitpoints, pPlayerData->getMaxHealth(), &THitpointManabarController::maxHitpointsChanged);
    updateBarValue(this, m_CurrentMana, pPlayerData->getMana(), &THitpointManabarController::currentManaChanged);
    updateBarValue(this, m_MaxMana, pPlayerData->getMaxMana(), &THitpointManabarController::maxManaChanged);
}

} // namespace velmo::gamewindow
