#pragma once
#include <memory>
#include "gamewindow/base/TSidebarPanelControllerBase.h"
#include "shared/RUrConnectionManager.h"
namespace velmo::game { class IGameSession; }
namespace velmo::gamewindow {

/// The hit points and mana panel: the player's current and maximum values, 0 without a session.
class THitpointManabarController : public TSidebarPanelControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int currentHitpoints READ getCurrentHitpoints NOTIFY currentHitpointsChanged)
    Q_PROPERTY(int maxHitpoints READ getMaxHitpoints NOTIFY maxHitpointsChanged)
    Q_PROPERTY(int currentMana READ getCurrentMana NOTIFY currentManaChanged)
    Q_PROPERTY(int maxMana READ getMaxMana NOTIFY maxManaChanged)
public:
    explicit THitpointManabarController(QObject *parent = nullptr);
    ~THitpointManabarController() override;

    int getCurrentHitpoints() const { return m_CurrentHitpoints; }
    int getMaxHitpoints() const { return m_MaxHitpoints; }
    int getCurrentMana() const { return m_CurrentMana; }
    int getMaxMana() const { return m_MaxMana; }

    /// Follows the new session's player data; the values stay as they were without one.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);

Q_SIGNALS:
    void currentHitpointsChanged();
    void maxHitpointsChanged();
    void currentManaChanged();
    void maxManaChanged();

protected Q_SLOTS:
    void onPlayerDataChanged();

private:
    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_SessionConnections;
    int m_CurrentHitpoints = 0;
    int m_MaxHitpoints = 0;
    int m_CurrentMana = 0;
    int m_MaxMana = 0;
};

} // namespace velmo::gamewindow
