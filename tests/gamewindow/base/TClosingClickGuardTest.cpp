#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>
#include "gamewindow/base/TClosingClickGuard.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "support/DoubleClick.h"
#include "support/TLayoutWait.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

/// What the first click on the view's button does, how long the player waits before the second
/// press, and which clicks reach the button and what lies under the view.
struct TDoubleClickCase
{
    const char *m_Name;
    const char *m_FirstClick;
    bool m_Slow;
    int m_ButtonClicks;
    int m_ClicksBelow;
};

void PrintTo(const TDoubleClickCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

// A window with something clickable filling it and, over it, a view under its mouse shield: a
// button that closes the view, turns its page or does nothing else.
class TClosingClickGuardTest : public ::testing::TestWithParam<TDoubleClickCase>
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
                         "    property int clicks: 0\n"
                         "    anchors.fill: parent\n"
                         "    MouseArea {\n"
                         "        objectName: 'button'; x: 100; y: 100; width: 80; height: 20\n"
                         "        onClicked: {\n"
                         "            if (++view.clicks > 1) return\n"
                         "            if (view.firstClick === 'close') view.parent.parent.visible = false\n"
                         "            if (view.firstClick === 'turn') view.pageTurned()\n"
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
        QQmlComponent component(&m_Engine);
        component.setData(qml, QUrl());
        auto *item = qobject_cast<QQuickItem *>(component.create());
        EXPECT_NE(item, nullptr) << component.errorString().toStdString();
        if (item) {
            item->setParent(&m_Engine);
            item->setParentItem(parent);
        }
        return item;
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    TClosingClickGuard m_Guard;
    QQuickItem *m_pBelow = nullptr;
    QQuickItem *m_pShield = nullptr;
    QQuickItem *m_pView = nullptr;
};

TEST_P(TClosingClickGuardTest, theSecondPressOfADoubleClickThatClosedTheViewShouldEndThere)
{
    const TDoubleClickCase &Case = GetParam();
    m_pView->setProperty("firstClick", QString::fromLatin1(Case.m_FirstClick));
    const int interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
    const QPoint onButton(140, 110);

    testsupport::doubleClick(m_Window, onButton, Case.m_Slow ? interval + 100 : interval / 3);
    EXPECT_EQ(m_pView->property("clicks").toInt(), Case.m_ButtonClicks);
    EXPECT_EQ(m_pBelow->property("clicks").toInt(), Case.m_ClicksBelow);

    // A click of its own later acts wherever it lands.
    const int before = m_pView->property("clicks").toInt() + m_pBelow->property("clicks").toInt();
    QTest::mouseClick(&m_Window, Qt::LeftButton, Qt::NoModifier, onButton);
    EXPECT_EQ(m_pView->property("clicks").toInt() + m_pBelow->property("clicks").toInt(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(
    FirstClicks, TClosingClickGuardTest,
    ::testing::Values(TDoubleClickCase{"a click that closes the view", "close", false, 1, 0},
                      TDoubleClickCase{"a click that turns the page", "turn", false, 1, 0},
                      TDoubleClickCase{"a click that leaves the view as it was", "nothing", false, 2, 0},
                      TDoubleClickCase{"clicks too far apart for a double click", "close", true, 1, 1}));

} // namespace
