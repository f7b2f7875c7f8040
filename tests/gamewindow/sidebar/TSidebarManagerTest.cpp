/*
 * Runs the sidebar manager in a real game screen and checks how it opens and closes sidebars,
 * places widgets and panels in them and moves widgets between them. Small test widgets and panels
 * built on the base controllers stand in for the real ones. The QML layout settles only while
 * events are processed, so tests wait for a sidebar's remaining height before they rely on it. The
 * fixture owns the widgets and the manager only refers to them, which is why teardown releases
 * widgets, manager and game screen in that order.
 */
#include "gamewindow/sidebar/TSidebarManager.h"
#include <memory>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include "gamewindow/sidebar/TSidebarController.h"
#include "gamewindow/base/TSidebarPanelControllerBase.h"
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include "support/TEventLoop.h"
#include "TGameScreenFixture.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

class TTestWidget : public TSidebarWidgetControllerBase
{
public:
    // The height is that of the content alone; the widget adds 19 px of its own. A content height
    // of 300 - 19 therefore takes 300 px from a sidebar.
    TTestWidget(QQuickItem *gameWindow, QQmlEngine *engine, int initialContentHeight = 38)
        : TSidebarWidgetControllerBase(QUrl(QStringLiteral("qrc:/qmlcomponents/VelmoSidebarWidget.qml")), gameWindow,
                                       engine)
    {
        getWidgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject *>(this));
        setInitialContentHeight(initialContentHeight);
    }
};

// Wraps a small inline QML panel, so that panel handling can be tested without a real panel's
// contents.
class TTestPanel : public TSidebarPanelControllerBase
{
public:
    explicit TTestPanel(QQmlEngine *engine)
    {
        QQmlComponent component(engine);
        component.setData("import QtQuick 2.5\nimport \"qrc:/qmlcomponents\"\n"
                          "VelmoSidebarPanel { Rectangle { width: 160; height: 40 } }",
                          QUrl(QStringLiteral("qrc:/qml/TestPanel.qml")));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        // Until a sidebar takes it, the panel's item is ours.
        item->setParent(this);
        setPanelQuickItem(item);
    }
};

/// The sidebars in the game screen's row, right to left, with the manager's buttons beside them.
class TSidebarManagerTest : public testsupport::TGameScreenFixture
{
protected:
    void SetUp() override
    {
        // Comes first, because the items looked up below belong to the screen it shows.
        showGameScreen(900, 400);
        m_pGameWindow = m_pController->getGameWindowItem();
        m_pRow = gameScreenItem("gamewindowSidebar");
        m_pButtons = gameScreenItem("sidebarManager");
        ASSERT_NE(m_pRow, nullptr);
        ASSERT_NE(m_pButtons, nullptr);
        m_pManager = std::make_unique<TSidebarManager>(&m_Engine, m_pRow, m_pButtons);
        // Every test starts from one empty sidebar with the full 400 px free.
        ASSERT_TRUE(settlesAt(0, 400));
    }

    // The player opens a sidebar and uses it once it stands in the window.
    void openSidebar()
    {
        m_pManager->openAdditionalSidebar();
        // Ids count up from 0 in the order of opening, so the newest sidebar has the number of
        // sidebars less one.
        const auto id = static_cast<TSidebarID>(m_pManager->numberOfSidebars() - 1);
        ASSERT_TRUE(settlesAt(id, 400));
    }

    // Widgets leave while their sidebars still exist, and the manager goes before the base class
    // takes down the screen. A test may have reset the manager already; a second reset does
    // nothing.
    void TearDown() override
    {
        m_Widgets.clear();
        m_pManager.reset();
        TGameScreenFixture::TearDown();
    }

    // The fixture keeps ownership; the returned pointer is valid until the entry is removed from
    // m_Widgets.
    TTestWidget *addWidget(int initialContentHeight, TSidebarID sidebar)
    {
        m_Widgets.push_back(std::make_unique<TTestWidget>(m_pGameWindow, &m_Engine, initialContentHeight));
        m_pManager->addWidgetToSidebar(sidebar, m_Widgets.back().get());
        return m_Widgets.back().get();
    }

    // Reads the height the QML column has worked out. An id without a sidebar makes at() throw.
    int remainingHeight(TSidebarID sidebar) const
    {
        return m_pManager->getSidebars().at(sidebar)->getRootItem()->property("remainingHeight").toInt();
    }

