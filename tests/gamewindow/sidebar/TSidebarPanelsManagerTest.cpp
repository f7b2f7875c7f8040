/*
 * Checks how the order of the sidebar's fixed panels is repaired, applied and stored. One table
 * test calls the ordering function alone; the others run a real manager on a shown sidebar area.
 * The client options carry the order both ways: they are written before a manager is built, and
 * the manager's destruction writes the current order back. Orders are read from the identifiers of
 * the panel items, not from positions on the screen.
 */
#include "gamewindow/sidebar/TSidebarPanelsManager.h"
#include <algorithm>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include "config/TClientOptions.h"
#include "config/TSidebarPanelsManagerOptions.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "gamewindow/sidebar/TButtonBarController.h"
#include "gamewindow/sidebar/THitpointManabarController.h"
#include "gamewindow/sidebar/TMinimapController.h"
#include "gamewindow/sidebar/TPlayerInventoryAndStatusController.h"
#include "gamewindow/sidebar/TPremiumPanelController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "TDialogTestFixture.h"
#include "TSidebarTestGameWindow.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

TEST(TSidebarPanelsManagerOrderTest, StoredOrderIsMadeWholeAndClean)
{
    struct TCase
    {
        std::vector<int> stored;
        std::vector<int> expected;
    };
    // In the last row the first 1 and the 3 are kept, the repeated 1s and the out-of-range 7 and
    // -1 are dropped, and the missing 0 and 2 follow in ascending order. An empty list therefore
    // gives 0, 1, 2, 3.
    const std::vector<TCase> cases{
        {{}, {0, 1, 2, 3}},
        {{3, 2, 1, 0}, {3, 2, 1, 0}},
        {{2}, {2, 0, 1, 3}},
        {{1, 1, 7, -1, 3, 1}, {1, 3, 0, 2}},
    };
    for (const TCase &testCase : cases) {
        EXPECT_EQ(TSidebarPanelsManager::panelOrder(testCase.stored), testCase.expected);
    }
}

/// The panels manager on the sidebar area of a shown game window.
class TSidebarPanelsManagerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_Area.show(m_Engine, 900, 900);
    }
    // The manager goes first, while the sidebars and the game window it was given still exist.
    // Resetting an already empty pointer does nothing.
    void TearDown() override
    {
        m_pManager.reset();
        m_Area.close();
        TDialogTestFixture::TearDown();
    }
    // The options are set before construction so that the new manager starts from the given order.
    // Reset an existing manager before calling this again: the assignment builds the new one
    // before it destroys the old one.
    void createManager(std::vector<int> storedOrder)
    {
        config::TSidebarPanelsManagerOptions options;
        options.m_PanelsOrder = std::move(storedOrder);
        m_pOptions->setSidebarPanelsManagerOptions(options);
        m_pManager = std::make_unique<TSidebarPanelsManager>(
            m_Area.m_pSidebars, m_pOptions, std::make_shared<input::TMouseInputToGameActionMapper>(),
            std::make_shared<minimap::TMinimapTileStorage>(), std::make_shared<minimap::TMinimapMarkerStorage>(),
            m_Area.m_pGameWindow, &m_Engine);
    }
    /// The five panels in the order their identifiers give: minimap 0 ... button bar 3, premium 4.
    std::vector<int> panelsByIdentifier() const
    {
        const std::vector<TSidebarPanelControllerBase *> panels{
            m_pManager->getMinimapController(), m_pManager->getInventoryAndStatusController(),
            m_pManager->getHitpointManabarController(), m_pManager->getButtonBarController(),
            m_pManager->getPremiumPanelController()};
        std::vector<int> order{0, 1, 2, 3, 4};
        // Sorts indices into the list of panels, so the result names panels by number: if the
        // button bar has the smallest identifier, it begins with 3.
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return panels[a]->identifier() < panels[b]->identifier(); });
        return order;
    }

    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    testsupport::TSidebarArea m_Area;
    // Declared after the options and the area, so it is destroyed before them.
    std::unique_ptr<TSidebarPanelsManager> m_pManager;
};

TEST_F(TSidebarPanelsManagerTest, PanelsStandInTheFirstSidebarInTheStoredOrderWithThePremiumPanelLast)
{
    // The second 2 and the unknown 9 fall away, which leaves 2, 0; the missing 1 and 3 are then
    // added.
    createManager({2, 2, 9, 0});
    EXPECT_EQ(panelsByIdentifier(), (std::vector<int>{2, 0, 1, 3, 4}));
    QQuickItem *pPane = m_pManager->getMinimapController()->getPanelQuickItem()->parentItem();
    // Without this stop, panels that all lack a parent would compare equal below.
    ASSERT_NE(pPane, nullptr);
    for (TSidebarPanelControllerBase *pPanel :
         std::vector<TSidebarPanelControllerBase *>{m_pManager->getInventoryAndStatusController(),
                                                   m_pManager->getHitpointManabarController(),
                                                   m_pManager->getButtonBarController(),
                                                   m_pManager->getPremiumPanelController()}) {
        EXPECT_EQ(pPanel->getPanelQuickItem()->parentItem(), pPane);
        EXPECT_EQ(pPanel->getPanelQuickItem()->property("panelController").value<QObject *>(), pPanel);
    }
}

TEST_F(TSidebarPanelsManagerTest, TheDraggedOrderIsStoredWhenTheManagerGoesAndReappliedOnRequest)
{
    createManager({});
    // The player drags the button bar to the top: the pane renumbers its panels.
    const std::vector<TSidebarPanelControllerBase *> dragged{
        m_pManager->getButtonBarController(), m_pManager->getMinimapController(),
        m_pManager->getInventoryAndStatusController(), m_pManager->getHitpointManabarController()};
    // The identifiers become 1 to 4 in dragged order, while the stored list holds panel numbers:
    // button bar 3, minimap 0, inventory 1, hitpoints 2.
    for (std::size_t place = 0; place < dragged.size(); ++place) {
        dragged[place]->getPanelQuickItem()->setProperty("identifier", static_cast<int>(place + 1));
    }
    m_pManager.reset();
    EXPECT_EQ(m_pOptions->getSidebarPanelsManagerOptions().m_PanelsOrder, (std::vector<int>{3, 0, 1, 2}));

    // Another mode's options name another order: the panels follow it, the premium panel stays last.
    createManager({});
    config::TSidebarPanelsManagerOptions other;
    other.m_PanelsOrder = {1, 3};
    m_pOptions->setSidebarPanelsManagerOptions(other);
    // The partial list 1, 3 is completed with 0 and 2 before the premium panel.
    m_pManager->reorderPanelsFromClientOptions();
    EXPECT_EQ(panelsByIdentifier(), (std::vector<int>{1, 3, 0, 2, 4}));
}

TEST_F(TSidebarPanelsManagerTest, ForwardsTheButtonBarsOptionsRequestAndThePremiumPanelsVisibility)
{
    createManager({});
    QSignalSpy options(m_pManager.get(), &TSidebarPanelsManager::requestOptionsDisplay);
    QSignalSpy premium(m_pManager.get(), &TSidebarPanelsManager::premiumPanelIsVisibleChanged);
    Q_EMIT m_pManager->getButtonBarController()->requestOptionsDisplay();
    EXPECT_EQ(options.count(), 1);
    Q_EMIT m_pManager->getPremiumPanelController()->isVisibleChanged(true);
    // The argument read below exists only if the signal was recorded.
    ASSERT_EQ(premium.count(), 1);
    EXPECT_TRUE(premium.at(0).at(0).toBool());
}

} // namespace
