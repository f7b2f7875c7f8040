/*
 * Tests small dialogs from the keyboard to their result, with the real controllers and views in a
 * shown window. SetUp() puts the fixture's root item into the window and waits until the window is
 * active; each test then builds a controller on that root, shows its dialog and sends keys with
 * type() or press(). The outcome is read from the signals the controller emits, the data it
 * changed, and its dialog item, which is null once the dialog has closed. Keys go to the window
 * and not to an item, so a test also depends on the view giving the right item the focus.
 */
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include "TDialogTestFixture.h"
#include "TListedChatChannel.h"
#include "support/SignalRecording.h"
#include "chat/TChatChannelIdentifierBase.h"
#include "config/TClientOptions.h"
#include "gamewindow/TAboutDialogController.h"
#include "gamewindow/TCrashReportDialogController.h"
#include "gamewindow/TGenericEnterTextDialogController.h"
#include "gamewindow/TOpenChatChannelDialogController.h"
#include "gamewindow/TSplitStackDialogController.h"
#include "gamewindow/TSurveyInvitationDialogController.h"
#include "input/TGameActionMoveObject.h"
#include "input/TLocationInventoryGameActionContext.h"
#include "input/TLocationWorldMapCoordinateContext.h"
#include "input/TObjectApperanceTypeGameActionContext.h"
#include "shared/TCrashReportData.h"
#include "support/TGameSessionDouble.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

using testsupport::TListedChatChannel;

/// The real controllers with their views in a shown window, driven by the keys a player types.
class TSmallDialogsInWindowTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        m_Window.resize(800, 600);
        m_pRoot->setParentItem(m_Window.contentItem());
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        // Keys reach the dialogs only once the window is active, which takes a while on a busy
        // display.
        m_Window.requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Window));
    }
    // The window belongs to this class and is destroyed before the inherited root item. The root
    // is placed in the window's content item, so it is deleted here while the window still exists.
    void TearDown() override
    {
        TDialogTestFixture::TearDown();
        m_pRoot.reset();
    }
    /// Other tests' windows on the same display can take the activation away; keys sent to an
    /// inactive window reach no item, so each key waits for the window to be active again.
    void makeActive()
    {
        // In the usual case the window still has the focus and the key goes out without any wait.
        if (QGuiApplication::focusWindow() != &m_Window) {
            m_Window.requestActivate();
            QTest::qWaitForWindowActive(&m_Window);
        }
    }
    // Checks the activation before each character and not once per text, since the focus can be
    // lost halfway through a word.
    void type(const char *Text)
    {
        for (const char *character = Text; *character; ++character) {
            makeActive();
            QTest::keyClick(&m_Window, *character);
        }
    }
    void press(Qt::Key Key)
    {
        makeActive();
        QTest::keyClick(&m_Window, Key);
    }

    QQuickWindow m_Window;
};

// One channel, Trade, is offered, but the typed name is not on the list. The request must
// therefore carry an identifier of the message-to type with that name, and not a channel
// identifier as the listed entry has.
TEST_F(TSmallDialogsInWindowTest, OpenChannelTypedNameAndReturnOpenAPrivateConversation)
{
    TOpenChatChannelDialogController dialog(&m_Engine, m_pRoot.get());
    const auto opened = testsupport::recordSignal<std::shared_ptr<chat::TChatChannelIdentifierBase>>(
        &dialog, &TOpenChatChannelDialogController::requestOpenChanel);
    dialog.showDialog({std::make_shared<TListedChatChannel>("Trade")});
    type("Aldo");
    press(Qt::Key_Return);
    // The count is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(opened->size(), 1u);
    EXPECT_EQ(opened->front()->getType(), chat::ChatChannelIdentifierMessageTo);
    EXPECT_EQ(opened->front()->getName(), "Aldo");
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
}

TEST_F(TSmallDialogsInWindowTest, AboutBoxClosesOnEscape)
{
    TAboutDialogController dialog(nullptr, &m_Engine, m_pRoot.get());
    dialog.showDialog();
    // The spy starts after the dialog is shown, so it counts signals from the closing alone.
    QSignalSpy closed(&dialog, &TAboutDialogController::closedDialog);
    press(Qt::Key_Escape);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
}

