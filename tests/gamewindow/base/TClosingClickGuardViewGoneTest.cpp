#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <QGuiApplication>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>
#include "CreatedQmlItem.h"
#include "gamewindow/base/TClosingClickGuard.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "support/DoubleClick.h"
#include "support/TLayoutWait.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {
namespace viewgone {

/// What the burst's clicks are on.
enum class EView
{
    /// A box under its mouse shield, as every dialog, box and menu lies.
    Box,
    /// A drop-down's list, a popup window of its own over the window.
    List,
};

/// How the view goes on its own, while the burst is under way.
enum class EWay
{
    /// Hidden (a box closed, a list's window closed).
    Hidden,
    /// Deleted while in sight.
    Destroyed,
    /// Hidden, and in the same turn a box comes up in its place (the login wait box by the
    /// character list, a dialog by "Connection Lost", the store's Processing box by its answer).
    Replaced,
};

/// When, in the click of the burst at which it goes.
enum class EMoment
{
    /// The world's doing already waits in the event loop as the press comes, and runs in the
    /// turn that delivers it.
    AtThePress,
    /// While the button is down.
    WhileHeld,
    /// Between the release and the next press (or after the last click).
    AfterTheRelease,
};

constexpr int Views = 2;
constexpr int Ways = 3;
constexpr int Moments = 3;

/// A burst on the view, and when and how the view goes.
struct TViewGoneCase
{
    EView m_View = EView::Box;
    EWay m_Way = EWay::Hidden;
    EMoment m_Moment = EMoment::AtThePress;
    int m_Clicks = 1;
    /// The click of the burst at which the view goes, from 1.
    int m_GoesAtClick = 1;
    int m_GapMs = 0;
    int m_PressedMs = 0;
    /// The press after the going comes beyond the double-click interval from the press and the
    /// release before it: a burst of its own.
    bool m_SlowAfter = false;
};

std::string describe(const TViewGoneCase &Case)
{
    static const char *const ViewNames[] = {"a box", "a list"};
    static const char *const WayNames[] = {"hidden", "destroyed", "replaced by another box"};
    static const char *const MomentNames[] = {"at the press", "while held", "after the release"};
    std::ostringstream out;
    out << ViewNames[int(Case.m_View)] << " " << WayNames[int(Case.m_Way)] << " " << MomentNames[int(Case.m_Moment)]
        << " of click " << Case.m_GoesAtClick << " of " << Case.m_Clicks << ", clicks " << Case.m_GapMs
        << " ms apart, the button down " << Case.m_PressedMs << " ms" << (Case.m_SlowAfter ? ", the next slow" : "");
    return out.str();
}

/// Case Index: every view, way and moment in turn, with the burst's length (1-5 clicks), the
/// click at which the view goes and the player's timing drawn from the seed; the gaps lie within
/// the double-click interval, the button down 20-250 ms of them.
TViewGoneCase drawCase(int Index, int IntervalMs)
{
    std::mt19937 random(169000u + static_cast<unsigned>(Index));
    const auto pick = [&random](int Least, int Most) {
        return std::uniform_int_distribution<int>(Least, Most)(random);
    };
    TViewGoneCase Case;
    Case.m_View = EView(Index % Views);
    Case.m_Way = EWay(Index / Views % Ways);
    Case.m_Moment = EMoment(Index / (Views * Ways) % Moments);
    // One burst in six is a control with nothing of it left once the view has gone: a single
    // long press across the going, or a burst that the view outlives.
    Case.m_Clicks = pick(1, 5);
    Case.m_GoesAtClick = Case.m_Clicks == 1 || pick(0, 5) == 0 ? Case.m_Clicks : pick(1, Case.m_Clicks - 1);
    Case.m_PressedMs = pick(20, qMin(250, IntervalMs - 80));
    Case.m_GapMs = pick(Case.m_PressedMs + 30, IntervalMs - 20);
    Case.m_SlowAfter = Case.m_GoesAtClick < Case.m_Clicks && pick(0, 3) == 0;
    return Case;
}

// A window with something clickable filling it and, over it, the view the burst is on: a box
// under a watched shield, or a list in a popup window; and a second box, hidden, at the same
// spot, which takes the view's place where it is replaced. Each counts the clicks it takes.
class TClosingClickGuardViewGoneTest : public ::testing::TestWithParam<int>
{
protected:
    static constexpr int ButtonX = 100;
    static constexpr int ButtonY = 100;

