/*
 * Checks how the minimap panel's QML turns mouse, wheel and button input into controller calls,
 * and how it draws markers and the crosshair. The fixture shows the real panel with its real
 * controller, then points the view at a recorder, so input ends up as text while the real
 * controller still supplies the visible area and the marker items. Tests send events in map
 * coordinates and compare the recorded list as a whole, so a surplus call fails as surely as a
 * missing one. Marker tests write to the storage and wait until the overlay has built the item.
 */
#include <memory>
#include <QGuiApplication>
#include <QStyleHints>
#include <QWheelEvent>
#include <gtest/gtest.h>
#include "TMinimapPanelInWindow.h"
#include "TMinimapPanelCallRecorder.h"
#include "minimap/TMinimapVisibleArea.h"
#include "minimap/items/TMinimapMarkerController.h"
#include "minimap/items/TMinimapMarkerQmlRenderInfo.h"
#include "minimap/items/TMinimapMarkerOverlayController.h"
#include "support/TEventLoop.h"
#include "support/TWindowActivation.h"

namespace velmo::gamewindow {
namespace {

/// The shown panel whose view talks to a recorder instead of its controller.
class TMinimapPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on a
        // shown window.
        ASSERT_TRUE(m_Screen.m_Shown);
        // The tests press at fixed points as far right as x = 80, which must lie on the map once
        // the layout has settled.
        ASSERT_TRUE(testsupport::waitUntil([&] { return m_Screen.named("minimap")->width() > 100; }));
        // Only the view's outgoing calls are diverted; the controller stays attached to the
        // storages and goes on feeding the overlay.
        m_Screen.m_pPanel->setProperty("panelController", QVariant::fromValue<QObject *>(&m_Recorder));
    }

    /// A point of the minimap item in window coordinates.
    QPoint onMap(int x, int y) const { return m_Screen.inWindow("minimap", QPointF(x, y)); }
    /// Sent as the window system sends them: QTest's own press and release move the pointer
    /// first, a move the view would report as one more.
    void send(QEvent::Type Type, Qt::MouseButton Button, Qt::MouseButtons Held, int x, int y,
              Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        // Position and global position are derived from the same map point, so they agree as they
        // would for a real pointer.
        QMouseEvent event(Type, onMap(x, y), m_Screen.m_View.mapToGlobal(onMap(x, y)), Button, Held, Modifiers);
        QCoreApplication::sendEvent(&m_Screen.m_View, &event);
    }
    // The three helpers follow Qt's rules for the held buttons: a press already counts its own
    // button, a move names no button but lists the held one, and a release no longer lists the one
    // let go.
    void press(Qt::MouseButton Button, int x, int y) { send(QEvent::MouseButtonPress, Button, Button, x, y); }
    void moveHolding(Qt::MouseButton Button, int x, int y) { send(QEvent::MouseMove, Qt::NoButton, Button, x, y); }
    void release(Qt::MouseButton Button, int x, int y, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        send(QEvent::MouseButtonRelease, Button, Qt::NoButton, x, y, Modifiers);
    }
    int dragThreshold() const
    {
        // Read from the mouse area itself, so the tests stay right on platforms with another drag
        // distance.
        return m_Screen.named("minimapMouseArea")->property("drag").value<QObject *>()->property("threshold").toInt();
    }

    TMinimapPanelInWindow m_Screen;
    TMinimapPanelCallRecorder m_Recorder;
};

TEST_F(TMinimapPanelTest, aPressAndReleaseWithinTheDragThresholdIsAClick)
{
    // One pixel short of a drag. With a threshold of 10 the pointer ends at x = 29, and the list
    // is "moved 29,30" followed by the click at 29,30. Shift is held only at the release, so the
    // click has to take its modifiers from there.
    const int near = dragThreshold() - 1;
    press(Qt::LeftButton, 20, 30);
    moveHolding(Qt::LeftButton, 20 + near, 30);
    release(Qt::LeftButton, 20 + near, 30, Qt::ShiftModifier);
    EXPECT_EQ(m_Recorder.m_Calls, (QStringList{QStringLiteral("moved %1,30").arg(20 + near),
                                               QStringLiteral("click %1,30 button 1 modifiers %2")
                                                   .arg(20 + near)
                                                   .arg(int(Qt::ShiftModifier))}));
}

