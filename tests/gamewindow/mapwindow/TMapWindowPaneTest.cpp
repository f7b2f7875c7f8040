/*
 * Drives the QML map pane in a shown window with made-up mouse and drop events and checks the
 * signals, sizes and states that result. SetUp builds a new pane without a controller for each
 * test, and setController attaches the QML object that supplies the options and records reported
 * heights. Event positions are given in the map's own coordinates, turned into window points and
 * sent to the window, so that Qt Quick itself picks the receiving item. The signal spies count
 * through a whole test, so later expectations include earlier gestures.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include "support/TEventLoop.h"
#include "velmoshared/DisplayTexts.h"
using namespace velmo;

namespace {

/// What the pane needs of its controller, as plain QML: the render options and a record of the
/// calls it receives.
const QByteArray ControllerStandIn = R"(
import QtQuick 2.5
QtObject {
    property bool useLightMap: false
    property bool mapWindowScaleable: true
    property bool antialiasingActive: false
    property bool showNumericalEffects: true
    property var reportedHeights: []
    function onMapWindowEntered() {}
    function onMapWindowExited() {}
    function mapWindowHeightChanged(NewHeight) { reportedHeights = reportedHeights.concat([NewHeight]) }
}
)";

/// The pane as the game screen shows it, 600 pixels wide, driven by raw mouse events.
class TMapWindowPaneTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A QML error makes create() return null, and the assert then prints the component's error
        // text instead of letting later lines use a null pane.
        QQmlComponent pane(&m_Engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
        m_pPane.reset(qobject_cast<QQuickItem *>(pane.create()));
        ASSERT_NE(m_pPane, nullptr) << pane.errorString().toStdString();
        // This sets the visual parent only. Ownership stays with m_pPane, so the window does not
        // delete the pane.
        m_pPane->setParentItem(m_Window.contentItem());
        m_pPane->setWidth(600);
        // findChild goes by objectName, so the QML item must carry exactly this name. The pointer
        // is not owned and is valid only as long as the pane.
        m_pMapWindow = m_pPane->findChild<QQuickItem *>(QStringLiteral("mapWindow"));
        ASSERT_NE(m_pMapWindow, nullptr);
        m_Window.resize(600, 650);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        // The signals are not members of QQuickItem, so they are looked up by their text signature
        // at run time. A changed parameter list in the QML would leave the spy without a
        // connection and its count at 0.
        m_pClicks = std::make_unique<QSignalSpy>(m_pMapWindow, SIGNAL(mapWindowClicked(int, int, int, int)));
        m_pDrags = std::make_unique<QSignalSpy>(m_pMapWindow, SIGNAL(mapWindowStartDrag(int, int)));
        m_pDrops = std::make_unique<QSignalSpy>(m_pMapWindow, SIGNAL(mapWindowDragDropped(int, int)));
    }
    void TearDown() override
    {
        // The pane goes first because it refers to the controller. Left to the member order, the
        // controller would be destroyed while the pane's bindings still use it.
        m_pPane.reset();
        m_pController.reset();
    }
    void setController()
    {
        QQmlComponent component(&m_Engine);
        component.setData(ControllerStandIn, QUrl());
        // The caller owns what create() returns, and the object may outlive the local component.
        m_pController.reset(component.create());
        ASSERT_NE(m_pController, nullptr) << component.errorString().toStdString();
        m_pPane->setProperty("mapWindowController", QVariant::fromValue(m_pController.get()));
    }
    // Mapped anew on each call, so a point stays right after the map has moved or changed its size
    // within the pane.
    QPoint scene(int X, int Y) const { return m_pMapWindow->mapToScene(QPointF(X, Y)).toPoint(); }
    void mouse(QEvent::Type Type, int X, int Y, Qt::MouseButton Button, Qt::MouseButtons Held)
    {
        const QPoint point = scene(X, Y);
        // The window is the receiver, so the same point serves as local and as window position.
        // Button is the one that changed, Held the state of all buttons.
        QMouseEvent event(Type, point, point, m_Window.mapToGlobal(point), Button, Held, Qt::NoModifier);
        QGuiApplication::sendEvent(&m_Window, &event);
    }
    void press(int X, int Y, Qt::MouseButton Button, Qt::MouseButtons Held = {})
    {
        // Qt counts the pressed button among the held ones on a press but no longer on its
        // release. Pressing right while left is held therefore sends left and right together,
        // whereas release passes Held on unchanged.
        mouse(QEvent::MouseButtonPress, X, Y, Button, Held | Button);
    }
    void move(int X, int Y, Qt::MouseButtons Held) { mouse(QEvent::MouseMove, X, Y, Qt::NoButton, Held); }
    void release(int X, int Y, Qt::MouseButton Button, Qt::MouseButtons Held = {})
    {
        mouse(QEvent::MouseButtonRelease, X, Y, Button, Held);
    }
    /// An object drag dropped on the map, as the drag controller delivers it.
    void dropObjectAt(int X, int Y)
    {
        QMimeData data;
        data.setData(shared::texts::MoveObjectMimeType, QByteArray());
        const QPoint point = scene(X, Y);
        // The enter event has to come first: Qt Quick chooses the drop target when the drag enters
        // and hands the drop only to an item that accepted it.
        QDragEnterEvent enter(point, Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
        QGuiApplication::sendEvent(&m_Window, &enter);
        QDropEvent drop(point, Qt::MoveAction, &data, Qt::NoButton, Qt::NoModifier);
        QGuiApplication::sendEvent(&m_Window, &drop);
    }
    QQuickItem *named(const char *Name) const { return m_pPane->findChild<QQuickItem *>(QLatin1String(Name)); }

    // Declared first so that it is destroyed last, after the window and the QML objects made with
    // it.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::unique_ptr<QQuickItem> m_pPane;
    std::unique_ptr<QObject> m_pController;
    QQuickItem *m_pMapWindow = nullptr;
    std::unique_ptr<QSignalSpy> m_pClicks;
    std::unique_ptr<QSignalSpy> m_pDrags;
    std::unique_ptr<QSignalSpy> m_pDrops;
};

TEST_F(TMapWindowPaneTest, withoutControllerShowsThePlainMapAndStillReportsClicks)
{
    // The pane falls back to the unscaled state here. With the controller, whose
    // mapWindowScaleable is true, the last test finds SCALED_UNLIT instead.
    EXPECT_EQ(m_pPane->state(), QStringLiteral("UNSCALED_UNLIT"));
    EXPECT_TRUE(named("worldmapContainer")->isVisible());
    EXPECT_TRUE(named("numericalEffectOverlay")->isVisible());
    press(100, 100, Qt::LeftButton);
    // With a controller a left press followed by a move can become a drag; without one it still
    // ends as a click.
    move(120, 100, Qt::LeftButton);
    release(120, 100, Qt::LeftButton);
    EXPECT_EQ(m_pDrags->count(), 0);
    ASSERT_EQ(m_pClicks->count(), 1);
    // The click arguments are x, y, button and modifiers, so index 2 is the button.
    EXPECT_EQ(m_pClicks->at(0).at(2).toInt(), Qt::LeftButton);
    dropObjectAt(100, 100);
    EXPECT_EQ(m_pDrops->count(), 0);

    setController();
    // The same drop that was ignored above now counts, so the controller alone makes the
    // difference.
    dropObjectAt(100, 100);
    ASSERT_EQ(m_pDrops->count(), 1);
    EXPECT_EQ(m_pDrops->at(0), (QList<QVariant>{100, 100}));
}

TEST_F(TMapWindowPaneTest, leftButtonStartsOneDragFromTheDragThresholdOnAndNoClick)
{
    setController();
    press(100, 100, Qt::LeftButton);
    move(103, 100, Qt::LeftButton);
    release(103, 100, Qt::LeftButton);
    EXPECT_EQ(m_pDrags->count(), 0);
    EXPECT_EQ(m_pClicks->count(), 1) << "three pixels are still a click";

    press(100, 100, Qt::LeftButton);
    // Four pixels, one more than the click above, and along the other axis. The second move is 30
    // pixels from the press and must not start a second drag.
    move(100, 104, Qt::LeftButton);
    move(100, 130, Qt::LeftButton);
    release(100, 130, Qt::LeftButton);
    ASSERT_EQ(m_pDrags->count(), 1);
    EXPECT_EQ(m_pDrags->at(0), (QList<QVariant>{100, 100})) << "where the button went down";
    // Still the click of the first gesture: the release that ends a drag adds none.
    EXPECT_EQ(m_pClicks->count(), 1);
}

TEST_F(TMapWindowPaneTest, rightButtonNeverDragsAndBothButtonsTogetherAreOneMiddleClick)
{
    setController();
    press(100, 100, Qt::RightButton);
    move(140, 100, Qt::RightButton);
    release(140, 100, Qt::RightButton);
    EXPECT_EQ(m_pDrags->count(), 0);
    ASSERT_EQ(m_pClicks->count(), 1);
    EXPECT_EQ(m_pClicks->at(0).at(2).toInt(), Qt::RightButton);

    press(50, 60, Qt::LeftButton);
    // The order is left down, right down, left up, right up. Only the last release, with no button
    // held any more, reports a click, and it reports the middle button.
    press(50, 60, Qt::RightButton, Qt::LeftButton);
    release(50, 60, Qt::LeftButton, Qt::RightButton);
    EXPECT_EQ(m_pClicks->count(), 1) << "nothing while a button is held";
    release(50, 60, Qt::RightButton);
    ASSERT_EQ(m_pClicks->count(), 2);
    EXPECT_EQ(m_pClicks->at(1), (QList<QVariant>{50, 60, int(Qt::MiddleButton), int(Qt::NoModifier)}));
}

TEST_F(TMapWindowPaneTest, mapKeepsItsAspectAndOverlaysStackAboveIt)
{
    setController();
    struct TSize
    {
        int m_Pane;
        int m_Width;
        int m_Height;
    };
    // The map is 10 pixels lower than the pane and keeps the ratio 480:352. For a pane of 600 that
    // is a height of 590 and a width of 590 * 480 / 352 = 804.5, rounded to 805, even though the
    // pane is only 600 wide.
    for (const TSize &size : {TSize{362, 480, 352}, TSize{600, 805, 590}, TSize{186, 240, 176}}) {
        m_pPane->setHeight(size.m_Pane);
        EXPECT_EQ(m_pMapWindow->width(), size.m_Width) << size.m_Pane;
        EXPECT_EQ(m_pMapWindow->height(), size.m_Height) << size.m_Pane;
    }
    EXPECT_EQ(m_pPane->property("unusedWidth").toInt(), 600 - 242 - 10);
    // Layout.maximumHeight is an attached property, which QObject::property() cannot reach. The
    // pane's QML context supplies the import that resolves the name Layout.
    const QQmlProperty maximumHeight(m_pPane.get(), QStringLiteral("Layout.maximumHeight"), qmlContext(m_pPane.get()));
    // 600 * 352 / 480 = 440. Without scaling the limit is 352 + 10 = 362, the first size tested
    // above.
    EXPECT_EQ(maximumHeight.read().toInt(), 440) << "the width allows";
    m_pController->setProperty("mapWindowScaleable", false);
    EXPECT_EQ(maximumHeight.read().toInt(), 362) << "never larger than the map itself";

    // Each item's z must equal its place in the list, from 0 for the map to 4 for the markers.
    int z = 0;
    for (const char *name : {"worldmap", "worldmapCreatureHUDOverlay", "speechBubbleOvelay", "numericalEffectOverlay",
                             "tutorialMarkerOverlay"}) {
        EXPECT_EQ(named(name)->z(), z++) << name;
    }
}

TEST_F(TMapWindowPaneTest, heightChangesOfOnePassAreReportedOnceWithTheLastInnerHeight)
{
    setController();
    // Lets reports caused by attaching the controller arrive before the list is cleared, or they
    // would be counted with those of the test.
    QCoreApplication::processEvents();
    m_pController->setProperty("reportedHeights", QVariantList());
    m_pPane->setHeight(400);
    m_pPane->setHeight(450);
    // No events are processed between the three changes, so they fall into one pass. The expected
    // report is 500 - 10 = 490.
    m_pPane->setHeight(500);
    ASSERT_TRUE(
        testsupport::waitUntil([&] { return !m_pController->property("reportedHeights").toList().isEmpty(); }, 2000));
    // Gives a second report the chance to arrive, which the wait above would not notice as it
    // stops at the first.
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pController->property("reportedHeights").toList(), (QVariantList{490}));
}

TEST_F(TMapWindowPaneTest, antialiasingChangesOnlyTheSamplingOfTheScaledMap)
{
    setController();
    ASSERT_EQ(m_pPane->state(), QStringLiteral("SCALED_UNLIT"));
    QQuickItem *pMap = named("worldmap");
    EXPECT_FALSE(pMap->smooth());
    // The map's rectangle as it appears inside the map window. Comparing it before and after the
    // switch shows that neither scale nor position changed.
    const QRectF stretched = pMap->mapRectToItem(m_pMapWindow, QRectF(0, 0, pMap->width(), pMap->height()));
    m_pController->setProperty("antialiasingActive", true);
    EXPECT_TRUE(pMap->smooth());
    EXPECT_EQ(pMap->mapRectToItem(m_pMapWindow, QRectF(0, 0, pMap->width(), pMap->height())), stretched);
    EXPECT_EQ(m_pPane->state(), QStringLiteral("SCALED_UNLIT"));
}

} // namespace