// The limit is 5 characters, so "abcdefgh" stops at "abcde". The field is then full, so the "!"
// must not show up in the result wherever Tab has moved the focus. Key_Enter is the keypad key,
// which has to confirm as Return does in the other tests.
TEST_F(TSmallDialogsInWindowTest, EnterTextKeepsItsLimitAndReturnsTheText)
{
    TGenericEnterTextDialogController dialog("Add VIP", "Name:", 5, &m_Engine, m_pRoot.get());
    QSignalSpy entered(&dialog, &TGenericEnterTextDialogController::textEntered);
    dialog.showDialog(QString());
    type("abcdefgh");
    press(Qt::Key_Tab);
    type("!");
    press(Qt::Key_Enter);
    ASSERT_EQ(entered.count(), 1);
    EXPECT_EQ(entered.at(0).at(0).toString(), "abcde");
}

// The test keeps a pointer to the same report data as the dialog, so it can see the comment being
// written into it. The JSON has no comment entry, so the text can only have come from the typed
// keys, and the version read from the JSON must stay unchanged.
TEST_F(TSmallDialogsInWindowTest, CrashReportSendsTheTypedCommentOnReturn)
{
    TCrashReportDialogController dialog(&m_Engine, m_pRoot.get());
    auto pData = std::make_shared<shared::TCrashReportData>(
        QByteArrayLiteral("{\n    \"ProductName\": \"Velmo Client\",\n    \"Version\": \"11.10.4445\"\n}\n"));
    dialog.showDialog(pData);
    QSignalSpy send(&dialog, &TCrashReportDialogController::requestSendCrashReport);
    type("it froze");
    press(Qt::Key_Return);
    ASSERT_EQ(send.count(), 1);
    EXPECT_TRUE(send.at(0).at(0).toBool());
    EXPECT_EQ(pData->data().at("Comment"), "it froze");
    EXPECT_EQ(pData->data().at("Version"), "11.10.4445");
}

// Escape has to do more than close the dialog: abort is emitted once, and the answer is kept as
// status 2 in the options object shared with the controller.
TEST_F(TSmallDialogsInWindowTest, SurveyAnswersNoOnEscape)
{
    auto pOptions = std::make_shared<config::TClientOptions>(nullptr);
    TSurveyInvitationDialogController dialog(pOptions, &m_Engine, m_pRoot.get());
    dialog.setSurveyInvitation({7, "Tell us", "token", 1800000000});
    dialog.showDialog();
    QSignalSpy aborted(&dialog, &TSurveyInvitationDialogController::abort);
    press(Qt::Key_Escape);
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(pOptions->getSurveyInvitationOptions().m_Status, 2);
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
}

/// Keys typed into the amount dialog and the amount that Return then moves.
struct TSplitStackKeysCase
{
    // Becomes the last part of the test's name, so it has to be unique in the list and made of
    // letters and digits.
    const char *m_Name;
    // The count of the move handed to the dialog. It is also the amount shown at first and the
    // highest one that can be chosen.
    quint8 m_StackCount;
    // One entry per key press, with modifiers such as Shift or the keypad flag combined into it.
    std::vector<QKeySequence> m_Keys;
    quint8 m_Moved;
};

class TSplitStackKeysTest : public TSmallDialogsInWindowTest, public ::testing::WithParamInterface<TSplitStackKeysCase>
{
};