    // Returns false if the height is not reached in time, so callers have to check the result.
    bool settlesAt(TSidebarID sidebar, int height) const
    {
        return testsupport::waitUntil([&] { return remainingHeight(sidebar) == height; });
    }

    QQuickItem *m_pGameWindow = nullptr;
    QQuickItem *m_pRow = nullptr;
    QQuickItem *m_pButtons = nullptr;
    std::unique_ptr<TSidebarManager> m_pManager;
    // Held by pointer, so widgets handed out earlier stay where they are when the vector grows.
    std::vector<std::unique_ptr<TTestWidget>> m_Widgets;
};

TEST_F(TSidebarManagerTest, StartsWithOneSidebarInTheRowAndControlsItsButtons)
{
    ASSERT_EQ(m_pManager->numberOfSidebars(), 1u);
    const auto &first = m_pManager->getSidebars().front();
    EXPECT_EQ(first->getRootItem()->parentItem(), m_pRow);
    EXPECT_EQ(first->getRootItem()->property("sidebarId").toInt(), 0);
    EXPECT_EQ(m_pButtons->property("controller").value<QObject *>(), m_pManager.get());
    EXPECT_TRUE(settlesAt(0, 400));

    m_pManager.reset();
    // The buttons outlive the manager here, so it has to take itself out of their property when it
    // goes.
    EXPECT_EQ(m_pButtons->property("controller").value<QObject *>(), nullptr);
}

TEST_F(TSidebarManagerTest, OpensASidebarOnlyWithRoomForOneMoreAndClosesAllButTheFirst)
{
    QSignalSpy options(m_pManager.get(), &TSidebarManager::sidebarMangerOptionsChanged);
    QSignalSpy count(m_pManager.get(), &TSidebarManager::numberOfSidebarsChanged);
    EXPECT_FALSE(m_pManager->canCloseSidebar());
    // 176 px is the least width that allows another sidebar; 175 is one short.
    m_pManager->onUnusedWidthChanged(175);
    EXPECT_FALSE(m_pManager->canOpenSidebar());
    m_pManager->onUnusedWidthChanged(176);
    EXPECT_TRUE(m_pManager->canOpenSidebar());
    m_pManager->onUnusedWidthChanged(176);
    // Three reports but only two different widths: the repeated 176 is not announced.
    EXPECT_EQ(options.count(), 2);

    m_pManager->openAdditionalSidebar();
    m_pManager->openAdditionalSidebar();
    ASSERT_EQ(m_pManager->numberOfSidebars(), 3u);
    EXPECT_EQ(m_pManager->getSidebars()[2]->sidebarId(), 2u);
    EXPECT_TRUE(m_pManager->canCloseSidebar());
    // The row lays out right to left: the newest sidebar stands leftmost.
    EXPECT_TRUE(testsupport::waitUntil([&] {
        return m_pManager->getSidebars()[2]->getRootItem()->x() < m_pManager->getSidebars()[0]->getRootItem()->x();
    }));

    m_pManager->closeLeftMostSidebar();
    m_pManager->closeLeftMostSidebar();
    // Two sidebars were added, so this third call meets the last one and must leave it open.
    m_pManager->closeLeftMostSidebar();
    EXPECT_EQ(m_pManager->numberOfSidebars(), 1u);
    EXPECT_FALSE(m_pManager->canCloseSidebar());
    // Two openings and two closings announce 2, 3, 2 and 1; the refused closing announces nothing.
    ASSERT_EQ(count.count(), 4);
    EXPECT_EQ(count.at(0).at(0).value<size_t>(), 2u);
    EXPECT_EQ(count.at(3).at(0).value<size_t>(), 1u);
}

