#pragma once
#include <map>
#include <memory>
#include <QObject>
#include "container/TContainerID.h"
#include "shared/RUrConnectionManager.h"
class QQuickItem;
namespace velmo::config { class TClientOptions; }
namespace velmo::game { class IGameSession; }
namespace velmo::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace velmo::input
namespace velmo::gamewindow {
class TContainerController;
class TSidebarManager;

/// Keeps one container window in the sidebars per container the server has open in the
/// current session: creates it on the first update, refills it on later ones and drops it when
/// the container closes or the session changes.
class TContainerStorageController : public QObject
{
    Q_OBJECT
public:
    /// GameWindowItem is where a dragged container window floats.
    TContainerStorageController(std::shared_ptr<TSidebarManager> pSidebarManager,
                                std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter,
                                std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *GameWindowItem);
    ~TContainerStorageController() override;

    /// Drops every window of the previous session; null leaves none.
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession);
    /// Once a frame: the cursor over the hovered slot of each window follows the held modifiers.
    void updateMouseCursorForCurrentSlots();
    /// Null when that container has no window.
    std::shared_ptr<TContainerController> getContainerController(container::TContainerID ContainerID) const;
    std::size_t numberOfContainerControllers() const { return m_ContainerControllers.size(); }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private Q_SLOTS:
    void onContainerUpdated(velmo::container::TContainerID ContainerID, bool IsNewContainer);
    void onContainerRemoved(velmo::container::TContainerID ContainerID);

private:
    void updateController(TContainerController &Controller, container::TContainerID ContainerID,
                          bool IsNewContainer) const;

    std::shared_ptr<TSidebarManager> m_pSidebarManager;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    shared::RUrConnectionManager m_Connections;
    std::map<container::TContainerID, std::shared_ptr<TContainerController>> m_ContainerControllers;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputConverter;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    QQuickItem *m_pGameWindowItem;
};

} // namespace velmo::gamewindow