// Sends the case's keys to a dialog opened for the whole stack and confirms with Return.
TEST_P(TSplitStackKeysTest, KeysSetTheAmountThatReturnMoves)
{
    const TSplitStackKeysCase &keys = GetParam();
    TSplitStackDialogController dialog(&m_Engine, m_pRoot.get());
    dialog.connectToGameSession(std::make_shared<testsupport::TGameSessionDouble>());
    const auto published = testsupport::recordSignal<std::shared_ptr<input::IGameAction>>(
        &dialog, &TSplitStackDialogController::publishGameAction);
    auto pMove = std::make_shared<input::TGameActionMoveObject>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(shared::TCoordinate(100, 100, 7)),
        std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031), keys.m_StackCount);
    pMove->setDestinationContext(std::make_shared<input::TLocationInventoryGameActionContext>(3));
    dialog.onShowSplitStackDialog(pMove);
    // The first element of a key sequence packs key code and modifiers into one number, and
    // keyClick() takes them apart. For Key_3 with Shift, the first mask leaves Key_3 and the
    // second leaves the Shift modifier.
    for (const QKeySequence &key : keys.m_Keys) {
        makeActive();
        QTest::keyClick(&m_Window, static_cast<Qt::Key>(key[0] & ~Qt::KeyboardModifierMask),
                        static_cast<Qt::KeyboardModifiers>(key[0] & Qt::KeyboardModifierMask));
    }
    press(Qt::Key_Return);
    ASSERT_EQ(published->size(), 1u);
    // The dialog publishes the very action it was given, with the count changed in place, and does
    // not make a new one.
    EXPECT_EQ(published->front(), pMove);
    EXPECT_EQ(pMove->getCount(), keys.m_Moved);
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
}

// Digits build the number from the left: 3 then 7 gives 3 * 10 + 7 = 37, and 7 then 5 gives 75,
// which a stack of 50 cuts to 50. The arrow acts on the shown value, so 3, Right, 7 goes from 3 to
// 4 to 47. After 1 and 2 the third digit starts again at 5, and with a stack of 8 the second digit
// already does. The page keys step by ten: 100, 90, 80, 90.
INSTANTIATE_TEST_SUITE_P(
    Amounts, TSplitStackKeysTest,
    ::testing::Values(
        TSplitStackKeysCase{"LeftAtOneKeepsOne", 5, {Qt::Key_1, Qt::Key_Left}, 1},
        TSplitStackKeysCase{"PageUpAtTheMaximumKeepsIt", 100, {Qt::Key_PageUp}, 100},
        TSplitStackKeysCase{"ArrowsStepOne", 100, {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right}, 99},
        TSplitStackKeysCase{"PagesStepTen", 100, {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}, 90},
        TSplitStackKeysCase{"TwoDigitsFormANumber", 100, {Qt::Key_3, Qt::Key_7}, 37},
        TSplitStackKeysCase{"KeypadDigitsCount", 100, {Qt::Key_4 | Qt::KeypadModifier, Qt::Key_2 | Qt::KeypadModifier}, 42},
        TSplitStackKeysCase{"ShiftedDigitsDoNot", 100, {Qt::Key_3 | Qt::ShiftModifier}, 100},
        TSplitStackKeysCase{"ZeroFirstChangesNothing", 100, {Qt::Key_0}, 100},
        TSplitStackKeysCase{"ANumberAboveTheStackIsCut", 50, {Qt::Key_7, Qt::Key_5}, 50},
        TSplitStackKeysCase{"SmallStacksTakeOneDigit", 8, {Qt::Key_4, Qt::Key_2}, 2},
        TSplitStackKeysCase{"SecondDigitExtendsTheShownValue", 100, {Qt::Key_3, Qt::Key_Right, Qt::Key_7}, 47},
        TSplitStackKeysCase{"ThirdDigitStartsANewNumber", 100, {Qt::Key_1, Qt::Key_2, Qt::Key_5}, 5}),
    [](const ::testing::TestParamInfo<TSplitStackKeysCase> &Info) { return std::string(Info.param.m_Name); });

TEST_F(TSmallDialogsInWindowTest, SplitStackEscapeMovesNothing)
{
    TSplitStackDialogController dialog(&m_Engine, m_pRoot.get());
    dialog.connectToGameSession(std::make_shared<testsupport::TGameSessionDouble>());
    // Recording starts before the dialog is shown, so an action published on opening would make
    // the test fail as well.
    const auto published = testsupport::recordSignal<std::shared_ptr<input::IGameAction>>(
        &dialog, &TSplitStackDialogController::publishGameAction);
    dialog.onShowSplitStackDialog(std::make_shared<input::TGameActionMoveObject>(
        std::make_shared<input::TLocationWorldMapCoordinateContext>(shared::TCoordinate(100, 100, 7)),
        std::make_shared<input::TObjectApperanceTypeGameActionContext>(3031), 10));
    press(Qt::Key_Escape);
    EXPECT_TRUE(published->empty());
    EXPECT_EQ(dialog.getDialogItem(), nullptr);
}

} // namespace