    void SetUp() override
    {
        m_Window.resize(400, 300);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pBelow = counter(m_Window.contentItem(), true);
        m_pShield = qmlcomponents::createMouseShieldItem(&m_Engine, m_Window.contentItem(), &m_Engine);
        m_pBox = counter(qmlcomponents::findPlaceholderItem(m_pShield), false);
        m_pOtherShield = qmlcomponents::createMouseShieldItem(&m_Engine, m_Window.contentItem(), &m_Engine);
        m_pOtherShield->setVisible(false);
        m_pOtherBox = counter(qmlcomponents::findPlaceholderItem(m_pOtherShield), false);
        m_Guard.watchMouseShield(m_pShield);
        m_Guard.watchMouseShield(m_pOtherShield);
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    }

    /// Something clickable that counts its clicks: filling Parent, or the button's spot.
    QQuickItem *counter(QQuickItem *Parent, bool Fills)
    {
        return testsupport::createQmlItem(
            m_Engine,
            QByteArray("import QtQuick 2.5\nMouseArea { property int clicks: 0; onClicked: ++clicks; ") +
                (Fills ? "anchors.fill: parent }" : "x: 100; y: 100; width: 80; height: 20 }"),
            Parent);
    }

    /// The list, shown over the box's spot; the box's shield out of sight under it.
    void openList()
    {
        m_pShield->setVisible(false);
        m_pList = std::make_unique<QQuickWindow>();
        m_pList->setFlags(Qt::Popup);
        m_pList->setTransientParent(&m_Window);
        m_pList->setGeometry(QRect(m_Window.mapToGlobal(QPoint(ButtonX, ButtonY)), QSize(120, 80)));
        m_pListEntries = counter(m_pList->contentItem(), true);
        m_pList->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pList.get()));
    }

    /// The view goes, the way the case says; its clicks are counted first.
    void viewGoes(EView View, EWay Way)
    {
        m_ViewClicks = clicksOn(View == EView::List ? m_pListEntries : m_pBox);
        if (View == EView::List) {
            if (Way == EWay::Destroyed) {
                m_pList.reset();
            } else {
                m_pList->hide();
            }
        } else if (Way == EWay::Destroyed) {
            delete m_pShield;
            m_pShield = nullptr;
        } else {
            m_pShield->setVisible(false);
        }
        if (Way == EWay::Replaced) {
            m_pOtherShield->setVisible(true);
        }
        m_Gone = true;
    }

    static int clicksOn(const QQuickItem *Item) { return Item ? Item->property("clicks").toInt() : 0; }
    int clicksOnView(EView View) const
    {
        if (m_Gone) {
            return m_ViewClicks;
        }
        return clicksOn(View == EView::List ? m_pListEntries : m_pBox);
    }
    int allClicks(EView View) const { return clicksOnView(View) + clicksOn(m_pBelow) + clicksOn(m_pOtherBox); }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TClosingClickGuard m_Guard;
    QQuickItem *m_pBelow = nullptr;
    QQuickItem *m_pShield = nullptr;
    QQuickItem *m_pBox = nullptr;
    QQuickItem *m_pOtherShield = nullptr;
    QQuickItem *m_pOtherBox = nullptr;
    std::unique_ptr<QQuickWindow> m_pList;
    QQuickItem *m_pListEntries = nullptr;
    bool m_Gone = false;
    int m_ViewClicks = 0;
};