TEST_F(TMinimapPanelTest, movingBeyondTheThresholdDragsFromThePressAndItsReleaseIsNoClick)
{
    // With a threshold of 10 the first move goes from 20 to 30 and drags by -10,0: the delta is
    // old position minus new, counted from the press, so the distance spent on reaching the
    // threshold isn't lost. The second goes from 30,30 to 35,27 and drags by -5,3.
    const int far = dragThreshold();
    press(Qt::LeftButton, 20, 30);
    moveHolding(Qt::LeftButton, 20 + far, 30);
    moveHolding(Qt::LeftButton, 20 + far + 5, 27);
    release(Qt::LeftButton, 20 + far + 5, 27);
    EXPECT_EQ(m_Recorder.m_Calls,
              (QStringList{QStringLiteral("moved %1,30").arg(20 + far), QStringLiteral("dragged %1,0").arg(-far),
                           QStringLiteral("moved %1,27").arg(25 + far), QStringLiteral("dragged -5,3")}));
}

TEST_F(TMinimapPanelTest, theRightButtonNeverDragsButItsReleaseIsAClick)
{
    // The pointer travels 60 pixels each way, yet the release is reported as a click at its own
    // position, not that of the press.
    press(Qt::RightButton, 20, 30);
    moveHolding(Qt::RightButton, 80, 90);
    release(Qt::RightButton, 80, 90);
    EXPECT_EQ(m_Recorder.m_Calls,
              (QStringList{QStringLiteral("moved 80,90"), QStringLiteral("click 80,90 button 2 modifiers 0")}));
}

TEST_F(TMinimapPanelTest, releasingOverAMarkerClicksTheMarkerNotTheMap)
{
    const auto area = m_Screen.m_pController->getVisibleArea();
    const worldmap::TWorldMapCoordinate field = area->fieldAtPixel(50, 50);
    // The text holds markup on purpose, for the tooltip check at the end.
    m_Screen.m_pMarkers->setMarker({field, 1, QStringLiteral("<b>cave</b>"), {}});
    minimap::TMinimapMarkerOverlayController *overlay = m_Screen.m_pController->getMarkerOverlayController();
    // The size is tested first, because begin() may only be dereferenced on a map that isn't
    // empty.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return overlay->getMarkerItems().size() == 1 && overlay->getMarkerItems().begin()->second->getItem();
    }));
    const auto &marker = *overlay->getMarkerItems().begin()->second;
    // The field under pixel 50,50 needn't be centred there, so the marker's own pixel is asked
    // for.
    const QPoint centre = area->pixelOfField(field.getX(), field.getY());
    // Hover the symbol first, as the pointer does before any press.
    QTest::mouseMove(&m_Screen.m_View, onMap(centre.x(), centre.y()));
    // The overlay learns of the hovered marker through the event loop, and the click below depends
    // on it. The hover itself adds no line: the list expected afterwards holds the marker click
    // alone.
    ASSERT_TRUE(testsupport::waitUntil([&] {
        return m_Screen.named("minimapMarkerOverlay")->property("infoOfCurrentlyHoveredMinimapMarker").value<QObject *>();
    }));
    press(Qt::LeftButton, centre.x(), centre.y());
    release(Qt::LeftButton, centre.x(), centre.y());
    EXPECT_EQ(m_Recorder.m_Calls, QStringList{QStringLiteral("marker click button 1 modifiers 0")});
    EXPECT_EQ(m_Recorder.m_pClickedMarker, &marker.getRenderInfo());

    const QString tooltip = marker.getItem()->findChild<QQuickItem *>(QStringLiteral("markerTooltip"))->property("text").toString();
    // The player's text must appear as written, so its tags have to arrive in the tooltip escaped
    // instead of being taken as formatting.
    EXPECT_TRUE(tooltip.contains(QStringLiteral("&lt;b&gt;cave&lt;/b&gt;"))) << tooltip.toStdString();
}

