#include <QGuiApplication>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickView>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <QTest>
#include "ShowQml.h"
#include "support/DoubleClick.h"
#include "support/TEventLoop.h"
#include "support/TLayoutWait.h"
#include "support/TLogCapture.h"
#include "support/WindowSystemGeometry.h"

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

/// A key's press and release, each where the window system sends it: to an open list, which holds
/// the keyboard, else to the window. A list may go at the press.
void keyWhereTheWindowSystemSends(QWindow &window, Qt::Key key)
{
    for (const QTest::KeyAction action : {QTest::Press, QTest::Release}) {
        QWindow *popup = popupHoldingTheMouse();
        QTest::keyEvent(action, popup ? popup : &window, key);
    }
}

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
    keyWhereTheWindowSystemSends(m_View, Qt::Key_Return);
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


/// How an open drop-down's box comes to stand elsewhere on the screen than where its list was
/// placed.
enum class EBoxMoves
{
    WindowWiderByTheProgram,
    WindowTallerByTheProgram,
    WindowLargerByTheWindowSystem,
    /// A tiling key: the window takes the left part of the screen.
    WindowNarrowerByTheWindowSystem,
    WindowMaximisedByTheWindowSystem,
    WindowMovedByTheProgram,
    WindowMovedByTheWindowSystem,
    /// Something above the box in its layout grows.
    LaidOutAgain,
    PageScrolled,
    /// The dialog grows and keeps to the middle of the window.
    DialogCentredAgain,
};

struct TBoxMovesCase
{
    const char *m_Name;
    EBoxMoves m_Moves;
};

void PrintTo(const TBoxMovesCase &Case, std::ostream *out)
{
    *out << Case.m_Name;
}

// A dialog in the middle of a window that takes clicks and keys of its own; in it, a scrolling
// page whose layout holds a drop-down below something that can grow, and beside them an item
// that holds nothing.
const char *const DialogQml = R"(
import QtQuick 2.5
import QtQuick.Layouts 1.2
import "qrc:/qmlcomponents"
Item {
    id: root
    property int clicks: 0
    property int returns: 0
    width: parent ? parent.width : 400
    height: parent ? parent.height : 300
    focus: true
    Keys.onReturnPressed: ++returns
    MouseArea { anchors.fill: parent; onClicked: ++root.clicks }
    Item {
        objectName: "dialog"
        anchors.centerIn: parent
        width: 300
        height: 200
        Rectangle { objectName: "beside"; x: 10; y: 150; width: 20; height: 20; color: "grey" }
        Flickable {
            objectName: "page"
            anchors.fill: parent
            contentHeight: 600
            clip: true
            ColumnLayout {
                width: 300
                Item { objectName: "above"; property int tall: 20; Layout.preferredHeight: tall; Layout.fillWidth: true }
                VelmoComboBox { objectName: "box"; Layout.fillWidth: true; model: ["Knight", "Paladin", "Sorcerer", "Druid"] }
            }
        }
    }
}
)";

class VelmoComboBoxMovesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pRoot = showQml(m_View, DialogQml, m_Error);
        ASSERT_NE(m_pRoot, nullptr) << m_Error.toStdString();
        m_pBox = m_pRoot->findChild<QQuickItem *>(QStringLiteral("box"));
        ASSERT_NE(m_pBox, nullptr);
        m_pList = m_pBox->property("__popup").value<QObject *>();
        m_pRoot->forceActiveFocus();
        ASSERT_TRUE(waitForLayout(m_View));
    }
    QQuickItem *item(const char *name) const { return m_pRoot->findChild<QQuickItem *>(QString::fromLatin1(name)); }
    bool listOpen() const { return m_pList->property("__popupVisible").toBool(); }

    /// Opens the list as a click on the box does, and waits until it shows and has the keyboard.
    /// Where the display takes the keyboard from the window for a moment as the list comes (other
    /// windows on a busy machine), the list closes at once, and the player clicks once more.
    void openList()
    {
        bool shown = false;
        for (int attempt = 0; attempt < 3 && !shown; ++attempt) {
            const QMetaProperty visibility =
                m_pList->metaObject()->property(m_pList->metaObject()->indexOfProperty("__popupVisible"));
            QSignalSpy changes(m_pList, QByteArray("2" + visibility.notifySignal().methodSignature()).constData());
            QMetaObject::invokeMethod(m_pList, "toggleShow");
            ASSERT_TRUE(waitUntil([&] {
                QWindow *popup = popupHoldingTheMouse();
                shown = listOpen() && popup && popup->isExposed() && QGuiApplication::focusWindow() == popup;
                return shown || (!changes.isEmpty() && !listOpen());
            }));
        }
        ASSERT_TRUE(shown) << "the list does not open";
    }
    /// How far the open list's window stands from the box's lower left corner on the screen.
    QPoint listApartFromBox() const
    {
        const QWindow *popup = popupHoldingTheMouse();
        return popup ? popup->position() - m_pBox->mapToGlobal(QPointF(0, m_pBox->height())).toPoint() : QPoint();
    }

    QQuickView m_View;
    QString m_Error;
    std::unique_ptr<QQuickItem> m_pRoot;
    QQuickItem *m_pBox = nullptr;
    QObject *m_pList = nullptr;
};

class VelmoComboBoxMovedTest : public VelmoComboBoxMovesTest, public ::testing::WithParamInterface<TBoxMovesCase>
{
};

