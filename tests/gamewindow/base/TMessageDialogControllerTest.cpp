/*
 * Tests message dialogs from the key or button press to the signals they send. A button list gives
 * each button an identifier, a label and key sequences; a pressed key is matched against those
 * sequences, and the matching button reports its identifier through buttonClicked. Some
 * identifiers also raise acceptClicked or discardClicked, and the dialog closes itself just when
 * told to. The remaining tests look at the QML view: its texts, one item per button, and the way a
 * click in it comes back to the controller.
 */
#include <QJSValue>
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "gamewindow/base/TMessageDialogController.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

using TButtonList = std::vector<TMessageDialogButton> (*)();

// One key press on one set of buttons. The expected clicks are a list, so that no click and more
// than one click can both be told apart from a single one.
struct TKeyCase
{
    const char *m_Name;
    TButtonList m_Buttons;
    enum { Return, Escape, KeyE, ShiftReturn } m_Key;
    std::vector<int> m_ExpectedClicks;
};

// googletest finds this by its name and argument type. Without it, a failing case would be printed
// as raw bytes.
void PrintTo(const TKeyCase &keyCase, std::ostream *out)
{
    *out << keyCase.m_Name;
}

// Tests written with TEST_F on this fixture run without a parameter, so they must not call
// GetParam().
class TMessageDialogControllerTest : public testsupport::TDialogTestFixture,
                                     public ::testing::WithParamInterface<TKeyCase>
{
protected:
    // Turns the recorded signals into plain numbers in the order they came, ready to compare with
    // a key case.
    std::vector<int> clicks(QSignalSpy &spy)
    {
        std::vector<int> result;
        for (const QList<QVariant> &arguments : spy) {
            result.push_back(arguments.at(0).value<EMessageDialogButtonIdentifier>());
        }
        return result;
    }
};

// Walks the whole item tree, counting the item itself as well. Both object name and text must
// match, so a label inside a button is not counted a second time.
int countItemsWithText(QQuickItem *item, const QString &text)
{
    int count = item->objectName() == "messageDialogButton" && item->property("text").toString() == text ? 1 : 0;
    for (QQuickItem *child : item->childItems()) {
        count += countItemsWithText(child, text);
    }
    return count;
}

// Searches depth first and returns the first match, or null if there is none.
QQuickItem *findButton(QQuickItem *item, const QString &text)
{
    if (item->objectName() == "messageDialogButton" && item->property("text").toString() == text) {
        return item;
    }
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findButton(child, text)) {
            return found;
        }
    }
    return nullptr;
}

// The first button is given no identifier and is expected to report 0, the same as an OK button.
// Return belongs to the second button here, so pressing it must log out and not exit.
std::vector<TMessageDialogButton> exitButtons()
{
    return {TMessageDialogButton("exit", QKeySequence(Qt::Key_E)),
            TMessageDialogButton(MessageDialogButtonAdditional, "logout", TMessageDialogButton::KeysReturnEnter),
            TMessageDialogButton(MessageDialogButtonCancel, "cancel", TMessageDialogButton::KeysEscape)};
}

TEST_P(TMessageDialogControllerTest, KeysClickTheButtonsThatCarryThem)
{
    const TKeyCase &keyCase = GetParam();
    TMessageDialogController dialog(&m_Engine, m_pRoot.get());
    QSignalSpy clicked(&dialog, &TMessageDialogController::buttonClicked);
    dialog.showMessage("caption", "message", keyCase.m_Buttons());
    switch (keyCase.m_Key) {
    case TKeyCase::Return:
        // Return and Escape have handlers of their own, while other keys and combinations arrive
        // with key and modifiers.
        dialog.onDialogReturnKeyPressed();
        break;
    case TKeyCase::Escape:
        dialog.onDialogEscapeKeyPressed();
        break;
    case TKeyCase::KeyE:
        dialog.onDialogKeyPressed(Qt::Key_E, 0);
        break;
    case TKeyCase::ShiftReturn:
        // Shift makes this a different key sequence from plain Return, so the OK button must not
        // respond.
        dialog.onDialogKeyPressed(Qt::Key_Return, Qt::ShiftModifier);
        break;
    }
    EXPECT_EQ(clicks(clicked), keyCase.m_ExpectedClicks);
}

// The numbers are button identifiers, not positions: Escape on yes/no gives 3 although "no" is the
// second button. A dialog with a single OK or cancel button can be answered with the other key
// too, so Escape on OK gives 0 and Return on cancel gives 1.
INSTANTIATE_TEST_SUITE_P(
    Keys, TMessageDialogControllerTest,
    ::testing::Values(TKeyCase{"OkCancelReturn", &TMessageDialogController::okCancelButtons, TKeyCase::Return, {0}},
                      TKeyCase{"OkCancelEscape", &TMessageDialogController::okCancelButtons, TKeyCase::Escape, {1}},
                      TKeyCase{"OkReturn", &TMessageDialogController::okButtons, TKeyCase::Return, {0}},
                      TKeyCase{"OkEscape", &TMessageDialogController::okButtons, TKeyCase::Escape, {0}},
                      TKeyCase{"YesNoEscape", &TMessageDialogController::yesNoButtons, TKeyCase::Escape, {3}},
                      TKeyCase{"CancelReturn", &TMessageDialogController::cancelButtons, TKeyCase::Return, {1}},
                      TKeyCase{"ExitKeyE", &exitButtons, TKeyCase::KeyE, {0}},
                      TKeyCase{"ExitReturnLogsOut", &exitButtons, TKeyCase::Return, {4}},
                      TKeyCase{"ModifierClicksNothing", &TMessageDialogController::okButtons, TKeyCase::ShiftReturn,
                               {}}),
    [](const ::testing::TestParamInfo<TKeyCase> &info) { return std::string(info.param.m_Name); });

