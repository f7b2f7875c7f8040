#include <QGuiApplication>
#include <QPointer>
#include <QQuickView>
#include <QQuickWindow>
#include <gtest/gtest.h>
#include <QTest>
#include "ShowQml.h"
#include "support/DoubleClick.h"
#include "support/TEventLoop.h"
#include "support/TLogCapture.h"

namespace velmo::testsupport {
namespace {

const char *const ComboBoxQml = R"(
import QtQuick 2.5
import "qrc:/qmlcomponents"
VelmoComboBox {
    x: 20
    y: 20
    width: 240
    model: {
        var entries = []
        for (var i = 0; i < 60; ++i) {
            entries.push("Entry " + i)
        }
        return entries
    }
}
)";

class VelmoComboBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pBox = showQml(m_View, ComboBoxQml, m_Error);
        ASSERT_NE(m_pBox, nullptr) << m_Error.toStdString();
        m_pPopup = m_pBox->property("__popup").value<QObject *>();
        ASSERT_NE(m_pPopup, nullptr);
    }

    bool popupVisible() const { return m_pPopup->property("__popupVisible").toBool(); }
    QString source(const char *part) const
    {
        auto *pPart = m_pBox->findChild<QObject *>(QString::fromLatin1(part));
        return pPart ? pPart->property("source").toUrl().toString() : QString();
    }
    /// The popup's own window, once it shows.
    QQuickWindow *popupWindow() const
    {
        for (QWindow *pWindow : QGuiApplication::topLevelWindows()) {
            if (pWindow != &m_View && pWindow->isVisible() && pWindow->transientParent() == &m_View) {
                return qobject_cast<QQuickWindow *>(pWindow);
            }
        }
        return nullptr;
    }

    QQuickView m_View;
    QString m_Error;
    std::unique_ptr<QQuickItem> m_pBox;
    QObject *m_pPopup = nullptr;
};

TEST_F(VelmoComboBoxTest, openingShouldPressFieldAndButtonTogetherAndTheListStayWithin400Pixels)
{
    EXPECT_EQ(m_pBox->height(), 18);
    EXPECT_EQ(source("backgroundImage"), QStringLiteral("qrc:/images/skin/classic/button-9grid-idle.png"));
    EXPECT_EQ(source("dropDownButton"), QStringLiteral("qrc:/images/skin/classic/button-dropdown-20x20-idle.png"));
    auto *pButton = m_pBox->findChild<QQuickItem *>(QStringLiteral("dropDownButton"));
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->width(), pButton->height()) << "the button is square";

    // What a press on the box does.
    QMetaObject::invokeMethod(m_pPopup, "toggleShow");
    // The list's window gets its size once its items are laid out.
    ASSERT_TRUE(waitUntil([this] { return popupVisible() && popupWindow() && popupWindow()->height() > 100; }))
        << (popupWindow() ? popupWindow()->height() : -1);
    EXPECT_TRUE(m_pBox->property("pressed").toBool());
    EXPECT_EQ(source("backgroundImage"), QStringLiteral("qrc:/images/skin/classic/button-9grid-pressed.png"));
    EXPECT_EQ(source("dropDownButton"), QStringLiteral("qrc:/images/skin/classic/button-dropdown-20x20-pressed.png"));
    // Sixty entries need far more than 400 pixels: the list is cut there and scrolls.
    // 400 for the list and the frame's 1-pixel border above and below it.
    EXPECT_LE(popupWindow()->height(), 400 + 2);
    EXPECT_GE(popupWindow()->height(), 300);

    QMetaObject::invokeMethod(m_pBox.get(), "closePopup");
    ASSERT_TRUE(waitUntil([this] { return !popupVisible() && !popupWindow(); }));
    EXPECT_EQ(source("backgroundImage"), QStringLiteral("qrc:/images/skin/classic/button-9grid-idle.png"));
    EXPECT_EQ(m_pBox->property("currentIndex").toInt(), 0) << "closing chooses nothing";

    // Closing a closed box does nothing.
    QMetaObject::invokeMethod(m_pBox.get(), "closePopup");
    EXPECT_FALSE(popupVisible());
    EXPECT_EQ(m_pBox->property("currentText").toString(), QStringLiteral("Entry 0"));
}

/// How the view that holds an open drop-down goes.
enum class EViewGoes
{
    BoxHidden,
    PageHidden,
    BoxDisabled,
    PageDisabled,
    /// Deleted as a dialog's view is when its dialog closes, without being hidden first.
    PageDeleted,
    WindowHidden,
};