// However the box of an open drop-down comes to stand elsewhere on the screen, its list does not
// stay behind over what now lies there: it closes, the window has the keyboard back, and the next
// click and key act on what is in sight. Opened again, the list stands at the box. Nothing is
// logged on the way.
TEST_P(VelmoComboBoxMovedTest, anOpenListShouldCloseWhenItsBoxMovesOnTheScreen)
{
    TLogCapture log;
    ASSERT_NO_FATAL_FAILURE(openList());
    const QPoint apartAtOpening = listApartFromBox();
    const QRect window = m_View.geometry();
    const QRect screen = m_View.screen()->availableGeometry();
    switch (GetParam().m_Moves) {
    case EBoxMoves::WindowWiderByTheProgram:
        m_View.resize(window.width() + 150, window.height());
        break;
    case EBoxMoves::WindowTallerByTheProgram:
        m_View.resize(window.width(), window.height() + 135);
        break;
    case EBoxMoves::WindowLargerByTheWindowSystem:
        ASSERT_TRUE(setGeometryAsTheWindowSystem(m_View, window.adjusted(0, 0, 150, 135)));
        break;
    case EBoxMoves::WindowNarrowerByTheWindowSystem:
        ASSERT_TRUE(setGeometryAsTheWindowSystem(m_View, window.adjusted(0, 0, -60, 0)));
        break;
    case EBoxMoves::WindowMaximisedByTheWindowSystem:
        ASSERT_TRUE(setGeometryAsTheWindowSystem(m_View, screen));
        break;
    case EBoxMoves::WindowMovedByTheProgram:
        m_View.setPosition(window.topLeft() + QPoint(60, 40));
        break;
    case EBoxMoves::WindowMovedByTheWindowSystem:
        ASSERT_TRUE(setGeometryAsTheWindowSystem(m_View, window.translated(60, 40)));
        break;
    case EBoxMoves::LaidOutAgain:
        item("above")->setProperty("tall", 60);
        break;
    case EBoxMoves::PageScrolled:
        item("page")->setProperty("contentY", 15);
        break;
    case EBoxMoves::DialogCentredAgain:
        item("dialog")->setWidth(360);
        break;
    }
    EXPECT_TRUE(waitUntil([] { return popupHoldingTheMouse() == nullptr; }))
        << "a popup window is still visible, " << listApartFromBox().x() << "," << listApartFromBox().y()
        << " from the box (" << apartAtOpening.x() << "," << apartAtOpening.y() << " at opening)";
    EXPECT_FALSE(listOpen());
    EXPECT_TRUE(QTest::qWaitForWindowActive(&m_View)) << "the window did not get the keyboard back";
    ASSERT_TRUE(waitForLayout(m_View));

    // The click and the key go where the window system sends them: to a list still open, else to
    // the window, in a corner that no dialog covers.
    clickBurst(m_View, QPoint(m_View.width() - 5, m_View.height() - 5), 1, 0);
    EXPECT_EQ(m_pRoot->property("clicks").toInt(), 1) << "the click did not reach the window";
    keyWhereTheWindowSystemSends(m_View, Qt::Key_Return);
    EXPECT_EQ(m_pRoot->property("returns").toInt(), 1) << "Return did not reach the window";

    if (!popupHoldingTheMouse()) {
        ASSERT_NO_FATAL_FAILURE(openList());
        EXPECT_EQ(listApartFromBox(), apartAtOpening) << "the list opens apart from the box";
        QMetaObject::invokeMethod(m_pBox, "closePopup");
    }
    EXPECT_EQ((log.warnings() + log.criticals()).join(QLatin1Char('\n')).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, VelmoComboBoxMovedTest,
    ::testing::Values(TBoxMovesCase{"the window wider, by the program", EBoxMoves::WindowWiderByTheProgram},
                      TBoxMovesCase{"the window taller, by the program", EBoxMoves::WindowTallerByTheProgram},
                      TBoxMovesCase{"the window larger, by the window system", EBoxMoves::WindowLargerByTheWindowSystem},
                      TBoxMovesCase{"the window narrower, by the window system", EBoxMoves::WindowNarrowerByTheWindowSystem},
                      TBoxMovesCase{"the window maximised by the window system", EBoxMoves::WindowMaximisedByTheWindowSystem},
                      TBoxMovesCase{"the window moved by the program", EBoxMoves::WindowMovedByTheProgram},
                      TBoxMovesCase{"the window moved by the window system", EBoxMoves::WindowMovedByTheWindowSystem},
                      TBoxMovesCase{"the box moved by its layout", EBoxMoves::LaidOutAgain},
                      TBoxMovesCase{"the page scrolled", EBoxMoves::PageScrolled},
                      TBoxMovesCase{"the dialog centred again", EBoxMoves::DialogCentredAgain}));

// What moves on the screen without moving the box (an item beside it, the window drawn again)
// leaves the open list to the player, who picks from it with the keyboard.
TEST_F(VelmoComboBoxMovesTest, anOpenListShouldStayWhileItsBoxStaysWhereItIs)
{
    ASSERT_NO_FATAL_FAILURE(openList());
    item("beside")->setX(120);
    item("beside")->setHeight(40);
    ASSERT_TRUE(waitForLayout(m_View));
    QCoreApplication::processEvents();
    ASSERT_TRUE(listOpen()) << "the list closed while its box stayed";
    ASSERT_NE(popupHoldingTheMouse(), nullptr);
    keyWhereTheWindowSystemSends(m_View, Qt::Key_Down);
    keyWhereTheWindowSystemSends(m_View, Qt::Key_Return);
    EXPECT_TRUE(waitUntil([this] { return !listOpen(); }));
    EXPECT_EQ(m_pBox->property("currentText").toString(), QStringLiteral("Paladin"));
}

} // namespace
} // namespace velmo::testsupport