TEST_F(TSidebarManagerTest, PlacesAWidgetInTheFirstSidebarWithRoomElseInTheLeftmost)
{
    struct TCase
    {
        const char *m_Name;
        int m_InitialContentHeight;
        TSidebarID m_Expected;
    };
    // Sidebar 0 keeps 100 px free, sidebar 1 only 50.
    openSidebar();
    // The first widget takes 300 of 400 px and leaves 100, the second takes 350 and leaves 50.
    addWidget(300 - 19, 0);
    addWidget(350 - 19, 1);
    ASSERT_TRUE(settlesAt(0, 100));
    ASSERT_TRUE(settlesAt(1, 50));
    // With its 19 px the first widget needs exactly the 100 px that sidebar 0 has left, so an
    // exact fit counts. The second needs 120, more than either offers, and goes to sidebar 1 as
    // the leftmost.
    for (const TCase &c : {TCase{"fits the first", 100 - 19, 0}, TCase{"fits nowhere", 120 - 19, 1}}) {
        m_Widgets.push_back(std::make_unique<TTestWidget>(m_pGameWindow, &m_Engine, c.m_InitialContentHeight));
        TTestWidget *widget = m_Widgets.back().get();
        m_pManager->addWidgetWhereItFits(widget);
        EXPECT_EQ(widget->getSidebarId(), c.m_Expected) << c.m_Name;
        EXPECT_EQ(widget->getWidgetQuickItem()->parentItem(), m_pManager->getSidebars()[c.m_Expected]->getLowerPane())
            << c.m_Name;
        // Out again, so that the next case sees the same room.
        m_pManager->getSidebars()[c.m_Expected]->removeWidget(widget);
        ASSERT_TRUE(settlesAt(0, 100));
    }
    // A sidebar that does not exist places where it fits.
    TTestWidget *stray = addWidget(20, 7);
    // Only sidebars 0 and 1 exist. The widget needs 39 px, which sidebar 0 can give.
    EXPECT_EQ(stray->getSidebarId(), 0);
}

TEST_F(TSidebarManagerTest, DraggingAWidgetOpensEveryOtherSidebarToDrops)
{
    openSidebar();
    openSidebar();
    // Placed in the middle one, so there is another sidebar on each side.
    TTestWidget *widget = addWidget(38, 1);
    const auto &sidebars = m_pManager->getSidebars();
    QSignalSpy ownChanges(sidebars[1].get(), &TSidebarController::acceptsWidgetDropsChanged);
    QSignalSpy otherChanges(sidebars[0].get(), &TSidebarController::acceptsWidgetDropsChanged);

    widget->onSetDragActive(true);
    EXPECT_TRUE(sidebars[0]->acceptsWidgetDrops());
    EXPECT_FALSE(sidebars[1]->acceptsWidgetDrops());
    EXPECT_TRUE(sidebars[2]->acceptsWidgetDrops());
    widget->onSetDragActive(false);
    for (const auto &sidebar : sidebars) {
        EXPECT_FALSE(sidebar->acceptsWidgetDrops());
    }
    // The widget's own sidebar never changes, while the others switch once on and once off.
    EXPECT_EQ(ownChanges.count(), 0);
    EXPECT_EQ(otherChanges.count(), 2);
    // The column's drop area follows.
    EXPECT_FALSE(sidebars[0]->getRootItem()->findChild<QQuickItem *>(QStringLiteral("widgetDropArea"))->isEnabled());
}

TEST_F(TSidebarManagerTest, AMovedWidgetKeepsItsHeightAndArrivesAtTheBottomOfItsNewSidebar)
{
    openSidebar();
    addWidget(40, 0);
    TTestWidget *moving = addWidget(60, 1);
    // The widget must have taken its 60 px first, or the new height set next would not start from
    // a settled state.
    ASSERT_TRUE(testsupport::waitUntil([&] { return moving->getMaximizedContentHeight() == 60; }));
    // The player makes it taller.
    QMetaObject::invokeMethod(moving->getWidgetQuickItem(), "tryChangeHeightTo", Q_ARG(QVariant, 19 + 90));
    ASSERT_EQ(moving->getWidgetQuickItem()->height(), 109);
    QSignalSpy drag(moving, &TSidebarWidgetControllerBase::widgetDragChanged);

    // An unknown target must leave the widget where it is.
    moving->onRequestMoveToSidebar(7);
    EXPECT_EQ(moving->getSidebarId(), 1) << "no sidebar 7: nothing moves";
    moving->onRequestMoveToSidebar(0);
    EXPECT_EQ(moving->getSidebarId(), 0);
    EXPECT_EQ(moving->getWidgetQuickItem()->parentItem(), m_pManager->getSidebars()[0]->getLowerPane());
    // Sidebar 0 already holds one widget, so the newcomer becomes number 2.
    EXPECT_EQ(moving->getIdentifier(), 2);
    // The height the player chose becomes the initial one in the new sidebar. The widget thus
    // comes up at 90 + 19 = 109 px and not at the 79 px it was created with.
    EXPECT_EQ(moving->getWidgetQuickItem()->property("initialContentHeight").toInt(), 90);
    EXPECT_TRUE(testsupport::waitUntil([&] { return moving->getWidgetQuickItem()->height() == 109; }));
    ASSERT_EQ(drag.count(), 2);
    // The signal's second argument is the drag state.
    EXPECT_EQ(drag.at(1).at(1).toBool(), false) << "the move ends the drag";

    // Moved once, still moved once per request.
    moving->onRequestMoveToSidebar(1);
    EXPECT_EQ(moving->getSidebarId(), 1);
    // Sidebar 1 is empty by now but goes on counting: the widget was its number 1 before and
    // returns as 2. Handling the request twice would use up a further number.
    EXPECT_EQ(moving->getIdentifier(), 2);
}

