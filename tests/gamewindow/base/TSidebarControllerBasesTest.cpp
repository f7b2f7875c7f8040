/*
 * Runs the sidebar's widget and panel controllers against real QML items without showing a window:
 * a test drives the controller, the item or the sidebar and reads the effect from the others. A
 * sidebar takes controllers in and lets them go, but the tests stay their owners, so the lifetimes
 * of sidebar, controller and item can end in different orders. Much of what is checked is that
 * each side notices when another has gone. The engine and the window item belong to the fixture
 * and outlive whatever a test body creates on its stack.
 */
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include <memory>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include "config/TClientOptions.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/sidebar/TSidebarController.h"
#include "gamewindow/base/TSidebarPanelControllerBase.h"
#include "support/TEventLoop.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

const QUrl WidgetFrame(QStringLiteral("qrc:/qmlcomponents/VelmoSidebarWidget.qml"));

class TSidebarControllerBasesTest : public ::testing::Test
{
protected:
    // The cursor controller is a global, so one left behind by a test would still be found by the
    // next.
    void TearDown() override
    {
        instances::MouseCursor.reset();
        // Objects given to deleteLater are freed only when these events are delivered. Doing it
        // here frees them while the engine and the window item still exist, since fixture members
        // are destroyed after TearDown.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The frame does not learn its controller from the constructor, so the property is set by
    // hand. The pointer goes in as a plain QObject pointer, the form a QML property can hold. The
    // caller owns the controller, and the controller owns the frame.
    std::unique_ptr<TSidebarWidgetControllerBase> makeWidget()
    {
        auto widget = std::make_unique<TSidebarWidgetControllerBase>(WidgetFrame, &m_GameWindow, &m_Engine);
        widget->getWidgetQuickItem()->setProperty("widgetController", QVariant::fromValue<QObject *>(widget.get()));
        return widget;
    }

    // Makes a panel item from inline QML; the URL names no real file and serves as the base for
    // imports and error texts. The window item becomes only the QObject parent, which settles
    // ownership but not the visual place: that comes when a sidebar adds the panel.
    QQuickItem *makePanelItem()
    {
        QQmlComponent component(&m_Engine);
        component.setData("import QtQuick 2.5\nimport \"qrc:/qmlcomponents\"\nVelmoSidebarPanel {}",
                          QUrl(QStringLiteral("qrc:/qml/TestPanel.qml")));
        auto *item = qobject_cast<QQuickItem *>(component.create());
        item->setParent(&m_GameWindow);
        return item;
    }

    // Declared before the window item and so destroyed after it: items that still hang on the
    // window item go while their engine is alive.
    QQmlEngine m_Engine;
    QQuickItem m_GameWindow;
};

// The frame's initial height counts only when positive, then the minimum height, then 57. With
// {-5, 1} the -5 is passed over and 1 is returned; with {0, 0} neither counts and the result is
// 57.
TEST_F(TSidebarControllerBasesTest, TheInitialHeightFallsBackToTheMinimumAndThenTo57)
{
    struct TCase
    {
        int m_InitialHeight;
        int m_MinHeight;
        int m_Expected;
    };
    auto widget = makeWidget();
    QQuickItem *item = widget->getWidgetQuickItem();
    EXPECT_EQ(widget->getInitialHeight(), 57) << "the frame's defaults";
    for (const TCase &c : {TCase{0, 0, 57}, TCase{0, 40, 40}, TCase{-5, 1, 1}, TCase{120, 40, 120}}) {
        // Set on the item directly, these are whole frame heights, without the 19 that the content
        // setters add.
        item->setProperty("initialHeight", c.m_InitialHeight);
        item->setProperty("minHeight", c.m_MinHeight);
        EXPECT_EQ(widget->getInitialHeight(), c.m_Expected) << c.m_InitialHeight << "/" << c.m_MinHeight;
    }
}

TEST_F(TSidebarControllerBasesTest, TheSettersReachTheFrameAndAMissingFrameGivesTheDefaults)
{
    auto widget = makeWidget();
    QQuickItem *item = widget->getWidgetQuickItem();
    // The controller is the frame's QObject parent, so it deletes the frame. The visual parent
    // stays null until a sidebar places it.
    EXPECT_EQ(item->parent(), widget.get());
    EXPECT_EQ(item->parentItem(), nullptr);
    EXPECT_EQ(widget->getSidebarId(), NoSidebarID);
    widget->setMinContentHeight(50);
    widget->setMaxContentHeight(70);
    widget->setInitialContentHeight(60);
    // The setters take content heights while the frame stores full heights, which are 19 larger:
    // 50 becomes 69, 70 becomes 89 and 60 becomes 79.
    EXPECT_EQ(item->property("minHeight").toInt(), 69);
    EXPECT_EQ(item->property("maxHeight").toInt(), 89);
    EXPECT_EQ(widget->getInitialHeight(), 79);
    widget->minimizeWidget();
    EXPECT_FALSE(item->property("maximized").toBool());
    widget->maximizeWidget();
    EXPECT_TRUE(item->property("maximized").toBool());
    widget->hideWidget();
    EXPECT_FALSE(item->isVisible());
    item->setProperty("identifier", 4);
    EXPECT_EQ(widget->getIdentifier(), 4);

    QSignalSpy closed(widget.get(), &TSidebarWidgetControllerBase::widgetClosed);
    // The frame is deleted behind the controller's back. The controller must report this as one
    // close and drop its pointer, after which the getters answer with defaults.
    delete item;
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(widget->getWidgetQuickItem(), nullptr);
    EXPECT_EQ(widget->getInitialHeight(), 57);
    EXPECT_EQ(widget->getMaximizedContentHeight(), 0);
    EXPECT_EQ(widget->getIdentifier(), -1);
    // Neither call has a frame to act on; both must return quietly instead of using the old
    // pointer.
    widget->setMinContentHeight(10);
    widget->showWidget();
    widget->onSidebarDestroyed();
    EXPECT_EQ(closed.count(), 1) << "without a frame there is nothing left to close";
}

TEST_F(TSidebarControllerBasesTest, TheSidebarIdAnnouncesOnlyChanges)
{
    auto widget = makeWidget();
    QSignalSpy changed(widget.get(), &TSidebarWidgetControllerBase::sidebarIdChanged);
    // A new widget already has this id, so setting it is no change and raises no signal.
    widget->setSidebarId(NoSidebarID);
    EXPECT_EQ(changed.count(), 0);
    widget->setSidebarId(2);
    widget->setSidebarId(2);
    EXPECT_EQ(changed.count(), 1);
    // The id is copied to the frame too, where the QML side reads it.
    EXPECT_EQ(widget->getWidgetQuickItem()->property("parentSidebarId").toInt(), 2);
    widget->resetSidebarId();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(widget->parentSidebarId(), 255u);
}

TEST_F(TSidebarControllerBasesTest, AMoveRequestEndsTheDragFirstAndANegativeTargetIsIgnored)
{
    auto widget = makeWidget();
    widget->setSidebarId(1);
    // Both signals write into one list, because two separate spies would give counts but not the
    // order between them.
    std::vector<QString> emitted;
    QObject::connect(widget.get(), &TSidebarWidgetControllerBase::widgetDragChanged, widget.get(),
                     [&](TSidebarID id, bool dragging) {
                         emitted.push_back(QStringLiteral("drag %1 %2").arg(id).arg(dragging));
                     });
    QObject::connect(widget.get(), &TSidebarWidgetControllerBase::widgetWantsToMoveToSidebar, widget.get(),
                     [&](TSidebarID target, TSidebarWidgetControllerBase *moving) {
                         EXPECT_EQ(moving, widget.get());
                         emitted.push_back(QStringLiteral("move %1").arg(target));
                     });
    widget->onSetDragActive(true);
    widget->onRequestMoveToSidebar(-1);
    // The negative target neither moves the widget nor ends the drag: only the drag start is
    // recorded so far.
    EXPECT_EQ(emitted, (std::vector<QString>{"drag 1 1"}));
    // Sidebar 0 is a valid target, so the check must be for negative numbers and not for zero. The
    // drag ends under the old id 1, before the move is announced.
    widget->onRequestMoveToSidebar(0);
    EXPECT_EQ(emitted, (std::vector<QString>{"drag 1 1", "drag 1 0", "move 0"}));
}

TEST_F(TSidebarControllerBasesTest, TheResizeCursorGoesThroughTheWindowWideCursorWhenThereIsOne)
{
    auto widget = makeWidget();
    // No cursor controller exists yet, and the call must cope with that.
    widget->setCursorToResizeVertical(true);
    auto options = std::make_shared<config::TClientOptions>(nullptr);
    instances::MouseCursor = std::make_shared<TMouseCursorController>(nullptr, options);
    widget->setCursorToResizeVertical(true);
    EXPECT_EQ(instances::MouseCursor->currentCursorType(), MouseCursorResizeVertical);
    widget->setCursorToResizeVertical(false);
    EXPECT_EQ(instances::MouseCursor->currentCursorType(), MouseCursorDefault);
}

TEST_F(TSidebarControllerBasesTest, AWidgetWhoseSidebarGoesClosesAndIsDeletedOnlyAfterItsSignals)
{
    auto sidebar = std::make_unique<TSidebarController>(0, &m_Engine, &m_GameWindow);
    // The test gives up ownership because the queued deleteLater below deletes the widget. The
    // QPointer turns null when that happens.
    QPointer<TSidebarWidgetControllerBase> widget = makeWidget().release();
    QPointer<QQuickItem> item = widget->getWidgetQuickItem();
    sidebar->addWidget(widget);
    // Widgets go into the lower pane; panels go into the upper one.
    EXPECT_EQ(item->parentItem(), sidebar->getLowerPane());
    EXPECT_EQ(item->property("identifier").toInt(), 1);
    EXPECT_EQ(widget->getSidebarId(), 0);
    // As the widgets manager does: it deletes a closed widget on a later turn.
    QObject::connect(widget, &TSidebarWidgetControllerBase::widgetClosed, widget, &QObject::deleteLater,
                     Qt::QueuedConnection);
    QSignalSpy closed(widget, &TSidebarWidgetControllerBase::widgetClosed);

    sidebar.reset();
    // More than one close signal is accepted here, as a repeated deleteLater does no harm.
    EXPECT_GE(closed.count(), 1);
    // No event loop has run since the sidebar went, so the queued deletion is still pending and
    // the widget must be alive.
    ASSERT_FALSE(widget.isNull());
    // The frame has to leave the pane, or it would hang on a visual parent that no longer exists.
    EXPECT_EQ(item->parentItem(), nullptr);
    EXPECT_TRUE(testsupport::waitUntil([&] { return widget.isNull(); }));
    EXPECT_TRUE(testsupport::waitUntil([&] { return item.isNull(); })) << "the frame goes with its controller";
}

TEST_F(TSidebarControllerBasesTest, ARemovedWidgetKeepsThePlayersHeightAndLeavesItsSidebar)
{
    TSidebarController sidebar(3, &m_Engine, &m_GameWindow);
    TSidebarController other(4, &m_Engine, &m_GameWindow);
    // Declared after both sidebars and therefore destroyed first, while the first sidebar still
    // holds it.
    auto widget = makeWidget();
    EXPECT_FALSE(sidebar.removeWidget(widget.get()));
    sidebar.addWidget(widget.get());
    // The player made it 75 high, and the column has since squeezed it to 41.
    widget->getWidgetQuickItem()->setProperty("playerHeight", 19 + 75);
    widget->getWidgetQuickItem()->setProperty("widgetHeight", 19 + 41);
    // A sidebar releases only a widget it holds; the refusal must leave the widget where it is.
    EXPECT_FALSE(other.removeWidget(widget.get()));
    ASSERT_TRUE(sidebar.removeWidget(widget.get()));
    EXPECT_EQ(widget->getSidebarId(), NoSidebarID);
    // The height to restore comes from the player's value: 94 - 19 = 75, and not from the squeezed
    // 60 - 19 = 41.
    EXPECT_EQ(widget->getWidgetQuickItem()->property("initialContentHeight").toInt(), 75);
    EXPECT_EQ(widget->getWidgetQuickItem()->parentItem(), nullptr);
    // The next widget of that sidebar gets the next identifier: none is used twice.
    sidebar.addWidget(widget.get());
    EXPECT_EQ(widget->getIdentifier(), 2);
}

TEST_F(TSidebarControllerBasesTest, APanelNeverLeavesItsItemPointingAtAGoneController)
{
    QPointer<QQuickItem> item = makePanelItem();
    QVariant controllerWhileDying;
    {
        TSidebarPanelControllerBase panel;
        panel.setPanelQuickItem(item);
        EXPECT_EQ(item->property("panelController").value<QObject *>(), &panel);
        // The destroyed signal comes from the QObject base destructor, after the panel's own
        // destructor has run. Reading the property at that moment shows whether the item was
        // cleared in time.
        QObject::connect(&panel, &QObject::destroyed, item.data(), [&] { controllerWhileDying = item->property("panelController"); });
    }
    EXPECT_EQ(controllerWhileDying.value<QObject *>(), nullptr);
    // Unlike a widget, a panel controller does not delete its item.
    EXPECT_FALSE(item.isNull());

    TSidebarPanelControllerBase panel;
    panel.setPanelQuickItem(item);
    // The opposite order: the item goes first, and the controller must forget it and answer with
    // -1.
    delete item;
    EXPECT_EQ(panel.getPanelQuickItem(), nullptr);
    EXPECT_EQ(panel.identifier(), -1);
}

TEST_F(TSidebarControllerBasesTest, APanelOfASidebarThatGoesAsksToBeClosed)
{
    auto sidebar = std::make_unique<TSidebarController>(0, &m_Engine, &m_GameWindow);
    // The panels live on the stack and outlast the sidebar, which can therefore only ask for the
    // close and not delete them.
    TSidebarPanelControllerBase first;
    TSidebarPanelControllerBase second;
    first.setPanelQuickItem(makePanelItem());
    second.setPanelQuickItem(makePanelItem());
    sidebar->addPanel(&first);
    sidebar->addPanel(&second);
    EXPECT_EQ(first.identifier(), 1);
    EXPECT_EQ(second.identifier(), 2);
    EXPECT_EQ(second.getPanelQuickItem()->parentItem(), sidebar->getUpperPane());
    QSignalSpy firstClose(&first, &TSidebarPanelControllerBase::requestClose);
    QSignalSpy secondClose(&second, &TSidebarPanelControllerBase::requestClose);
    sidebar.reset();
    EXPECT_EQ(firstClose.count(), 1);
    EXPECT_EQ(secondClose.count(), 1);
    // With the sidebar gone the panel no longer refers to an item, so later calls cannot reach a
    // dead one.
    EXPECT_EQ(first.getPanelQuickItem(), nullptr);
}

} // namespace
