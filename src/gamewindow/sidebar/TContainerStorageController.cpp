/*
 * Follows the container storage of the current session and keeps a map from container ID to window
 * controller in step with it. An update either refills the window already in the map or builds
 * one, fills it, wires it and places it in a sidebar; a removal takes it out of the map at once
 * and releases it later. Changing the session cuts the connections and empties the map before the
 * new storage is connected. Game actions from all windows leave through one signal.
 */
#include "gamewindow/sidebar/TContainerStorageController.h"
#include <QDebug>
#include "container/TContainerRenderProvider.h"
#include "container/TContainerStorage.h"
#include "game/IGameSession.h"
#include "gamewindow/sidebar/TContainerController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
namespace velmo::gamewindow {

TContainerStorageController::TContainerStorageController(
    std::shared_ptr<TSidebarManager> pSidebarManager,
    std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter,
    std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem *GameWindowItem)
    : m_pSidebarManager(std::move(pSidebarManager)), m_pMouseInputConverter(std::move(pMouseInputConverter)),
      m_pClientOptions(std::move(pClientOptions)), m_pGameWindowItem(GameWindowItem)
{
}

TContainerStorageController::~TContainerStorageController()
{
    m_Connections.disconnectAll();
}

void TContainerStorageController::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // Before anything else, so that the old storage can no longer report containers once the new
    // session is stored.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_ContainerControllers.clear();
    if (!m_pGameSession) {
        return;
    }
    const auto pStorage = m_pGameSession->getContainerStorage();
    if (!pStorage) {
        return;
    }
    // Containers the storage already holds get no window at this point; one is made when
    // containerUpdated names them.
    m_Connections.addConnection(connect(pStorage.get(), &container::TContainerStorage::containerUpdated, this,
                                        &TContainerStorageController::onContainerUpdated));
    m_Connections.addConnection(connect(pStorage.get(), &container::TContainerStorage::containerRemoved, this,
                                        &TContainerStorageController::onContainerRemoved));
}

void TContainerStorageController::updateMouseCursorForCurrentSlots()
{
    for (const auto &entry : m_ContainerControllers) {
        entry.second->updateMouseCursorForCurrentSlot();
    }
}

std::shared_ptr<TContainerController>
TContainerStorageController::getContainerController(container::TContainerID ContainerID) const
{
    const auto found = m_ContainerControllers.find(ContainerID);
    return found == m_ContainerControllers.end() ? nullptr : found->second;
}

void TContainerStorageController::onContainerUpdated(container::TContainerID ContainerID, bool IsNewContainer)
{
    try {
        // A known container is only refilled. Its controller, connections and place in the sidebar
        // stay as they are.
        if (const auto existing = getContainerController(ContainerID)) {
            updateController(*existing, ContainerID, IsNewContainer);
            return;
        }
        if (!m_pSidebarManager) {
            return;
        }
        auto pController = std::make_shared<TContainerController>(ContainerID, m_pMouseInputConverter,
                                                                   m_pClientOptions, m_pGameWindowItem,
                                                                   m_pSidebarManager->getQmlEngine());
        m_ContainerControllers[ContainerID] = pController;
        // Works before the controller has its session: the render info comes from this class, and
        // a new controller has no hovered slot, so its cursor update returns at once.
        updateController(*pController, ContainerID, IsNewContainer);
        pController->setGameSession(m_pGameSession);
        connect(pController.get(), &TContainerController::publishGameAction, this,
                &TContainerStorageController::publishGameAction);
        // Comes last, so the window enters the sidebar already filled and connected. The manager
        // gets a plain pointer; the map holds the shared one.
        m_pSidebarManager->addWidgetWhereItFits(pController.get());
    } catch (const std::exception &error) {
        qWarning() << "The window of container" << ContainerID << "could not be shown:" << error.what();
    }
}

void TContainerStorageController::onContainerRemoved(container::TContainerID ContainerID)
{
    const auto found = m_ContainerControllers.find(ContainerID);
    // A removal can name a container that never got a window, for example when there was no
    // sidebar manager.
    if (found == m_ContainerControllers.end()) {
        return;
    }
    // Moved out before the erase, which would otherwise drop the map's reference on the spot. With
    // the entry gone, a container that reuses the ID gets a fresh window even if the old
    // controller is still waiting for its release.
    std::shared_ptr<TContainerController> pClosed = std::move(found->second);
    m_ContainerControllers.erase(found);
    // Gone from sight at once, destroyed a turn later: the removal may come from inside one of
    // the controller's own slots.
    pClosed->hideWidget();
    // The lambda holds the controller until the event loop runs it. With this object as context,
    // the call is discarded if this object is destroyed first, and the captured pointer goes with
    // it.
    QMetaObject::invokeMethod(
        this, [pClosed]() mutable { pClosed.reset(); }, Qt::QueuedConnection);
}

void TContainerStorageController::updateController(TContainerController &Controller,
                                                   container::TContainerID ContainerID, bool IsNewContainer) const
{
    if (!m_pGameSession) {
        return;
    }
    // Without a render provider the window keeps whatever it showed before.
    if (const auto pProvider = m_pGameSession->getContainerRenderProvider()) {
        Controller.setRenderInfo(pProvider->getContainerRenderInfo(ContainerID, IsNewContainer));
    }
}

} // namespace velmo::gamewindow