// The view goes on its own while a burst of clicks on it is under way, whatever the way and
// the moment, a button held down on it included: the clicks it took before it went stand, the
// rest of the burst lands on nothing, neither on what lay under it nor on a box that came in
// its place; a press too late for the burst is one of its own and acts on what is there, and so
// does a click of its own later.
TEST_P(TClosingClickGuardViewGoneTest, theRestOfABurstOnAViewGoneOnItsOwnShouldLandOnNothing)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const TViewGoneCase Case = drawCase(GetParam(), interval);
    SCOPED_TRACE(describe(Case));
    if (Case.m_View == EView::List) {
        openList();
    }
    const auto goes = [&] {
        viewGoes(Case.m_View, Case.m_Way);
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    };
    testsupport::TBurstMoments moments;
    moments.m_BeforePress = [&](int click) {
        if (click == Case.m_GoesAtClick + 1 && Case.m_SlowAfter) {
            QTest::lastMouseTimestamp += interval + 50 - (Case.m_GapMs - Case.m_PressedMs);
        }
        if (click == Case.m_GoesAtClick && Case.m_Moment == EMoment::AtThePress) {
            QMetaObject::invokeMethod(&m_Window, goes, Qt::QueuedConnection);
        }
    };
    moments.m_WhileHeld = [&](int click) {
        if (click == Case.m_GoesAtClick && Case.m_Moment == EMoment::WhileHeld) {
            goes();
        }
    };
    moments.m_BetweenClicks = [&](int click) {
        if (click == Case.m_GoesAtClick && Case.m_Moment == EMoment::AfterTheRelease) {
            goes();
        }
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    };
    const QPoint onView(ButtonX + 40, ButtonY + 10);
    testsupport::clickBurst(m_Window, onView, Case.m_Clicks, Case.m_GapMs, moments, Case.m_PressedMs);
    if (!m_Gone) {
        goes(); // after the last click's release
    }
    ASSERT_TRUE(m_Gone);

    const int completedOnView = Case.m_Moment == EMoment::AfterTheRelease ? Case.m_GoesAtClick : Case.m_GoesAtClick - 1;
    const int ofTheirOwn = Case.m_SlowAfter ? Case.m_Clicks - Case.m_GoesAtClick : 0;
    const bool replaced = Case.m_Way == EWay::Replaced;
    EXPECT_EQ(clicksOnView(Case.m_View), completedOnView) << "the view's clicks before it went";
    EXPECT_EQ(clicksOn(m_pBelow), replaced ? 0 : ofTheirOwn) << "a click of the burst reached what lay under the view";
    EXPECT_EQ(clicksOn(m_pOtherBox), replaced ? ofTheirOwn : 0) << "a click of the burst reached the box in its place";

    const int before = allClicks(Case.m_View);
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, onView);
    EXPECT_EQ(allClicks(Case.m_View), before + 1) << "a click of its own later";
}

// Every view, way and moment, four bursts each.
INSTANTIATE_TEST_SUITE_P(Seeds, TClosingClickGuardViewGoneTest, ::testing::Range(0, 4 * Views * Ways * Moments));

/// A click held down on the box as it goes, and the next press after its release, with the
/// times the window system stamps on them: a busy window system stamps the release and the next
/// press together, late.
struct THeldAcrossCase
{
    const char *m_Name;
    int m_PressedMs;
    /// From the release to the next press.
    int m_ReleaseToPressMs;
    /// The box goes while the first click is held, else after its release.
    bool m_GoesWhileHeld;
    /// Clicks that reach what lay under the box.
    int m_BelowClicks;
};

// The window system counts a double click from press to press; a click held on the box as it
// goes ends only at its release, and the player's next press measured from there still belongs
// to the box, however long the button was down. Measured from the press alone, it counted as a
// click of its own and reached the map now under the pointer.
TEST_F(TClosingClickGuardViewGoneTest, aPressSoonAfterTheReleaseOfAClickHeldAsTheBoxWentShouldLandOnNothing)
{
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const THeldAcrossCase Cases[] = {
        {"held near the whole interval, the next press 30 ms after the release", interval - 20, 30, true, 0},
        {"released and pressed again in the same instant, late", interval + 6, 0, true, 0},
        {"held longer than the interval, the next press soon after", interval + 200, 60, true, 0},
        {"the next press beyond the interval from the release: a click of its own", interval - 20, interval + 20,
         true, 1},
        {"the box gone after the release, the next press beyond the interval from the first", interval - 20, 30,
         false, 1},
    };
    for (const THeldAcrossCase &Case : Cases) {
        SCOPED_TRACE(Case.m_Name);
        m_pShield->setVisible(true);
        m_pBelow->setProperty("clicks", 0);
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
        const auto goes = [&] {
            m_pShield->setVisible(false);
            ASSERT_TRUE(testsupport::waitForLayout(m_Window));
        };
        testsupport::TBurstMoments moments;
        moments.m_WhileHeld = [&](int click) {
            if (click == 1 && Case.m_GoesWhileHeld) {
                goes();
            }
        };
        moments.m_BetweenClicks = [&](int) {
            if (!Case.m_GoesWhileHeld) {
                goes();
            }
        };
        testsupport::clickBurst(m_Window, QPoint(ButtonX + 40, ButtonY + 10), 2,
                                Case.m_PressedMs + Case.m_ReleaseToPressMs, moments, Case.m_PressedMs);
        EXPECT_EQ(clicksOn(m_pBelow), Case.m_BelowClicks) << "a press after the held click reached what lay under the box";
    }
}

} // namespace viewgone
} // namespace
