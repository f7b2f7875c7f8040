/*
 * Tests text inputs written in QML by sending window events and reading the resulting properties
 * back. The fixture's show() first creates the copy and context menu controllers, if wanted, then
 * the QML under test, and gives the input the active focus that key events depend on. Actions
 * published by the controllers come back through record() into m_Copied, so a test sees what was
 * copied without reading the system clipboard. Parameterised suites repeat the same checks for
 * several components or keys, and the full text area suites start from a text already at its
 * limit. The Alt key cases differ: they call the JavaScript key handler directly, with the
 * system's name as an argument, and need no window.
 */
#include <memory>
#include <gtest/gtest.h>
#include <QInputMethodEvent>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TContextMenuController.h"
#include "gamewindow/base/TContextMenuEntryItem.h"
#include "gamewindow/base/TTextCopyController.h"
#include "input/actions/TGameActionCopyTextToClipboard.h"
#include "support/QStringPrinting.h"
#include "support/TEventLoop.h"
#include "support/TypeText.h"
using namespace velmo;
using namespace velmo::gamewindow;
using velmo::testsupport::typeText;

namespace {

/// The text field, text area and text input of the component library in a shown window, with
/// the window-wide copy and context menu controllers of the client (or without them), driven by
/// key, mouse and input-method events sent to the window.
class TextInputComponentsTest : public ::testing::Test
{
protected:
    // Takes a test down while m_Engine and m_Window still exist, since members are destroyed only
    // after this. The QML items go first, then the controllers. The entries in instances are
    // cleared along with the fixture's own pointers, so that a test run without controllers does
    // not meet those of the test before.
    void TearDown() override
    {
        delete m_pScreen;
        instances::ContextMenu.reset();
        instances::TextCopy.reset();
        m_pMenu.reset();
        m_pCopy.reset();
        // Objects released with deleteLater() would otherwise wait for an event loop that no
        // longer runs in this test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    /// Shows Input (QML of one component with its settings) as the focused item named "input",
    /// inside an item that records the keys that reach it.
    void show(const QByteArray &input, bool withControllers = true)
    {
        m_Window.resize(400, 300);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        // Without controllers m_pMenu and m_pCopy stay null, so such a test must not call
        // menuEntries() or look at the menu.
        if (withControllers) {
            m_pCopy = TTextCopyController::createInstance(&m_Engine);
            // The controller is also the context object of the connection, so the lambda, which
            // captures the fixture, is disconnected when the controller goes.
            QObject::connect(m_pCopy.get(), &TTextCopyController::publishGameAction, m_pCopy.get(),
                             [this](const std::shared_ptr<input::IGameAction> &action) { record(action); });
            m_pMenu = TContextMenuController::createInstance(&m_Engine, m_Window.contentItem(), nullptr);
            QObject::connect(m_pMenu.get(), &TContextMenuController::publishGameAction, m_pMenu.get(),
                             [this](const std::shared_ptr<input::IGameAction> &action) { record(action); });
        }
        // The input's QML is pasted into the body of an Item, so it may also hold property
        // declarations or a second component. Qt passes a key event on to the parent item when the
        // focused item does not accept it, so keysReachingParent lists the keys that the input
        // left alone.
        QQmlComponent component(&m_Engine);
        component.setData("import QtQuick 2.5\nimport QtQuick.Controls 1.4\nimport \"qrc:/qmlcomponents\"\n"
                          "Item { width: 400; height: 300\n"
                          "  property var keysReachingParent: []\n"
                          "  Keys.onPressed: keysReachingParent.push(event.key)\n" +
                              input + "\n}",
                          QUrl());
        m_pScreen = qobject_cast<QQuickItem *>(component.create());
        ASSERT_NE(m_pScreen, nullptr) << component.errorString().toStdString();
        // This sets the visual parent only. The object has no QObject parent and still belongs to
        // the fixture, which is why TearDown() deletes it.
        m_pScreen->setParentItem(m_Window.contentItem());
        m_pInput = m_pScreen->findChild<QQuickItem *>(QStringLiteral("input"));
        ASSERT_NE(m_pInput, nullptr);
        m_pInput->forceActiveFocus();
        // Keys sent to the window go to the item with active focus, so a test that typed earlier
        // could lose its first characters.
        ASSERT_TRUE(testsupport::waitUntil([this] { return m_pInput->hasActiveFocus(); }));
    }

    // Keeps the texts of copy actions in the order they were published; an action of another type
    // is ignored.
    void record(const std::shared_ptr<input::IGameAction> &action)
    {
        if (const auto copy = std::dynamic_pointer_cast<input::TGameActionCopyTextToClipboard>(action)) {
            m_Copied << copy->getText();
        }
    }

    QString text() const { return m_pInput->property("text").toString(); }
    int cursor() const { return m_pInput->property("cursorPosition").toInt(); }
    void setText(const QString &value) { m_pInput->setProperty("text", value); }
    /// Calls a method of the input, whether QML or native declares it.
    void call(const QString &expression) { QQmlExpression(qmlContext(m_pInput), m_pInput, expression).evaluate(); }
    // The end is exclusive: select(0, 5) on "hello world" selects "hello", and select(5, 11)
    // selects " world" with its blank.
    void select(int start, int end) { call(QStringLiteral("select(%1, %2)").arg(start).arg(end)); }
    void setCursor(int position) { m_pInput->setProperty("cursorPosition", position); }
    /// What a paste or an input method delivers: several characters in one edit at the cursor.
    void insertAtOnce(const QString &characters)
    {
        QInputMethodEvent event;
        event.setCommitString(characters);
        QCoreApplication::sendEvent(&m_Window, &event);
    }
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(&m_Window, code, modifiers); }
    QVariantList keysReachingParent() const { return m_pScreen->property("keysReachingParent").toList(); }
    // The open menu's entries from top to bottom, with "-" for a separator, so that a test can
    // compare order and grouping in one list. The expected texts are text ids such as "cut_text".
    QStringList menuEntries() const
    {
        QStringList texts;
        for (QObject *entry : m_pMenu->entries()) {
            const auto *item = qobject_cast<TContextMenuEntryItem *>(entry);
            texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
        }
        return texts;
    }
    // Clicks 10 pixels in from the left edge at half height, converted to window coordinates. For
    // the input of showKind(), at 20, 20 and 60 high, that is the point 30, 50.
    void rightClickInput()
    {
        QTest::mouseClick(&m_Window, Qt::RightButton, Qt::NoModifier,
                          m_pInput->mapToScene(QPointF(10, m_pInput->height() / 2)).toPoint());
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    // Owns m_pInput, which is found among its children and must not be deleted separately.
    QQuickItem *m_pScreen = nullptr;
    QQuickItem *m_pInput = nullptr;
    std::shared_ptr<TTextCopyController> m_pCopy;
    std::shared_ptr<TContextMenuController> m_pMenu;
    QStringList m_Copied;
};

/// One component of the three, with the settings a test needs on top of its own.
struct TInputKind
{
    const char *m_Label;
    const char *m_Type;
};
// GoogleTest finds this by argument-dependent lookup and names the parameter by its label in its
// output, where it would otherwise print the bytes of the struct.
void PrintTo(const TInputKind &kind, std::ostream *os) { *os << kind.m_Label; }

// The parameter interface is added to the plain fixture, so a derived suite such as
// PasswordInputTest gets showKind() and the parameter too, while the tests defined on this class
// run for this suite alone.
class EveryTextInputTest : public TextInputComponentsTest, public ::testing::WithParamInterface<TInputKind>
{
protected:
    // The settings are appended to the same QML object. They must not set objectName, x, y, width
    // or height again, because QML refuses a property that is assigned twice.
    void showKind(const char *settings = "", bool withControllers = true)
    {
        show(QByteArray(GetParam().m_Type) + " { objectName: \"input\"; x: 20; y: 20; width: 200; height: 60; " +
                 settings + " }",
             withControllers);
    }
};

TEST_P(EveryTextInputTest, charactersBeyondLatin1BecomeQuestionMarksAndTheCursorStays)
{
    showKind();
    setText(QStringLiteral("ab"));
    setCursor(1);
    // Eight characters go in at position 1, so the cursor belongs at 1 + 8 = 9, before the "b".
    // Had the filter put the text back with the cursor at its end, it would be at 10. Each
    // character becomes one question mark, however many UTF-8 bytes it has, so positions do not
    // shift.
    insertAtOnce(QString::fromUtf8("\xC3\xAF \xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96\xD0\x96")); // "ï " + six Ж
    EXPECT_EQ(text(), QString::fromUtf8("a\xC3\xAF ??????b"));
    EXPECT_EQ(cursor(), 9);

    insertAtOnce(QString::fromUtf8("\xC3\xA9\xE2\x82\xAC")); // e acute, euro sign
    EXPECT_EQ(text(), QString::fromUtf8("a\xC3\xAF ??????\xC3\xA9?b"));
    EXPECT_EQ(cursor(), 11);
}

TEST_P(EveryTextInputTest, ctrlCAndCtrlXGoThroughTheCopyController)
{
    showKind();
    setText(QStringLiteral("hello world"));
    select(0, 5);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(m_Copied, QStringList{"hello"});
    EXPECT_EQ(text(), QStringLiteral("hello world"));
    select(5, 11);
    // Shift is held as well, and the cut must still work. Unlike the copy above, it removes the
    // selected text and leaves no selection behind.
    key(Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_Copied, (QStringList{"hello", " world"}));
    EXPECT_EQ(text(), QStringLiteral("hello"));
    EXPECT_FALSE(m_pInput->property("hasSelection").toBool());
}

TEST_P(EveryTextInputTest, withoutTheCopyControllerCtrlXIsTheInputsOwnCut)
{
    // With no controller to publish through, the input has to fall back on its own cut: characters
    // 0 to 5, "hello ", go and "world" stays.
    showKind("", false);
    setText(QStringLiteral("hello world"));
    select(0, 6);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("world"));
    // Nothing to call on a right click either.
    rightClickInput();
    EXPECT_EQ(text(), QStringLiteral("world"));
}

TEST_P(EveryTextInputTest, aRightClickOpensTheEditMenuForTheSelectionAsItWas)
{
    showKind();
    setText(QStringLiteral("hello world"));
    select(0, 5);
    rightClickInput();
    ASSERT_TRUE(m_pMenu->isMouseShieldVisible());
    const QStringList entries = menuEntries();
    // Only the first two entries and the last one have a fixed place here; "delete_text" may stand
    // anywhere in the menu. The copy entry is triggered by its index 1 further down, which relies
    // on this order.
    EXPECT_EQ(entries.mid(0, 2), (QStringList{"cut_text", "copy_text"}));
    EXPECT_TRUE(entries.contains("delete_text"));
    EXPECT_EQ(entries.last(), QStringLiteral("select_all_text"));
    // A right click must not move the cursor or drop the selection, or the menu's entries would
    // act on something else than the player selected.
    EXPECT_EQ(m_pInput->property("selectedText").toString(), QStringLiteral("hello"));

    // The menu's copy publishes the selection; choosing an entry closes the menu.
    Q_EMIT qobject_cast<TContextMenuEntryItem *>(m_pMenu->entries().at(1))->triggered();
    EXPECT_EQ(m_Copied, QStringList{"hello"});
    EXPECT_FALSE(m_pMenu->isMouseShieldVisible());
}

TEST_P(EveryTextInputTest, withTheContextMenuSwitchedOffARightClickDoesNothing)
{
    showKind("contextMenuEnabled: false");
    setText(QStringLiteral("hello world"));
    select(0, 5);
    rightClickInput();
    // The menu controller does exist in this test, so it is the setting alone that keeps the menu
    // closed.
    EXPECT_FALSE(m_pMenu->isMouseShieldVisible());
    EXPECT_EQ(m_pInput->property("selectedText").toString(), QStringLiteral("hello"));
}

// A character key held with Alt is a hotkey, not typing: in a dialog the game's hotkeys rest,
// and it does nothing at all. Alt with Ctrl is the AltGr of many keyboards and still types.
TEST_P(EveryTextInputTest, aKeyHeldWithAltShouldTypeNothing)
{
    showKind();
    typeText(&m_Window, QStringLiteral("Mi"));
    key(Qt::Key_S, Qt::AltModifier);
    typeText(&m_Window, QStringLiteral("rela"));
    key(Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier);
    key(Qt::Key_1, Qt::AltModifier);
    // The three Alt keys pressed in between, one of them with Shift, must leave no trace: "Mi" and
    // "rela" join to "Mirela".
    EXPECT_EQ(text(), QStringLiteral("Mirela"));
    key(Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(text(), QStringLiteral("Mirelaq"));
}

/// A key held with Alt as Qt reports it on a system (Qt.platform.os), with the text it makes.
struct TAltKeyCase
{
    const char *m_Label;
    // Passed to the handler in place of the running system's name, so the cases of all systems can
    // be tested on any one of them.
    const char *m_Os;
    Qt::Key m_Key;
    Qt::KeyboardModifiers m_Modifiers;
    const char *m_Text;
    // Whether the handler should leave the event unaccepted, so that the input goes on to insert
    // the text.
    bool m_Types;
};
void PrintTo(const TAltKeyCase &Case, std::ostream *os) { *os << Case.m_Label; }

class AltKeyTest : public ::testing::TestWithParam<TAltKeyCase>
{
};

// Alt with a letter is a hotkey where Alt types nothing (Windows, Linux). On a Mac, Qt reports
// Option as Alt, and Option makes the text of many keys (an at sign on a German layout's L):
// the input types it, or a password holding one could not be entered.
TEST_P(AltKeyTest, aKeyHeldWithAltShouldTypeOnlyWhereAltMakesItsText)
{
    const TAltKeyCase &Case = GetParam();
    QQmlEngine engine;
    QQmlComponent component(&engine);
    // Wraps the handler in a function that C++ can invoke. The event is a plain object with just
    // the fields set here, and no input exists, hence the null arguments. The handler blocks a key
    // by accepting its event, so typed() returns the opposite of accepted.
    component.setData("import QtQuick 2.5\n"
                      "import \"qrc:/qmlcomponents/VelmoTextInputBehaviour.js\" as Behaviour\n"
                      "QtObject {\n"
                      "    function typed(os, key, modifiers, text) {\n"
                      "        var event = { key: key, modifiers: modifiers, text: text, accepted: false }\n"
                      "        Behaviour.handleKeyPress(null, event, null, os)\n"
                      "        return !event.accepted\n"
                      "    }\n"
                      "}",
                      QUrl());
    std::unique_ptr<QObject> keys(component.create());
    ASSERT_NE(keys, nullptr) << component.errorString().toStdString();
    QVariant typed;
    // A QML function without type annotations takes and returns QVariant, so each argument has to
    // be wrapped in one; the key and modifiers go in as the integers that QML code compares.
    ASSERT_TRUE(QMetaObject::invokeMethod(keys.get(), "typed", Q_RETURN_ARG(QVariant, typed),
                                          Q_ARG(QVariant, QString::fromLatin1(Case.m_Os)),
                                          Q_ARG(QVariant, static_cast<int>(Case.m_Key)),
                                          Q_ARG(QVariant, static_cast<int>(Case.m_Modifiers)),
                                          Q_ARG(QVariant, QString::fromUtf8(Case.m_Text))));
    EXPECT_EQ(typed.toBool(), Case.m_Types);
}

// The same Alt modifier gives opposite results by system: Alt+S on Windows is blocked, Option+L on
// a Mac types "@". Each Mac case carries a text other than the character on its key. On Linux,
// Ctrl together with Alt lets the text through where Alt alone does not.
INSTANTIATE_TEST_SUITE_P(
    Systems, AltKeyTest,
    ::testing::Values(TAltKeyCase{"Alt+S on Windows", "windows", Qt::Key_S, Qt::AltModifier, "s", false},
                      TAltKeyCase{"Alt+Shift+D on Linux", "linux", Qt::Key_D, Qt::AltModifier | Qt::ShiftModifier, "D",
                                  false},
                      TAltKeyCase{"Alt+1 on Linux", "linux", Qt::Key_1, Qt::AltModifier, "1", false},
                      TAltKeyCase{"AltGr+Q on Linux", "linux", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@",
                                  true},
                      TAltKeyCase{"Option+L on a Mac", "osx", Qt::Key_L, Qt::AltModifier, "@", true},
                      TAltKeyCase{"Option+E on a Mac", "osx", Qt::Key_E, Qt::AltModifier, "\u20ac", true},
                      TAltKeyCase{"Option+7 on a Mac", "osx", Qt::Key_7, Qt::AltModifier, "|", true},
                      TAltKeyCase{"Option+5 on a Mac", "osx", Qt::Key_5, Qt::AltModifier, "[", true}));

INSTANTIATE_TEST_SUITE_P(Components, EveryTextInputTest,
                         ::testing::Values(TInputKind{"field", "VelmoTextField"}, TInputKind{"area", "VelmoTextArea"},
                                           TInputKind{"input", "VelmoTextInput"}));

/// The two single-line inputs that can hide a password.
class PasswordInputTest : public EveryTextInputTest
{
};

TEST_P(PasswordInputTest, aPasswordIsNeitherCopiedNorCutAndItsMenuOffersNeither)
{
    showKind("echoMode: TextInput.Password");
    typeText(&m_Window, "secret");
    call(QStringLiteral("selectAll()"));
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_X, Qt::ControlModifier);
    // The whole text was selected, so a copy or a cut would have had something to publish, and a
    // cut would also have emptied the input.
    EXPECT_TRUE(m_Copied.isEmpty());
    EXPECT_EQ(text(), QStringLiteral("secret"));

    rightClickInput();
    const QStringList entries = menuEntries();
    EXPECT_FALSE(entries.contains("cut_text")) << entries.join(',').toStdString();
    EXPECT_FALSE(entries.contains("copy_text"));
    EXPECT_TRUE(entries.contains("delete_text"));
    EXPECT_EQ(entries.last(), QStringLiteral("select_all_text"));
}

// A suite derived from EveryTextInputTest does not take over its instantiation and needs its own
// list of parameters.
INSTANTIATE_TEST_SUITE_P(Components, PasswordInputTest,
                         ::testing::Values(TInputKind{"field", "VelmoTextField"}, TInputKind{"input", "VelmoTextInput"}));

// The replacement of characters beyond Latin-1 is off while the field hides a password. With it,
// this text would turn into "pa?s" and the player would unknowingly enter a different password.
TEST_F(TextInputComponentsTest, aPasswordFieldMayHoldAnyCharacter)
{
    show("VelmoTextField { objectName: \"input\"; width: 200; echoMode: TextInput.Password }");
    insertAtOnce(QString::fromUtf8("pa\xD0\x96s"));
    EXPECT_EQ(text(), QString::fromUtf8("pa\xD0\x96s"));
}

TEST_F(TextInputComponentsTest, theTextFieldFoldsLineFeedsIntoBlanksUnlessAllowed)
{
    show("VelmoTextField { objectName: \"input\"; width: 200 }\n"
         "VelmoTextField { objectName: \"multiLine\"; allowNewline: true; y: 40; width: 200 }");
    setText(QStringLiteral("a\nb\nc"));
    EXPECT_EQ(text(), QStringLiteral("a b c"));
    auto *multiLine = m_pScreen->findChild<QQuickItem *>(QStringLiteral("multiLine"));
    multiLine->setProperty("text", QStringLiteral("a\nb"));
    EXPECT_EQ(multiLine->property("text").toString(), QStringLiteral("a\nb"));
    // The QML above sets no height, so this is the height the field gets by itself.
    EXPECT_EQ(m_pInput->height(), 16) << "the style's field height";
}

TEST_F(TextInputComponentsTest, textsFromABindingAreFilteredWhole)
{
    show("property string source: \"\"\n"
         "VelmoTextInput { objectName: \"input\"; width: 200; height: 20; text: parent.source }");
    // Changing the property of the surrounding item re-evaluates the text binding. All three euro
    // signs arrive in one change, so a filter that stopped after its first replacement would leave
    // the second and third in place.
    m_pScreen->setProperty("source", QString::fromUtf8("1\xE2\x82\xAC 2\xE2\x82\xAC 3\xE2\x82\xAC"));
    EXPECT_EQ(text(), QStringLiteral("1? 2? 3?"));
}

/// A text area of 10 characters, full.
class FullTextAreaTest : public TextInputComponentsTest
{
protected:
    // The cursor stands in the middle, between "e" and "f", so that the keys tested have distinct
    // results: backspace removes the "e" and moves the cursor to 4, delete removes the "f" and
    // leaves it at 5.
    void SetUp() override
    {
        show("VelmoTextArea { objectName: \"input\"; width: 200; height: 80; maximumLength: 10 }");
        setText(QStringLiteral("abcdefghij"));
        setCursor(5);
    }
};

struct TLimitKey
{
    const char *m_Label;
    Qt::Key m_Key;
    Qt::KeyboardModifiers m_Modifiers;
    const char *m_Text;   ///< After the key.
    int m_Cursor;         ///< After the key.
    bool m_ReachesParent; ///< The area left the key alone.
};
void PrintTo(const TLimitKey &c, std::ostream *os) { *os << c.m_Label; }

class FullTextAreaKeyTest : public FullTextAreaTest, public ::testing::WithParamInterface<TLimitKey>
{
};

TEST_P(FullTextAreaKeyTest, onlyKeysThatDeleteMoveOrLeaveStillAct)
{
    const TLimitKey &c = GetParam();
    key(c.m_Key, c.m_Modifiers);
    EXPECT_EQ(text(), QString::fromLatin1(c.m_Text));
    EXPECT_EQ(cursor(), c.m_Cursor);
    // Looks for the tested key itself instead of an empty list. A key refused at the limit, such
    // as a letter, is still consumed by the area and must not reach the parent; Escape must, so
    // that the surrounding item can react to it.
    EXPECT_EQ(keysReachingParent().contains(static_cast<int>(c.m_Key)), c.m_ReachesParent);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FullTextAreaKeyTest,
    ::testing::Values(TLimitKey{"letter", Qt::Key_K, Qt::NoModifier, "abcdefghij", 5, false},
                      TLimitKey{"return", Qt::Key_Return, Qt::NoModifier, "abcdefghij", 5, false},
                      TLimitKey{"paste", Qt::Key_V, Qt::ControlModifier, "abcdefghij", 5, false},
                      TLimitKey{"backspace", Qt::Key_Backspace, Qt::NoModifier, "abcdfghij", 4, false},
                      TLimitKey{"delete", Qt::Key_Delete, Qt::NoModifier, "abcdeghij", 5, false},
                      TLimitKey{"left", Qt::Key_Left, Qt::NoModifier, "abcdefghij", 4, false},
                      TLimitKey{"shift right", Qt::Key_Right, Qt::ShiftModifier, "abcdefghij", 6, false},
                      TLimitKey{"home", Qt::Key_Home, Qt::NoModifier, "abcdefghij", 0, false},
                      TLimitKey{"end", Qt::Key_End, Qt::NoModifier, "abcdefghij", 10, false},
                      TLimitKey{"escape", Qt::Key_Escape, Qt::NoModifier, "abcdefghij", 5, true}));

TEST_F(FullTextAreaTest, ctrlXStillCutsAndCtrlCStillCopies)
{
    select(0, 3);
    key(Qt::Key_C, Qt::ControlModifier);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(m_Copied, (QStringList{"abc", "abc"}));
    EXPECT_EQ(text(), QStringLiteral("defghij"));
    // The cut left seven characters and the cursor at 0, so the letter goes in at the front and
    // makes eight, two below the limit of 10.
    key(Qt::Key_K);
    EXPECT_EQ(text(), QStringLiteral("kdefghij")) << "below the limit again";
}

TEST_F(FullTextAreaTest, aLongerTextIsCutToTheLimitWithTheCursorAtItsEnd)
{
    setText(QStringLiteral("0123456789ABCDE"));
    EXPECT_EQ(text(), QStringLiteral("0123456789"));
    // The cursor was at 5 before; the new text puts it behind the last character that was kept.
    EXPECT_EQ(cursor(), 10);
}

// Read-only bars the player's edits, not a text set by the program. Such a text is shown as it is:
// the Cyrillic letter is not replaced and the tags stay plain characters. One character is
// selected before the right click so that there is something to copy, and the whole list is
// compared, so an added cut, paste or delete entry would fail the test.
TEST_F(TextInputComponentsTest, aReadOnlyTextAreaKeepsItsTextAndOffersOnlyCopyAndSelectAll)
{
    show("VelmoTextArea { objectName: \"input\"; width: 200; height: 80; readOnly: true }");
    const QString shown = QString::fromUtf8("\xD0\x96 <b>bold</b>");
    setText(shown);
    EXPECT_EQ(text(), shown);
    select(0, 1);
    rightClickInput();
    EXPECT_EQ(menuEntries(), (QStringList{"copy_text", "-", "select_all_text"}));
}

} // namespace
