/*
 * Builds the five sidebar panels, loads a QML view for each and hands them to the sidebar manager
 * in the stored order, with the premium panel last. Sessions, premium time and game actions coming
 * in are passed on to the panels that take them, and game actions published by panels leave
 * through this object's own signal. While running, the order lives in the panels' identifiers:
 * construction and reordering assign them from the client options, and the destructor sorts by
 * them to write the order back. The premium panel is not part of the stored order.
 */
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include <algorithm>
#include <utility>
#include <QQuickItem>
#include <QUrl>
#include "config/TClientOptions.h"
#include "game/IGameSession.h"
#include "input/actions/IGameAction.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "gamewindow/base/DialogSlotGuard.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "gamewindow/sidebar/THitpointManabarController.h"
#include "gamewindow/sidebar/TMinimapController.h"
#include "gamewindow/sidebar/TPlayerInventoryAndStatusController.h"
#include "gamewindow/sidebar/TPremiumPanelController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
namespace velmo::gamewindow {

TSidebarPanelsManager::TSidebarPanelsManager(std::shared_ptr<TSidebarManager> pSidebarManager,
                                             std::shared_ptr<config::TClientOptions> pClientOptions,
                                             std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputConverter,
                                             std::shared_ptr<minimap::TMinimapTileStorage> pMinimapTileStorage,
                                             std::shared_ptr<minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
                                             QQuickItem *GameWindowItem, QQmlEngine *Engine)
    : m_pClientOptions(std::move(pClientOptions)), m_pSidebarManager(std::move(pSidebarManager)), m_pQmlEngine(Engine)
{
    // The options parameter was moved from in the initializer list, so the body must use
    // m_pClientOptions. The mouse converter is copied here, not moved, because the inventory panel
    // takes it too.
    m_pMinimap = std::make_unique<TMinimapController>(std::move(pMinimapTileStorage), std::move(pMinimapMarkerStorage),
                                                      pMouseInputConverter, m_pClientOptions);
    adoptView(*m_pMinimap, "qrc:/qml/MinimapPanel.qml");
    connect(m_pMinimap.get(), &TMinimapController::publishGameAction, this, &TSidebarPanelsManager::publishGameAction);

    m_pInventory = std::make_unique<TPlayerInventoryAndStatusController>(m_pClientOptions, pMouseInputConverter);
    adoptView(*m_pInventory, "qrc:/qml/inventory.qml");
    connect(m_pInventory.get(), &TPlayerInventoryAndStatusController::publishGameAction, this,
            &TSidebarPanelsManager::publishGameAction);

    m_pHitpointManabar = std::make_unique<THitpointManabarController>();
    adoptView(*m_pHitpointManabar, "qrc:/qml/HitpointsManaPanel.qml");

    m_pButtonBar = std::make_unique<TButtonBarController>(m_pClientOptions, Engine, GameWindowItem);
    adoptView(*m_pButtonBar, "qrc:/qml/ButtonBarPanel.qml");
    connect(m_pButtonBar.get(), &TButtonBarController::publishGameAction, this,
            &TSidebarPanelsManager::publishGameAction);
    connect(m_pButtonBar.get(), &TButtonBarController::requestOptionsDisplay, this,
            &TSidebarPanelsManager::requestOptionsDisplay);

    m_pPremiumPanel = std::make_unique<TPremiumPanelController>(m_pClientOptions);
    adoptView(*m_pPremiumPanel, "qrc:/qml/PremiumPanel.qml");
    connect(m_pPremiumPanel.get(), &TPremiumPanelController::publishGameAction, this,
            &TSidebarPanelsManager::publishGameAction);
    connect(m_pPremiumPanel.get(), &TPremiumPanelController::isVisibleChanged, this,
            &TSidebarPanelsManager::premiumPanelIsVisibleChanged);

    if (m_pSidebarManager) {
        // The views must be adopted before this point, since a sidebar's addPanel ignores a panel
        // without an item. Each call hands out the next identifier, so the order of the calls is
        // the order of the rows.
        for (int panelId : panelOrder(m_pClientOptions->getSidebarPanelsManagerOptions().m_PanelsOrder)) {
            m_pSidebarManager->addPanel(orderablePanel(panelId));
        }
        m_pSidebarManager->addPanel(m_pPremiumPanel.get());
    }
}

TSidebarPanelsManager::~TSidebarPanelsManager()
{
    // The destructor body runs before the members are destroyed, so the panels still exist to be
    // asked for their identifiers. An exception leaving a destructor would end the program, hence
    // the warning instead.
    try {
        savePanelOrder();
    } catch (const std::exception &error) {
        qWarning() << "The panel order cannot be stored:" << error.what();
    }
}

void TSidebarPanelsManager::adoptView(TSidebarPanelControllerBase &Panel, const char *QmlUrl)
{
    // No parent item is given here; the view gets its place in the scene when a sidebar's addPanel
    // sets one.
    QQuickItem *item =
        qmlcomponents::createQmlComponentFromUrl(QUrl(QString::fromLatin1(QmlUrl)), m_pQmlEngine, nullptr, nullptr);
    // The controller owns the view until a sidebar's pane takes it.
    item->setParent(&Panel);
    Panel.setPanelQuickItem(item);
}

std::vector<int> TSidebarPanelsManager::panelOrder(const std::vector<int> &StoredOrder)
{
    // Missing ids are appended in ascending order, then the loop below drops unknown ids and
    // repeats. If PanelCount is 4, a stored {2, 2, 7} grows to {2, 2, 7, 0, 1, 3} and comes out as
    // {2, 0, 1, 3}; an empty stored order gives {0, 1, 2, 3}.
    std::vector<int> candidates = StoredOrder;
    for (int panelId = 0; panelId < PanelCount; ++panelId) {
        if (std::find(StoredOrder.begin(), StoredOrder.end(), panelId) == StoredOrder.end()) {
            candidates.push_back(panelId);
        }
    }
    std::vector<int> order;
    for (int panelId : candidates) {
        if (panelId >= 0 && panelId < PanelCount && std::find(order.begin(), order.end(), panelId) == order.end()) {
            order.push_back(panelId);
        }
    }
    return order;
}

TSidebarPanelControllerBase *TSidebarPanelsManager::orderablePanel(int PanelId) const
{
    switch (PanelId) {
    case PanelMinimap:
        return m_pMinimap.get();
    case PanelInventoryAndStatus:
        return m_pInventory.get();
    case PanelHitpointsMana:
        return m_pHitpointManabar.get();
    case PanelButtonBar:
        return m_pButtonBar.get();
    default:
        // Harmless for the sidebar manager, whose addPanel and assignNextPanelIdentifier do
        // nothing for a null panel.
        return nullptr;
    }
}

void TSidebarPanelsManager::connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession)
{
    // The pointer is copied for these panels and moved into the button bar at the end, so a
    // further panel has to be connected before that last call.
    m_pMinimap->connectToGameSession(pGameSession);
    m_pInventory->connectToGameSession(pGameSession);
    m_pHitpointManabar->connectToGameSession(pGameSession);
    m_pPremiumPanel->connectToGameSession(pGameSession);
    // The button bar closes its logout question and hands the session to its store button.
    m_pButtonBar->connectToGameSession(std::move(pGameSession));
}