TEST_F(TSidebarManagerTest, ClosingTheLeftmostSidebarClosesTheWidgetsInIt)
{
    openSidebar();
    TTestWidget *staying = addWidget(38, 0);
    TTestWidget *first = addWidget(38, 1);
    TTestWidget *second = addWidget(38, 1);
    QSignalSpy stayingClosed(staying, &TSidebarWidgetControllerBase::widgetClosed);
    QSignalSpy firstClosed(first, &TSidebarWidgetControllerBase::widgetClosed);
    QSignalSpy secondClosed(second, &TSidebarWidgetControllerBase::widgetClosed);

    m_pManager->closeLeftMostSidebar();
    // At least one signal is asked for, as a repeated one does no harm here.
    EXPECT_GE(firstClosed.count(), 1);
    EXPECT_GE(secondClosed.count(), 1);
    EXPECT_EQ(stayingClosed.count(), 0);
    EXPECT_EQ(first->getWidgetQuickItem()->parentItem(), nullptr);
    // Their owner deletes them later; until then they are safe to use.
    m_Widgets.erase(m_Widgets.begin() + 1, m_Widgets.end());
    // Runs pending deleteLater calls now, so that a late deletion touching the erased widgets
    // would show within this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(staying->getSidebarId(), 0);
}

TEST_F(TSidebarManagerTest, PanelsStandInTheFirstSidebarAndAskToCloseWhenItGoes)
{
    TTestPanel minimap(&m_Engine);
    TTestPanel inventory(&m_Engine);
    m_pManager->addPanel(&minimap);
    m_pManager->addPanel(&inventory);
    // Refers into the manager's own list, so it must not be used after the reset below.
    const auto &first = m_pManager->getSidebars().front();
    EXPECT_EQ(minimap.identifier(), 1);
    EXPECT_EQ(inventory.identifier(), 2);
    EXPECT_EQ(inventory.getPanelQuickItem()->parentItem(), first->getUpperPane());
    // Asking again gives the next free number, 3, instead of keeping 1, and the item stays in the
    // upper pane.
    m_pManager->assignNextPanelIdentifier(&minimap);
    EXPECT_EQ(minimap.identifier(), 3);
    EXPECT_EQ(minimap.getPanelQuickItem()->parentItem(), first->getUpperPane());

    QSignalSpy minimapClose(&minimap, &TSidebarPanelControllerBase::requestClose);
    QSignalSpy inventoryClose(&inventory, &TSidebarPanelControllerBase::requestClose);
    // Both panels are locals that outlive the manager, so their signals and their items can still
    // be checked afterwards.
    m_pManager.reset();
    EXPECT_EQ(minimapClose.count(), 1);
    EXPECT_EQ(inventoryClose.count(), 1);
    EXPECT_EQ(minimap.getPanelQuickItem(), nullptr);
}

TEST_F(TSidebarManagerTest, TheBoundsCheckSwitchReachesEverySidebar)
{
    openSidebar();
    m_pManager->setTriggerCheckBoundsEnabled(false);
    for (const auto &sidebar : m_pManager->getSidebars()) {
        EXPECT_FALSE(sidebar->getRootItem()->property("triggerCheckBoundsEnabled").toBool());
        // Switching off takes effect at once, whereas switching on again, further down, may need
        // some turns of the event loop.
        EXPECT_FALSE(sidebar->getRootItem()->property("checkBoundsEnabled").toBool());
    }
    m_pManager->setTriggerCheckBoundsEnabled(true);
    for (const auto &sidebar : m_pManager->getSidebars()) {
        QQuickItem *root = sidebar->getRootItem();
        EXPECT_TRUE(testsupport::waitUntil([root] { return root->property("checkBoundsEnabled").toBool(); }));
    }
}

} // namespace