TEST_F(TMinimapPanelTest, theWheelZoomsOneStepPerTurnWhateverItsSize)
{
    // Only the sign counts: 120 and 480 each zoom in once, -15 zooms out once although it is a
    // fraction of a notch, and 0 does nothing.
    for (const int delta : {120, 480, -15, 0}) {
        QWheelEvent wheel(onMap(50, 50), m_Screen.m_View.mapToGlobal(onMap(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_Screen.m_View, &wheel);
    }
    EXPECT_EQ(m_Recorder.m_Calls, (QStringList{"zoom in", "zoom in", "zoom out"}));
}

TEST_F(TMinimapPanelTest, theRoseAndTheButtonsCallTheirController)
{
    QQuickItem *rose = m_Screen.named("automap_button_rose");
    // The rose reports its position as a fraction from 0 to 1, where the last pixel, at width - 1,
    // has to come out as 1. That needs more than one pixel per side.
    ASSERT_GT(rose->width(), 1);
    QTest::mouseClick(&m_Screen.m_View, Qt::LeftButton, Qt::NoModifier, m_Screen.inWindow("automap_button_rose", {0, 0}));
    QTest::mouseClick(&m_Screen.m_View, Qt::LeftButton, Qt::NoModifier,
                      m_Screen.inWindow("automap_button_rose", {rose->width() - 1, rose->height() - 1}));
    for (const char *button : {"automap_button_zoomout", "automap_button_moveup", "automap_button_zoomin",
                               "automap_button_movedown", "minimapCenterButton"}) {
        QQuickItem *item = m_Screen.named(button);
        ASSERT_TRUE(item) << button;
        QTest::mouseClick(&m_Screen.m_View, Qt::LeftButton, Qt::NoModifier,
                          m_Screen.inWindow(button, {item->width() / 2, item->height() / 2}));
    }
    EXPECT_EQ(m_Recorder.m_Calls,
              (QStringList{"rose 0,0", "rose 1,1", "zoom out", "up", "zoom in", "down", "centre"}));
}

TEST_F(TMinimapPanelTest, aRoseWithoutSidesSendsItsMiddle)
{
    QQuickItem *rose = m_Screen.named("automap_button_rose");
    // At one pixel, width - 1 is 0 and leaves nothing to divide by; the middle, 0.5, is expected
    // instead.
    rose->setWidth(1);
    rose->setHeight(1);
    QTest::mouseClick(&m_Screen.m_View, Qt::LeftButton, Qt::NoModifier, m_Screen.inWindow("automap_button_rose", {0, 0}));
    EXPECT_EQ(m_Recorder.m_Calls, QStringList{"rose 0.5,0.5"});
}

TEST_F(TMinimapPanelTest, aMarkerBlinksUntilFifteenSecondsAfterItsLastChange)
{
    struct TCase
    {
        const char *m_Label;
        qint64 m_AgeMs;
        bool m_Blinks;
    };
    const auto area = m_Screen.m_pController->getVisibleArea();
    minimap::TMinimapMarkerOverlayController *overlay = m_Screen.m_pController->getMarkerOverlayController();
    int column = 0;
    // The columns lie at x = 20 and x = 50, so the second marker gets a field of its own and
    // doesn't replace the first.
    for (const TCase &c : {TCase{"changed 10 s ago", 10000, true}, TCase{"changed 16 s ago", 16000, false}}) {
        const worldmap::TWorldMapCoordinate field = area->fieldAtPixel(20 + 30 * column++, 50);
        const QDateTime changed = QDateTime::currentDateTimeUtc().addMSecs(-c.m_AgeMs);
        m_Screen.m_pMarkers->setMarker({field, 1, QStringLiteral("x"), changed});
        ASSERT_TRUE(testsupport::waitUntil([&] {
            const auto item = overlay->getMarkerItems().find(field);
            return item != overlay->getMarkerItems().end() && item->second->getItem();
        })) << c.m_Label;
        QQuickItem *item = overlay->getMarkerItems().at(field)->getItem();
        QQuickItem *highlight = item->findChild<QQuickItem *>(QStringLiteral("highlight"));
        QObject *timer = item->findChild<QObject *>(QStringLiteral("hideHighlightTimer"));
        ASSERT_TRUE(highlight && timer);
        EXPECT_EQ(timer->property("running").toBool(), c.m_Blinks) << c.m_Label;
        if (c.m_Blinks) {
            // 15 000 ms less an age of 10 000 leaves 5000. The tolerance of a second covers the
            // time between setting the marker and its item coming up.
            EXPECT_NEAR(timer->property("interval").toInt(), 5000, 1000) << "the rest of the 15 seconds";
            EXPECT_TRUE(testsupport::waitUntil([&] { return highlight->isVisible(); })) << "on in the blink rhythm";
            // Waiting for on and then for off proves a change of state, which a highlight that
            // simply stays lit would fail.
            EXPECT_TRUE(testsupport::waitUntil([&] { return !highlight->isVisible(); })) << "and off again";
        } else {
            // Gives a blink time to start before the highlight is checked.
            testsupport::processEventsFor(600);
            EXPECT_FALSE(highlight->isVisible()) << c.m_Label;
        }
    }
}

TEST_F(TMinimapPanelTest, withoutAControllerTheMapTakesNoInput)
{
    // Takes out the recorder that SetUp put in, so press, drag, release and the rose click run
    // against a null controller.
    m_Screen.m_pPanel->setProperty("panelController", QVariant::fromValue<QObject *>(nullptr));
    press(Qt::LeftButton, 20, 30);
    moveHolding(Qt::LeftButton, 60, 30);
    release(Qt::LeftButton, 60, 30);
    QTest::mouseClick(&m_Screen.m_View, Qt::LeftButton, Qt::NoModifier, m_Screen.inWindow("automap_button_rose", {5, 5}));
    EXPECT_TRUE(m_Recorder.m_Calls.isEmpty());
}

TEST_F(TMinimapPanelTest, theKeysOfTheWindowLeaveTheMapAlone)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab}) {
        // Keys go to the active window, so it is activated anew before each of them.
        ASSERT_TRUE(testsupport::activateWindow(m_Screen.m_View));
        QTest::keyClick(&m_Screen.m_View, key);
    }
    EXPECT_TRUE(m_Recorder.m_Calls.isEmpty());
}

TEST_F(TMinimapPanelTest, theCrosshairIsCentredOnItsPointWhateverItsSize)
{
    QQuickItem *minimap = m_Screen.named("minimap");
    QQuickItem *crosshair = m_Screen.named("automap_crosshair");
    minimap->setProperty("crosshairVisible", true);
    for (const QSizeF size : {QSizeF(9, 9), QSizeF(14, 6)}) {
        // A 9 by 9 crosshair centred on 40,31 sits at 35.5,26.5, and a 14 by 6 one at 33,28. In
        // the second round the point is written again with the same values, so the new position
        // has to follow from the size alone.
        crosshair->setSize(size);
        minimap->setProperty("crosshairX", 40);
        minimap->setProperty("crosshairY", 31);
        EXPECT_DOUBLE_EQ(crosshair->x() + crosshair->width() / 2, 40);
        EXPECT_DOUBLE_EQ(crosshair->y() + crosshair->height() / 2, 31);
        EXPECT_TRUE(crosshair->isVisible());
    }
    minimap->setProperty("crosshairVisible", false);
    EXPECT_FALSE(crosshair->isVisible());
}

} // namespace
} // namespace velmo::gamewindow