void TSidebarPanelsManager::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    m_pPremiumPanel->setPremiumTimeStorage(std::move(pPremiumTimeStorage));
}

void TSidebarPanelsManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The hitpoint panel and the button bar are not given game actions. The last call moves the
    // pointer, so it has to stay last.
    m_pMinimap->handleGameAction(pGameAction);
    m_pInventory->handleGameAction(pGameAction);
    m_pPremiumPanel->handleGameAction(std::move(pGameAction));
}

void TSidebarPanelsManager::reorderPanelsFromClientOptions()
{
    runDialogSlot("Reordering the panels", [&] {
        if (!m_pSidebarManager) {
            return;
        }
        // The items stay in their pane and only get fresh, higher identifiers: five panels
        // numbered 1 to 5 are renumbered 6 to 10.
        for (int panelId : panelOrder(m_pClientOptions->getSidebarPanelsManagerOptions().m_PanelsOrder)) {
            m_pSidebarManager->assignNextPanelIdentifier(orderablePanel(panelId));
        }
        // The premium panel needs a new number as well. Keeping its old 5 while the others move to
        // 6 to 9 would put it ahead of them.
        m_pSidebarManager->assignNextPanelIdentifier(m_pPremiumPanel.get());
    });
}

void TSidebarPanelsManager::savePanelOrder()
{
    std::vector<std::pair<int, int>> identifiedPanels; // (identifier, panel id)
    for (int panelId = 0; panelId < PanelCount; ++panelId) {
        // Each id below PanelCount needs a case in orderablePanel, because the result is used here
        // without a null check.
        identifiedPanels.emplace_back(orderablePanel(panelId)->identifier(), panelId);
    }
    // Identifiers 9, 6, 8, 7 for panels 0 to 3 are stored as the order {1, 3, 2, 0}. The gaps left
    // by renumbering do not matter, and panels with equal identifiers stay in ascending id order.
    std::stable_sort(identifiedPanels.begin(), identifiedPanels.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    config::TSidebarPanelsManagerOptions options;
    for (const auto &[identifier, panelId] : identifiedPanels) {
        options.m_PanelsOrder.push_back(panelId);
    }
    m_pClientOptions->setSidebarPanelsManagerOptions(options);
}

} // namespace velmo::gamewindow
