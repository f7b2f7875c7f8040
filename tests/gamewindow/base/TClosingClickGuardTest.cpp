#include <deque>
#include <memory>
#include <vector>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>
#include "CreatedQmlItem.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TClosingClickGuard.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "support/DoubleClick.h"
#include "support/QStringPrinting.h"
#include "support/TLayoutWait.h"
#include "support/VisualDescendant.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

/// How long the player waits before each next press of a burst.
enum class EGap
{
    /// A third of the double-click interval.
    Quick,
    /// Within the interval of the press before, and the third press beyond it from the first.
    Spread,
    /// Beyond the interval: no double click.
    Slow,
};

/// What the first click on the view's button does, how many clicks the player makes how far
/// apart, and which clicks reach the button and what lies under the view.
struct TDoubleClickCase
{
    const char *m_Name;
    const char *m_FirstClick;
    EGap m_Gap;
    /// The view closes after the first click by itself (the server closed it).
    bool m_ClosedBetween;
    int m_ButtonClicks;
    int m_ClicksBelow;
    int m_Clicks = 2;
};

void PrintTo(const TDoubleClickCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

// A window with something clickable filling it and, over it, a view under its mouse shield: a
// button that closes the view, turns its page, brings up a box in its place or does nothing else.
template <typename Case>
class TViewOverSomethingTest : public ::testing::TestWithParam<Case>
{
protected:
    void SetUp() override
    {
        m_Window.resize(400, 300);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pBelow = create("import QtQuick 2.5\n"
                          "MouseArea { property int clicks: 0; anchors.fill: parent; onClicked: ++clicks }",
                          m_Window.contentItem());
        m_pShield = qmlcomponents::createMouseShieldItem(&m_Engine, m_Window.contentItem(), &m_Engine);
        m_pView = create("import QtQuick 2.5\n"
                         "Item {\n"
                         "    id: view\n"
                         "    signal pageTurned()\n"
                         "    property string firstClick\n"
                         "    property int closingClick: 1\n"
                         "    property Item boxShield\n"
                         "    property int clicks: 0\n"
                         "    anchors.fill: parent\n"
                         "    MouseArea {\n"
                         "        objectName: 'button'; x: 100; y: 100; width: 80; height: 20\n"
                         "        onClicked: {\n"
                         "            if (++view.clicks !== view.closingClick) return\n"
                         "            if (view.firstClick === 'close') view.parent.parent.visible = false\n"
                         "            if (view.firstClick === 'turn') view.pageTurned()\n"
                         "            if (view.firstClick === 'box') {\n"
                         "                view.parent.parent.visible = false\n"
                         "                view.boxShield.visible = true\n"
                         "            }\n"
                         "        }\n"
                         "    }\n"
                         "}",
                         qmlcomponents::findPlaceholderItem(m_pShield));
        m_Guard.watchMouseShield(m_pShield);
        m_Guard.watchDialog(m_pView);
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    }

    QQuickItem *create(const QByteArray &qml, QQuickItem *parent)
    {
        return testsupport::createQmlItem(m_Engine, qml, parent);
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TClosingClickGuard m_Guard;
    QQuickItem *m_pBelow = nullptr;
    QQuickItem *m_pShield = nullptr;
    QQuickItem *m_pView = nullptr;
};

using TClosingClickGuardTest = TViewOverSomethingTest<TDoubleClickCase>;

TEST_P(TClosingClickGuardTest, theRestOfABurstWhoseFirstClickClosedTheViewShouldEndThere)
{
    const TDoubleClickCase &Case = GetParam();
    m_pView->setProperty("firstClick", QString::fromLatin1(Case.m_FirstClick));
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const QPoint onButton(140, 110);
    const int gap = Case.m_Gap == EGap::Slow     ? interval + 100
                    : Case.m_Gap == EGap::Spread ? interval * 3 / 5
                                                 : interval / 3;

    testsupport::clickBurst(m_Window, onButton, Case.m_Clicks, gap, [&] {
        if (Case.m_ClosedBetween) {
            m_pShield->setVisible(false);
        }
    });
    EXPECT_EQ(m_pView->property("clicks").toInt(), Case.m_ButtonClicks);
    EXPECT_EQ(m_pBelow->property("clicks").toInt(), Case.m_ClicksBelow);

    // A click of its own later acts wherever it lands.
    const int before = m_pView->property("clicks").toInt() + m_pBelow->property("clicks").toInt();
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, onButton);
    EXPECT_EQ(m_pView->property("clicks").toInt() + m_pBelow->property("clicks").toInt(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(
    FirstClicks, TClosingClickGuardTest,
    ::testing::Values(
        TDoubleClickCase{"a click that closes the view", "close", EGap::Quick, false, 1, 0},
        TDoubleClickCase{"a click that turns the page", "turn", EGap::Quick, false, 1, 0},
        TDoubleClickCase{"a click that leaves the view as it was", "nothing", EGap::Quick, false, 2, 0},
        TDoubleClickCase{"clicks too far apart for a double click", "close", EGap::Slow, false, 1, 1},
        // The clicks were meant for the view; whoever took it away, none lands on what it hid.
        TDoubleClickCase{"a view closed by the server between the clicks", "nothing", EGap::Quick, true, 1, 0},
        // Every press of the burst after the closing click belongs to the closed view, each
        // judged by the press before it.
        TDoubleClickCase{"three clicks, the first closing the view", "close", EGap::Quick, false, 1, 0, 3},
        TDoubleClickCase{"three clicks, the first turning the page", "turn", EGap::Quick, false, 1, 0, 3},
        TDoubleClickCase{"three clicks, the third beyond the interval from the first", "close", EGap::Spread, false, 1,
                         0, 3},
        TDoubleClickCase{"four clicks, the first closing the view", "close", EGap::Quick, false, 1, 0, 4}));

/// A box that the closing click of a burst brings up in place of the view it closed (the
/// connecting box after the character list), and when it goes again on its own.
struct TBoxBroughtUpCase
{
    const char *m_Name;
    /// The click on the view's button that closes it: the first, or the second of a double click
    /// (a row that opens on its double click).
    int m_ClosingClick;
    /// The box goes after this click of the burst; 0: it stays.
    int m_BoxGoesAfterClick;
    /// The view the box covered shows again as the box goes (a dialog under its Processing box).
    bool m_ViewBackUnderTheBox;
    int m_Clicks;
    /// The clicks the box takes while it is in sight.
    int m_BoxClicks;
    /// The box was in sight, over the view, before the burst, whose clicks are all on it (the
    /// connecting box clicked while the player waits, a wait box).
    bool m_BegunOnTheBox = false;
};

void PrintTo(const TBoxBroughtUpCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

// The view of the first fixture, and a box under a shield of its own, watched by the guard, with
// a button where the view's was.
class TClosingClickGuardBroughtUpTest : public TViewOverSomethingTest<TBoxBroughtUpCase>
{
protected:
    void SetUp() override
    {
        TViewOverSomethingTest::SetUp();
        m_pBoxShield = qmlcomponents::createMouseShieldItem(&m_Engine, m_Window.contentItem(), &m_Engine);
        m_pBoxShield->setVisible(false);
        m_pBox = create("import QtQuick 2.5\n"
                        "MouseArea {\n"
                        "    property int clicks: 0\n"
                        "    x: 100; y: 100; width: 80; height: 20\n"
                        "    onClicked: ++clicks\n"
                        "}",
                        qmlcomponents::findPlaceholderItem(m_pBoxShield));
        m_Guard.watchMouseShield(m_pBoxShield);
        // Shown as the dialog stack shows a dialog once it is watched, and drawn: the player has
        // seen it.
        m_pShield->setVisible(false);
        m_pShield->setVisible(true);
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    }
    QQuickItem *m_pBoxShield = nullptr;
    QQuickItem *m_pBox = nullptr;
};

// The click that closes the view brings up the box, and the box goes again on its own while the
// burst goes on: the rest of the burst still belongs to the closed view, and reaches nothing
// under the box; while the box is in sight, it takes them. A click of its own later acts.
TEST_P(TClosingClickGuardBroughtUpTest, theRestOfTheBurstShouldNotReachWhatLiesUnderABoxGoneOnItsOwn)
{
    const TBoxBroughtUpCase &Case = GetParam();
    // The view's click hides it and shows the box in one go, as the dialog stack does.
    m_pView->setProperty("firstClick", QStringLiteral("box"));
    m_pView->setProperty("closingClick", Case.m_ClosingClick);
    m_pView->setProperty("boxShield", QVariant::fromValue(m_pBoxShield));
    if (Case.m_BegunOnTheBox) {
        // The box comes over the view, as the dialog stack shows its newest, and is drawn.
        m_pShield->setVisible(false);
        m_pBoxShield->setVisible(true);
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    }
    const QPoint onButton(140, 110);
    int clicked = 0;
    testsupport::clickBurst(m_Window, onButton, Case.m_Clicks,
                            QGuiApplication::styleHints()->mouseDoubleClickInterval() / 3, [&] {
                                if (++clicked == Case.m_BoxGoesAfterClick) {
                                    m_pBoxShield->setVisible(false);
                                    m_pShield->setVisible(Case.m_ViewBackUnderTheBox);
                                }
                                ASSERT_TRUE(testsupport::waitForLayout(m_Window));
                            });
    const auto clicksOn = [](const QQuickItem *item) { return item->property("clicks").toInt(); };
    EXPECT_EQ(clicksOn(m_pView), Case.m_ClosingClick);
    EXPECT_EQ(clicksOn(m_pBox), Case.m_BoxClicks);
    EXPECT_EQ(clicksOn(m_pBelow), 0) << "a click of the burst reached what lies under the box";

    const int before = clicksOn(m_pView) + clicksOn(m_pBox) + clicksOn(m_pBelow);
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, onButton);
    EXPECT_EQ(clicksOn(m_pView) + clicksOn(m_pBox) + clicksOn(m_pBelow), before + 1);
}

INSTANTIATE_TEST_SUITE_P(
    BroughtUp, TClosingClickGuardBroughtUpTest,
    ::testing::Values(TBoxBroughtUpCase{"the box gone before the second click", 1, 1, false, 3, 0},
                      TBoxBroughtUpCase{"the box gone between the second and the third click", 1, 2, false, 3, 1},
                      TBoxBroughtUpCase{"the box gone after the second of four clicks", 1, 2, false, 4, 1},
                      TBoxBroughtUpCase{"a double click that brings up the box, gone before the third click", 2,
                                        2, false, 3, 0},
                      TBoxBroughtUpCase{"the box gone with the view back from under it", 1, 1, true, 3, 0},
                      TBoxBroughtUpCase{"a box that stays", 1, 0, false, 3, 2},
                      // The burst begins on a box already in sight, which goes on its own: the
                      // rest of the burst was meant for the box.
                      TBoxBroughtUpCase{"a burst on a box gone before the second click", 0, 1, false, 3, 1, true},
                      TBoxBroughtUpCase{"a burst on a box gone after the second of four clicks", 0, 2, false, 4, 2,
                                        true},
                      TBoxBroughtUpCase{"a burst on a box gone with the view back from under it", 0, 1, true, 3, 1,
                                        true},
                      TBoxBroughtUpCase{"a burst on a box that stays", 0, 0, false, 3, 3, true}));

/// What happens to the boxes of the dialog stack before and between the two clicks of a double
/// click on the Ok of the box on top.
enum class EBoxes
{
    /// Two boxes pushed at once, one over the other; each closes on its Ok.
    TwoStackedClosingOnOk,
    /// A box the player has seen, and a second one pushed over it later; each closes on its Ok.
    SeenBoxCoveredByASecond,
    /// A box the player has seen goes out of sight by itself; the Ok of a second box shows it
    /// again.
    SeenBoxShownAgainByTheOkOfASecond,
    /// One box that stays on its Ok; a second one is pushed over it between the clicks.
    OnePushedOverBetween,
    /// One box that stays on its Ok; the server closes it between the clicks.
    OneClosedByTheServerBetween,
};

struct TBoxesCase
{
    const char *m_Name;
    EBoxes m_Boxes;
    int m_FirstBoxOks;
    int m_SecondBoxOks;
    int m_ClicksBelow;
};

void PrintTo(const TBoxesCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

/// Something clickable that fills Parent and counts the clicks it takes.
std::unique_ptr<QQuickItem> clickCounter(QQmlEngine &engine, QQuickItem *parent)
{
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.5\n"
                      "MouseArea { property int clicks: 0; anchors.fill: parent; onClicked: ++clicks }",
                      QUrl());
    std::unique_ptr<QQuickItem> counter(qobject_cast<QQuickItem *>(component.create()));
    if (counter) {
        counter->setParentItem(parent);
    }
    return counter;
}

// Message boxes on the client's dialog stack over something clickable, watched by the guard as
// the game window has them watched; the boxes say the same, so their Oks lie at one spot.
class TClosingClickGuardBoxesTest : public ::testing::TestWithParam<TBoxesCase>
{
protected:
    void SetUp() override
    {
        instances::ClosingClickGuard = m_pGuard;
        instances::DialogStack = std::make_shared<TDialogStackController>(nullptr);
        m_Window.resize(400, 300);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        m_pBelow = clickCounter(m_Engine, m_Window.contentItem());
        ASSERT_NE(m_pBelow, nullptr);
    }
    void TearDown() override
    {
        m_Boxes.clear();
        instances::DialogStack.reset();
        instances::ClosingClickGuard.reset();
    }

    TMessageDialogController &showBox(bool closesOnOk)
    {
        m_Boxes.push_back(std::make_unique<TMessageDialogController>(&m_Engine, m_Window.contentItem()));
        TMessageDialogController &box = *m_Boxes.back();
        box.m_CloseOnButtonClicked = closesOnOk;
        m_Oks.push_back(0);
        QObject::connect(&box, &TMessageDialogController::acceptClicked, &box,
                         [this, count = &m_Oks.back()] { ++*count; });
        box.showMessage(QStringLiteral("Message"), QStringLiteral("One of two."), TMessageDialogController::okButtons());
        return box;
    }
    QPoint okOf(const TMessageDialogController &box)
    {
        QQuickItem *ok = testsupport::visualDescendant(box.getDialogItem(), QStringLiteral("messageDialogButton"));
        EXPECT_NE(ok, nullptr);
        EXPECT_TRUE(testsupport::waitForLayout(m_Window));
        return ok ? ok->mapToScene(QPointF(ok->width() / 2, ok->height() / 2)).toPoint() : QPoint();
    }

    std::shared_ptr<TClosingClickGuard> m_pGuard = std::make_shared<TClosingClickGuard>();
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::unique_ptr<QQuickItem> m_pBelow;
    std::vector<std::unique_ptr<TMessageDialogController>> m_Boxes;
    std::deque<int> m_Oks;
};

// The guard ends a double click where the first click closed the view it was on, or where that
// view went meanwhile: a box that comes on top when the second click comes because the first
// closed the box over it takes that click; a box pushed over the one clicked meanwhile does not,
// nor does what a box closed by the server uncovers: the click was meant for the box that went.
// A box the player saw before the one the first click closed covered it is no box come on top:
// the second click was meant for the one that went.
TEST_P(TClosingClickGuardBoxesTest, theSecondClickShouldActUnlessTheFirstClosedWhatItWasOn)
{
    const TBoxesCase &Case = GetParam();
    TMessageDialogController &first = showBox(Case.m_Boxes == EBoxes::TwoStackedClosingOnOk ||
                                              Case.m_Boxes == EBoxes::SeenBoxCoveredByASecond);
    if (Case.m_Boxes == EBoxes::TwoStackedClosingOnOk) {
        showBox(true);
    } else if (Case.m_Boxes == EBoxes::SeenBoxCoveredByASecond) {
        okOf(first); // laid out in a drawn frame: the player has seen it
        showBox(true);
    } else if (Case.m_Boxes == EBoxes::SeenBoxShownAgainByTheOkOfASecond) {
        okOf(first); // seen
        first.hideDialog();
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
        TMessageDialogController &second = showBox(true);
        QObject::connect(&second, &TMessageDialogController::acceptClicked, &first, [&first] { first.displayDialog(); });
    }
    const QPoint onOk = okOf(*m_Boxes.back());
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();

    testsupport::doubleClick(m_Window, onOk, interval / 3, [&] {
        if (Case.m_Boxes == EBoxes::OnePushedOverBetween) {
            ASSERT_EQ(okOf(showBox(true)), onOk);
        } else if (Case.m_Boxes == EBoxes::OneClosedByTheServerBetween) {
            first.closeDialog();
        }
        ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    });
    EXPECT_EQ(m_Oks.at(0), Case.m_FirstBoxOks);
    EXPECT_EQ(m_Oks.size() > 1 ? m_Oks.at(1) : 0, Case.m_SecondBoxOks);
    EXPECT_EQ(m_pBelow->property("clicks").toInt(), Case.m_ClicksBelow);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, TClosingClickGuardBoxesTest,
    ::testing::Values(TBoxesCase{"two stacked boxes", EBoxes::TwoStackedClosingOnOk, 1, 1, 0},
                      TBoxesCase{"a box seen before a second covered it", EBoxes::SeenBoxCoveredByASecond, 0, 1, 0},
                      TBoxesCase{"a seen box shown again by the Ok of a second",
                                 EBoxes::SeenBoxShownAgainByTheOkOfASecond, 1, 1, 0},
                      TBoxesCase{"a box pushed over between the clicks", EBoxes::OnePushedOverBetween, 1, 0, 0},
                      TBoxesCase{"a box closed by the server between the clicks",
                                 EBoxes::OneClosedByTheServerBetween, 1, 0, 0}));

/// A control of the views whose click moves what lies under the pointer, and what a player's
/// double click on it did.
struct TGuardedControlCase
{
    const char *m_Name;
    /// A scene with the control named "control" and the list "acted" of what the clicks did.
    const char *m_Scene;
    const char *m_ActedOnce;
};

void PrintTo(const TGuardedControlCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

class TClosingClickGuardControlsTest : public ::testing::TestWithParam<TGuardedControlCase>
{
protected:
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TClosingClickGuard m_Guard;
};

// A double click on a control that closes, removes or moves what lies under the pointer acts
// once: the second click would land on the next widget, channel or row. A click of its own
// later acts on what lies there now.
TEST_P(TClosingClickGuardControlsTest, aDoubleClickOnAControlThatMovesWhatIsUnderThePointerShouldActOnce)
{
    m_Window.resize(400, 300);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    QQmlComponent component(&m_Engine);
    component.setData(QByteArray("import QtQuick 2.5\nimport \"qrc:/qmlcomponents\"\n") + GetParam().m_Scene, QUrl());
    std::unique_ptr<QQuickItem> scene(qobject_cast<QQuickItem *>(component.create()));
    ASSERT_NE(scene, nullptr) << component.errorString().toStdString();
    scene->setParentItem(m_Window.contentItem());
    ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    QQuickItem *control = testsupport::visualDescendant(scene.get(), QStringLiteral("control"));
    ASSERT_NE(control, nullptr);
    const QPoint onControl = control->mapToScene(QPointF(control->width() / 2, control->height() / 2)).toPoint();
    const auto acted = [&scene] { return scene->property("acted").toStringList().join(QLatin1Char(' ')); };

    testsupport::doubleClick(m_Window, onControl, QGuiApplication::styleHints()->mouseDoubleClickInterval() / 3,
                             [this] { ASSERT_TRUE(testsupport::waitForLayout(m_Window)); });
    EXPECT_EQ(acted(), QString::fromLatin1(GetParam().m_ActedOnce));

    ASSERT_TRUE(testsupport::waitForLayout(m_Window));
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, onControl);
    EXPECT_EQ(acted().count(QLatin1Char(' ')), 1) << "a later click of its own: " << acted().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Controls, TClosingClickGuardControlsTest,
    ::testing::Values(
        // The widgets of a column, each with its close in its caption bar: the next moves up.
        TGuardedControlCase{"a widget's close",
                            "Column {\n"
                            "    property var acted: []\n"
                            "    Repeater {\n"
                            "        model: ['Battle', 'VIP', 'Skills']\n"
                            "        Item {\n"
                            "            id: widget\n"
                            "            width: 200; height: 60\n"
                            "            VelmoIconButton {\n"
                            "                objectName: index === 0 ? 'control' : ''\n"
                            "                x: 180; width: 16; height: 16\n"
                            "                clickMovesWhatIsUnderThePointer: true\n"
                            "                onClicked: { acted.push(modelData); widget.visible = false }\n"
                            "            }\n"
                            "        }\n"
                            "    }\n"
                            "}",
                            "Battle"},
        // The console's close acts on the current channel; the next one becomes current.
        TGuardedControlCase{"a channel's close",
                            "Item {\n"
                            "    property var channels: ['Trade', 'Help', 'Loot']\n"
                            "    property var acted: []\n"
                            "    VelmoIconButton {\n"
                            "        objectName: 'control'\n"
                            "        x: 100; y: 100; width: 16; height: 16\n"
                            "        clickMovesWhatIsUnderThePointer: true\n"
                            "        onClicked: { acted.push(channels[0]); channels = channels.slice(1) }\n"
                            "    }\n"
                            "}",
                            "Trade"},
        // A row that goes away on its click: the one after it takes its place.
        TGuardedControlCase{"a row that goes away",
                            "ListView {\n"
                            "    property var acted: []\n"
                            "    width: 200; height: 200\n"
                            "    model: ListModel { ListElement { name: 'Aldo' } ListElement { name: 'Mirela' } }\n"
                            "    delegate: MouseArea {\n"
                            "        objectName: index === 0 ? 'control' : ''\n"
                            "        property bool clickMovesWhatIsUnderThePointer: true\n"
                            "        width: 200; height: 20\n"
                            "        onClicked: { ListView.view.acted.push(name); ListView.view.model.remove(index) }\n"
                            "    }\n"
                            "}",
                            "Aldo"}));

// A drop-down's list, a popup window of its own over the window, takes the first clicks of a
// burst and then goes on its own (its dialog went with the session): the rest of the burst was
// meant for the list, and lands on nothing under it.
TEST(TClosingClickGuardPopupTest, theRestOfABurstOnAListGoneOnItsOwnShouldLandOnNothing)
{
    QQmlEngine engine;
    TClosingClickGuard guard;
    QQuickWindow window;
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const std::unique_ptr<QQuickItem> below = clickCounter(engine, window.contentItem());
    ASSERT_NE(below, nullptr);
    QQuickWindow list;
    list.setFlags(Qt::Popup);
    list.setTransientParent(&window);
    list.setGeometry(QRect(window.mapToGlobal(QPoint(100, 100)), QSize(120, 80)));
    const std::unique_ptr<QQuickItem> entries = clickCounter(engine, list.contentItem());
    ASSERT_NE(entries, nullptr);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));

    testsupport::clickBurst(window, QPoint(140, 110), 4, QGuiApplication::styleHints()->mouseDoubleClickInterval() / 3,
                            [&] {
                                if (list.isVisible()) {
                                    list.hide();
                                }
                            });
    EXPECT_EQ(entries->property("clicks").toInt(), 1);
    EXPECT_EQ(below->property("clicks").toInt(), 0) << "a click of the burst reached what lay under the list";

    QTest::mouseClick(&window, Qt::LeftButton, Qt::NoModifier, QPoint(140, 110));
    EXPECT_EQ(below->property("clicks").toInt(), 1) << "a click of its own later";
}

} // namespace