struct TViewGoesCase
{
    const char *m_Name;
    EViewGoes m_Goes;
};

void PrintTo(const TViewGoesCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

// A page with a drop-down on a window that takes clicks and keys of its own.
const char *const PageQml = R"(
import QtQuick 2.5
import "qrc:/qmlcomponents"
Item {
    property int clicks: 0
    property int returns: 0
    width: 400
    height: 300
    focus: true
    Keys.onReturnPressed: ++returns
    MouseArea { anchors.fill: parent; onClicked: ++parent.clicks }
    Item {
        objectName: "page"
        anchors.fill: parent
        VelmoComboBox { objectName: "box"; x: 20; y: 20; width: 240; model: ["Knight", "Paladin", "Sorcerer", "Druid"] }
    }
}
)";

class VelmoComboBoxViewGoesTest : public ::testing::TestWithParam<TViewGoesCase>
{
protected:
    QQuickView m_View;
};

// However the page or the window of a drop-down goes, its open list goes with it: no popup
// window is left over what follows, and the next click and key reach the window. Nothing is
// logged on the way.
TEST_P(VelmoComboBoxViewGoesTest, anOpenListShouldGoWithTheViewItBelongsTo)
{
    TLogCapture log;
    QString error;
    std::unique_ptr<QQuickItem> root = showQml(m_View, PageQml, error);
    ASSERT_NE(root, nullptr) << error.toStdString();
    QQuickItem *page = root->findChild<QQuickItem *>(QStringLiteral("page"));
    QPointer<QQuickItem> box = root->findChild<QQuickItem *>(QStringLiteral("box"));
    ASSERT_TRUE(page && box);
    root->forceActiveFocus();
    QMetaObject::invokeMethod(box->property("__popup").value<QObject *>(), "toggleShow");
    ASSERT_TRUE(waitUntil([] { return popupHoldingTheMouse() && popupHoldingTheMouse()->isExposed(); }))
        << "the list does not open";

    switch (GetParam().m_Goes) {
    case EViewGoes::BoxHidden:
        box->setVisible(false);
        break;
    case EViewGoes::PageHidden:
        page->setVisible(false);
        break;
    case EViewGoes::BoxDisabled:
        box->setEnabled(false);
        break;
    case EViewGoes::PageDisabled:
        page->setEnabled(false);
        break;
    case EViewGoes::PageDeleted:
        page->deleteLater();
        break;
    case EViewGoes::WindowHidden:
        m_View.hide();
        break;
    }
    EXPECT_TRUE(waitUntil([] { return popupHoldingTheMouse() == nullptr; })) << "a popup window is still visible";
    if (box) {
        EXPECT_FALSE(box->property("__popup").value<QObject *>()->property("__popupVisible").toBool());
    }
    if (GetParam().m_Goes == EViewGoes::WindowHidden) {
        // Shown again, the window gets the focus back as from a window manager.
        m_View.show();
        m_View.requestActivate();
    }
    // The window system hands the keyboard back when it gets to it, as a player's next key finds
    // it: a key sent here goes straight to the window, and the window takes it only once active.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_View)) << "the window did not get the keyboard back";

    // The click and the key go where the window system sends them: to a popup still open, which
    // holds the mouse and the keyboard, else to the window.
    clickBurst(m_View, QPoint(350, 250), 1, 0);
    EXPECT_EQ(root->property("clicks").toInt(), 1) << "the click did not reach the window";
    QWindow *popup = popupHoldingTheMouse();
    QTest::keyClick(popup ? popup : &m_View, Qt::Key_Return);
    EXPECT_EQ(root->property("returns").toInt(), 1) << "Return did not reach the window";
    EXPECT_EQ((log.warnings() + log.criticals()).join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(Ways, VelmoComboBoxViewGoesTest,
                         ::testing::Values(TViewGoesCase{"the box hidden", EViewGoes::BoxHidden},
                                           TViewGoesCase{"the page hidden", EViewGoes::PageHidden},
                                           TViewGoesCase{"the box disabled", EViewGoes::BoxDisabled},
                                           TViewGoesCase{"the page disabled", EViewGoes::PageDisabled},
                                           TViewGoesCase{"the page deleted", EViewGoes::PageDeleted},
                                           TViewGoesCase{"the window hidden", EViewGoes::WindowHidden}));

} // namespace
} // namespace velmo::testsupport