TEST_F(TMessageDialogControllerTest, AcceptAndDiscardFollowTheIdentifier)
{
    TMessageDialogController dialog(&m_Engine, m_pRoot.get());
    QSignalSpy accepted(&dialog, &TMessageDialogController::acceptClicked);
    QSignalSpy discarded(&dialog, &TMessageDialogController::discardClicked);
    // Called without a view, since the signals depend on the identifier alone. Five identifiers
    // give two accepts and two discards, so one of them raises neither.
    for (int identifier : {0, 1, 2, 3, 4}) {
        dialog.onDialogButtonClicked(identifier);
    }
    EXPECT_EQ(accepted.count(), 2);
    EXPECT_EQ(discarded.count(), 2);
}

TEST_F(TMessageDialogControllerTest, ClosesOnAnyButtonOnlyWhenAskedTo)
{
    TMessageDialogController keeps(&m_Engine, m_pRoot.get());
    keeps.showMessage("c", "m", TMessageDialogController::okButtons());
    keeps.onDialogButtonClicked(0);
    // By default a click is just reported, and the caller has to close the dialog.
    EXPECT_NE(keeps.getDialogItem(), nullptr);

    TMessageDialogController closes(&m_Engine, m_pRoot.get());
    closes.m_CloseOnButtonClicked = true;
    QSignalSpy clicked(&closes, &TMessageDialogController::buttonClicked);
    closes.showMessage("c", "m", exitButtons());
    // Uses the additional button, 4, to show that closing is not tied to OK or cancel.
    closes.onDialogButtonClicked(4);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(closes.getDialogItem(), nullptr);
}

TEST_F(TMessageDialogControllerTest, ViewShowsTextsAndOneButtonPerEntry)
{
    TMessageDialogController dialog(&m_Engine, m_pRoot.get());
    dialog.m_TextCentered = true;
    // The markup must reach the view unchanged, with styled text off, so that it is displayed as
    // written.
    dialog.showMessage("caption", "<b>not bold</b>", TMessageDialogController::yesNoButtons());
    QQuickItem *view = dialog.getDialogItem();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->property("caption").toString(), "caption");
    EXPECT_EQ(view->property("message").toString(), "<b>not bold</b>");
    EXPECT_TRUE(view->property("textCentered").toBool());
    EXPECT_FALSE(view->property("useStyledText").toBool());
    // A QML list property can arrive wrapped in a QJSValue, which has to be converted before it
    // can be read as a list.
    const QVariantList buttons = view->property("buttons").value<QJSValue>().toVariant().toList();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0].value<QObject *>()->property("label").toString(), "yes");
    EXPECT_EQ(buttons[1].value<QObject *>()->property("identifier").toInt(), 3);
    // One delegate per button in the view.
    EXPECT_EQ(countItemsWithText(view, "no"), 1);
    EXPECT_EQ(view->property("controller").value<QObject *>(), &dialog);
}

TEST_F(TMessageDialogControllerTest, AViewButtonReportsItsIdentifierAlsoThroughAQueuedConnection)
{
    TMessageDialogController dialog(&m_Engine, m_pRoot.get());
    // A queued connection copies its arguments by their registered type, so the enum must be known
    // to Qt under exactly the name used in the signal.
    EXPECT_EQ(QMetaType::type("EMessageDialogButtonIdentifier"), qMetaTypeId<EMessageDialogButtonIdentifier>());
    QObject receiver;
    std::vector<EMessageDialogButtonIdentifier> received;
    QObject::connect(
        &dialog, &TMessageDialogController::buttonClicked, &receiver,
        [&received](EMessageDialogButtonIdentifier identifier) { received.push_back(identifier); },
        Qt::QueuedConnection);
    dialog.showMessage("caption", "message", TMessageDialogController::yesNoButtons());
    ASSERT_EQ(dialog.getButtons().size(), 2u);
    // The property must keep the enum type. A plain int would carry the same number but fail this
    // comparison.
    EXPECT_EQ(dialog.getButtons()[1]->property("identifier").userType(), qMetaTypeId<EMessageDialogButtonIdentifier>());

    QQuickItem *no = findButton(dialog.getDialogItem(), "no");
    ASSERT_NE(no, nullptr);
    QMetaObject::invokeMethod(no, "clicked");
    // Nothing has arrived yet because the connection is queued; the slot runs when the events are
    // processed.
    EXPECT_TRUE(received.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(received, std::vector<EMessageDialogButtonIdentifier>{MessageDialogButtonNo});
}

TEST_F(TMessageDialogControllerTest, ButtonsWithoutViewAreDropped)
{
    TMessageDialogController dialog(&m_Engine, m_pRoot.get());
    // No message has been shown, so there is no view to take the buttons. They are not kept for
    // later, so buttons have to be passed when showing.
    dialog.setButtons(TMessageDialogController::okCancelButtons());
    EXPECT_TRUE(dialog.getButtons().empty());
}

} // namespace
