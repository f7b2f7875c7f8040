/*
 * Covers splitting a stack in two stages. First, createMoveObjectOrSplitStackAction decides from
 * the modifiers and the drag setting whether a drop moves at once or asks for an amount. Then
 * TSplitStackDialogController shows that question, previews the chosen amount through the
 * session's appearance holder, and on confirmation publishes the original move with its count
 * changed in place. The dialog needs a connected session before it opens, and cancelling or
 * changing the session drops the pending move without touching its count. The session and holder
 * doubles record the preview requests, while a signal spy collects the published actions.
 */
#include <utility>
#include <vector>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QSignalSpy>
#include "TDialogTestFixture.h"
#include "support/TGameSessionDouble.h"
#include "support/TGeneratedAppearances.h"
#include "container/TContainerSlotQmlInformation.h"
#include "game/TDialogAppearanceInstanceFactory.h"
#include "game/TTemporaryAppearanceInstanceHolder.h"
#include "gamewindow/base/MoveObjectOrSplitStack.h"
#include "gamewindow/dialogs/TSplitStackDialogController.h"
#include "input/actions/TGameActionMoveObject.h"
#include "input/actions/TGameActionShowSplitStackDialog.h"
#include "input/actions/TLocationContainerWithSlotGameActionContext.h"
#include "input/actions/TLocationInventoryGameActionContext.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"
using namespace velmo;
using namespace velmo::gamewindow;

namespace {

constexpr quint16 GoldTypeId = 3031;

// Builds a move of Count pieces from a container slot. With BackOntoItsOwnPlace the destination is
// a second context object with the same values 2 and 5, so recognising the own place has to work
// by content and not by pointer.
std::shared_ptr<input::TGameActionMoveObject> makeMove(quint8 Count, bool BackOntoItsOwnPlace = false)
{
    auto pMove = std::make_shared<input::TGameActionMoveObject>(
        std::make_shared<input::TLocationContainerWithSlotGameActionContext>(2, 5),
        std::make_shared<input::TObjectApperanceTypeGameActionContext>(GoldTypeId), Count);
    if (BackOntoItsOwnPlace) {
        pMove->setDestinationContext(std::make_shared<input::TLocationContainerWithSlotGameActionContext>(2, 5));
    } else {
        pMove->setDestinationContext(std::make_shared<input::TLocationInventoryGameActionContext>(3));
    }
    return pMove;
}

// ---- what a drop publishes ----

struct TDropCase
{
    const char *m_Name;
    quint8 m_Count;
    bool m_BackOntoItsOwnPlace;
    Qt::KeyboardModifiers m_Modifiers;
    // Decides what a plain drop does; Ctrl turns the choice round.
    bool m_DragAllByDefault;
    // True when the result must be a dialog request wrapping the move, false when it must be the
    // very move passed in.
    bool m_AsksForAmount;
    // Count held by the move after the call. It stays at the full amount when the dialog is going
    // to ask, because nothing has been chosen yet.
    quint8 m_MovedCount;
};

class TMoveObjectOrSplitStackTest : public ::testing::TestWithParam<TDropCase>
{
};

TEST_P(TMoveObjectOrSplitStackTest, DropMovesAllOneOrAsks)
{
    const TDropCase &drop = GetParam();
    const auto pMove = makeMove(drop.m_Count, drop.m_BackOntoItsOwnPlace);
    const auto pAction = createMoveObjectOrSplitStackAction(pMove, drop.m_Modifiers, drop.m_DragAllByDefault);
    ASSERT_NE(pAction, nullptr);
    if (drop.m_AsksForAmount) {
        // The type is asserted first because static_pointer_cast does no check of its own; casting
        // another action would be undefined behaviour.
        ASSERT_EQ(pAction->getType(), input::GameActionTypeShowSplitStackDialog);
        EXPECT_EQ(std::static_pointer_cast<input::TGameActionShowSplitStackDialog>(pAction)->getMoveObjectGameAction(),
                  pMove);
    } else {
        EXPECT_EQ(pAction, pMove);
    }
    // Read from the original move because a Shift drop changes that object instead of creating a
    // new one.
    EXPECT_EQ(pMove->getCount(), drop.m_MovedCount);
}

const Qt::KeyboardModifiers None = Qt::NoModifier;
const Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers Shift = Qt::ShiftModifier;

// The rows pin down the precedence. Being dropped on its own place comes first: no question, and
// Shift leaves the count at 100. Next, Shift moves one piece, even together with Ctrl. Otherwise a
// plain drop follows the drag setting and Ctrl inverts it, so with drag-all on, Ctrl asks, and
// with it off, Ctrl moves all 100. A single piece is moved without asking, since there is nothing
// to split.
INSTANTIATE_TEST_SUITE_P(
    Drops, TMoveObjectOrSplitStackTest,
    ::testing::Values(TDropCase{"DragAllPlainMovesAll", 100, false, None, true, false, 100},
                      TDropCase{"DragAllCtrlAsks", 100, false, Ctrl, true, true, 100},
                      TDropCase{"AskPlainAsks", 100, false, None, false, true, 100},
                      TDropCase{"AskCtrlMovesAll", 100, false, Ctrl, false, false, 100},
                      TDropCase{"DragAllShiftMovesOne", 100, false, Shift, true, false, 1},
                      TDropCase{"AskShiftMovesOne", 100, false, Shift, false, false, 1},
                      TDropCase{"ShiftWinsOverCtrl", 100, false, Shift | Ctrl, true, false, 1},
                      TDropCase{"SinglePieceNeverAsks", 1, false, None, false, false, 1},
                      TDropCase{"OwnPlaceNeverAsks", 100, true, None, false, false, 100},
                      TDropCase{"OwnPlaceIgnoresShift", 100, true, Shift, true, false, 100}),
    [](const ::testing::TestParamInfo<TDropCase> &info) { return info.param.m_Name; });

TEST(TMoveObjectOrSplitStackNullTest, NoMoveGivesNoAction)
{
    EXPECT_EQ(createMoveObjectOrSplitStackAction(nullptr, Qt::NoModifier, false), nullptr);
}

// ---- the dialog ----

class TRecordingAppearanceHolder : public game::TTemporaryAppearanceInstanceHolder
{
public:
    TRecordingAppearanceHolder()
        : TTemporaryAppearanceInstanceHolder(
              std::make_shared<game::TDialogAppearanceInstanceFactory>(testsupport::generatedAppearanceInstanceFactory()))
    {
    }
    // Notes the request and then forwards it to the base class, so that previews still get a real
    // appearance while the tests can see which type and amount were asked for.
    void setTemporaryAppearance(quint16 TypeId, quint32 Data) override
    {
        m_Requests.emplace_back(TypeId, Data);
        TTemporaryAppearanceInstanceHolder::setTemporaryAppearance(TypeId, Data);
    }
    // Requests in call order; back() is therefore the amount previewed last.
    std::vector<std::pair<quint16, quint32>> m_Requests;
};

class TSplitStackSession : public testsupport::TGameSessionDouble
{
public:
    // Returns the same holder on each call, which lets a test look into m_Requests after the
    // dialog has used it.
    std::shared_ptr<game::TTemporaryAppearanceInstanceHolder> getTemporaryAppearanceInstanceHolder() const override
    {
        return m_pHolder;
    }
    std::shared_ptr<TRecordingAppearanceHolder> m_pHolder = std::make_shared<TRecordingAppearanceHolder>();
};

// Gives each test a dialog already connected to a session, plus a spy on what it publishes. The
// small accessors look the view, slider and preview up afresh, because the view disappears on
// closing and the preview object is replaced when the amount changes.
class TSplitStackDialogControllerTest : public testsupport::TDialogTestFixture
{
protected:
    void SetUp() override
    {
        TDialogTestFixture::SetUp();
        // Comes before the spy is created: QSignalSpy stores arguments as QVariant, and
        // publishedAction later takes the shared pointer out of it by type.
        input::registerGameActionMetaType();
        m_pDialog = std::make_unique<TSplitStackDialogController>(&m_Engine, m_pRoot.get());
        m_pDialog->connectToGameSession(m_pSession);
        m_pPublished = std::make_unique<QSignalSpy>(m_pDialog.get(), &TSplitStackDialogController::publishGameAction);
    }
    void TearDown() override
    {
        // Taken down in reverse order: the spy before the dialog it watches, and the dialog before
        // the base fixture cleans up.
        m_pPublished.reset();
        m_pDialog.reset();
        TDialogTestFixture::TearDown();
    }

    /// Straight to the dialog, which holds the keyboard focus while it is shown.
    void typeKey(int Key)
    {
        // Key may carry modifier bits, which the masks separate: Qt::Key_4 | Qt::KeypadModifier
        // becomes key 4 with the keypad modifier. Digit keys also get their text, here '0' + 4 =
        // "4", as a real key press would; other keys are sent with empty text.
        QKeyEvent event(QEvent::KeyPress, Key & ~Qt::KeyboardModifierMask,
                        static_cast<Qt::KeyboardModifiers>(Key & Qt::KeyboardModifierMask),
                        (Key & ~Qt::KeyboardModifierMask) >= Qt::Key_0 && (Key & ~Qt::KeyboardModifierMask) <= Qt::Key_9
                            ? QString(QChar('0' + (Key & ~Qt::KeyboardModifierMask) - Qt::Key_0))
                            : QString());
        // sendEvent delivers synchronously, so a test can check the outcome on the next line. The
        // view must be open, as view() is null otherwise.
        QCoreApplication::sendEvent(view(), &event);
    }
    // Null before the first request and again once the dialog has closed.
    QQuickItem *view() const { return m_pDialog->getDialogItem(); }
    QObject *slider() const { return view() ? view()->findChild<QObject *>("slider") : nullptr; }
    // Reads the object the view currently has as its model data. The result is null without a view
    // or when the property holds another type.
    const container::TContainerSlotQmlInformation *preview() const
    {
        return view() ? qobject_cast<container::TContainerSlotQmlInformation *>(view()->property("modelData").value<QObject *>())
                      : nullptr;
    }
    // Index must be below the spy's count, so callers assert the count first.
    std::shared_ptr<input::IGameAction> publishedAction(int Index) const
    {
        return m_pPublished->at(Index).at(0).value<std::shared_ptr<input::IGameAction>>();
    }
    // The last entry of the dialog stack is the topmost one. The dialog must hold that place and
    // also have a visible view.
    bool isShownOnTop() const
    {
        const auto &dialogs = gamewindow::instances::DialogStack->getDialogs();
        return !dialogs.empty() && dialogs.back() == m_pDialog.get() && view() && view()->isVisible();
    }

    // Kept under its concrete type so that tests can reach the recording holder.
    std::shared_ptr<TSplitStackSession> m_pSession = std::make_shared<TSplitStackSession>();
    std::unique_ptr<TSplitStackDialogController> m_pDialog;
    std::unique_ptr<QSignalSpy> m_pPublished;
};

TEST_F(TSplitStackDialogControllerTest, ShowOffersTheWholeStackAndPreviewsIt)
{
    m_pDialog->onShowSplitStackDialog(makeMove(100));
    ASSERT_TRUE(isShownOnTop());
    // Both the view's properties and the slider's own are checked, because the values pass from
    // one to the other through the QML side.
    EXPECT_EQ(view()->property("splitStackSliderMaximumValue").toInt(), 100);
    EXPECT_EQ(view()->property("splitStackSliderCurrentValue").toInt(), 100);
    ASSERT_NE(slider(), nullptr);
    EXPECT_EQ(slider()->property("maximumValue").toInt(), 100);
    EXPECT_EQ(slider()->property("value").toInt(), 100);

    const auto *pPreview = preview();
    ASSERT_NE(pPreview, nullptr);
    EXPECT_EQ(pPreview->getText(), "100");
    EXPECT_TRUE(pPreview->getAppearanceInstanceSpriteInfo().isValid());
    // The preview is left to the QML engine's garbage collector, so C++ code must not delete it or
    // rely on an old pointer staying valid. The const_cast is needed because objectOwnership takes
    // a non-const pointer.
    EXPECT_EQ(QQmlEngine::objectOwnership(const_cast<container::TContainerSlotQmlInformation *>(pPreview)),
              QQmlEngine::JavaScriptOwnership);
    // Guards the back() call below, which is undefined on an empty vector.
    ASSERT_FALSE(m_pSession->m_pHolder->m_Requests.empty());
    EXPECT_EQ(m_pSession->m_pHolder->m_Requests.back(), std::make_pair(GoldTypeId, quint32{100}));
    EXPECT_EQ(m_pPublished->count(), 0);
}

TEST_F(TSplitStackDialogControllerTest, MovingTheSliderPreviewsTheAmountEvenForOnePiece)
{
    m_pDialog->onShowSplitStackDialog(makeMove(100));
    ASSERT_NE(slider(), nullptr);
    // Kept for an address comparison and not dereferenced afterwards, since the preview is
    // replaced when the amount changes.
    const auto *pWhole = preview();
    slider()->setProperty("value", 1);
    ASSERT_NE(preview(), nullptr);
    EXPECT_NE(preview(), pWhole);
    // A single piece still gets its "1", so the preview text is not left out for an amount of one.
    EXPECT_EQ(preview()->getText(), "1");
    EXPECT_TRUE(preview()->getAppearanceInstanceSpriteInfo().isValid());
    auto *pSlot = view()->findChild<QObject *>(QStringLiteral("previewSlot"));
    ASSERT_NE(pSlot, nullptr);
    EXPECT_EQ(pSlot->property("slotText").toString(), "1") << "the slot picture follows";
    EXPECT_TRUE(pSlot->property("slotAppearanceInstanceSpriteInfo").isValid());
    EXPECT_EQ(m_pSession->m_pHolder->m_Requests.back(), std::make_pair(GoldTypeId, quint32{1}));
    // Moving the slider only previews; nothing is published until the amount is confirmed.
    EXPECT_EQ(m_pPublished->count(), 0);
}

TEST_F(TSplitStackDialogControllerTest, ConfirmingPublishesTheSameMoveWithTheChosenCount)
{
    const auto pMove = makeMove(100);
    m_pDialog->onShowSplitStackDialog(pMove);
    QSignalSpy closed(m_pDialog.get(), &TSplitStackDialogController::closedDialog);
    ASSERT_NE(slider(), nullptr);
    slider()->setProperty("value", 37);
    // Goes through the view's own confirm function, so the 37 has to travel from the slider to the
    // controller.
    QMetaObject::invokeMethod(view(), "confirmSplitStack");

    ASSERT_EQ(m_pPublished->count(), 1);
    // Comparing pointers shows that the move is reused with a new count, keeping its source and
    // destination contexts.
    EXPECT_EQ(publishedAction(0), pMove);
    EXPECT_EQ(pMove->getCount(), 37);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(view(), nullptr);
    EXPECT_TRUE(gamewindow::instances::DialogStack->getDialogs().empty());
}

struct TConfirmCase
{
    const char *m_Name;
    // An int, as the view sends it, and therefore able to hold values that do not fit the quint8
    // count of a move.
    int m_Confirmed;
    quint8 m_Moved;
};

// Joins the dialog fixture with a parameter interface; the fixture already brings the test base
// class, so TestWithParam would add a second one.
class TSplitStackConfirmBoundsTest : public TSplitStackDialogControllerTest,
                                     public ::testing::WithParamInterface<TConfirmCase>
{
};

// Whatever the view sends, the move carries at least one piece and never more than the stack.
TEST_P(TSplitStackConfirmBoundsTest, ConfirmedCountStaysWithinTheStack)
{
    const auto pMove = makeMove(100);
    m_pDialog->onShowSplitStackDialog(pMove);
    ASSERT_NE(view(), nullptr);
    // Emits the view's signal directly, bypassing the slider and its range, so that the
    // controller's own limits are what is tested.
    QMetaObject::invokeMethod(view(), "splitStackConfirmed", Q_ARG(int, GetParam().m_Confirmed));
    ASSERT_EQ(m_pPublished->count(), 1);
    EXPECT_EQ(pMove->getCount(), GetParam().m_Moved);
}

// The limits are 1 and the stack size of 100, and they must be applied before the value is
// narrowed to quint8. Narrowing first would turn 300 into 300 - 256 = 44, which looks like a valid
// amount, and -5 into 251, which would then be cut to 100 instead of raised to 1.
INSTANTIATE_TEST_SUITE_P(Values, TSplitStackConfirmBoundsTest,
                         ::testing::Values(TConfirmCase{"Zero", 0, 1}, TConfirmCase{"Negative", -5, 1},
                                           TConfirmCase{"One", 1, 1}, TConfirmCase{"Whole", 100, 100},
                                           TConfirmCase{"AboveStack", 101, 100},
                                           TConfirmCase{"WouldWrapTo44", 300, 100}),
                         [](const ::testing::TestParamInfo<TConfirmCase> &info) { return info.param.m_Name; });

TEST_F(TSplitStackDialogControllerTest, CancelClosesWithoutPublishing)
{
    const auto pMove = makeMove(100);
    m_pDialog->onShowSplitStackDialog(pMove);
    ASSERT_NE(view(), nullptr);
    // QPointer turns null if the view is destroyed, so the late signal below is sent only while
    // the old item still exists.
    QPointer<QQuickItem> pOldView = view();
    QMetaObject::invokeMethod(view(), "splitStackCanceled");
    EXPECT_EQ(view(), nullptr);
    EXPECT_TRUE(gamewindow::instances::DialogStack->getDialogs().empty());

    // A late confirm from the view on its way out must not move anything either.
    if (pOldView) {
        QMetaObject::invokeMethod(pOldView, "splitStackConfirmed", Q_ARG(int, 10));
    }
    EXPECT_EQ(m_pPublished->count(), 0);
    // The count is still the original one, so the cancelled move was not altered on the way.
    EXPECT_EQ(pMove->getCount(), 100);
}

TEST_F(TSplitStackDialogControllerTest, SecondRequestReplacesTheFirstInTheSameView)
{
    const auto pFirst = makeMove(100);
    const auto pSecond = makeMove(20);
    m_pDialog->onShowSplitStackDialog(pFirst);
    QQuickItem *pFirstView = view();
    ASSERT_NE(pFirstView, nullptr);

    m_pDialog->onShowSplitStackDialog(pSecond);
    // A second request refills the open view, so the dialog appears once on the stack and not
    // twice.
    EXPECT_EQ(view(), pFirstView);
    EXPECT_TRUE(isShownOnTop());
    EXPECT_EQ(gamewindow::instances::DialogStack->getDialogs().size(), 1u);
    EXPECT_EQ(view()->property("splitStackSliderMaximumValue").toInt(), 20);
    EXPECT_EQ(slider()->property("maximumValue").toInt(), 20);
    EXPECT_EQ(slider()->property("value").toInt(), 20);
    ASSERT_NE(preview(), nullptr);
    EXPECT_EQ(preview()->getText(), "20");

    // 50 would fit the first stack of 100 but exceeds the second of 20. The result of 20 shows
    // that the limit belongs to the new move, and the first move keeps its 100.
    QMetaObject::invokeMethod(view(), "splitStackConfirmed", Q_ARG(int, 50));
    ASSERT_EQ(m_pPublished->count(), 1);
    EXPECT_EQ(publishedAction(0), pSecond);
    EXPECT_EQ(pSecond->getCount(), 20);
    EXPECT_EQ(pFirst->getCount(), 100);
}

TEST_F(TSplitStackDialogControllerTest, ANewRequestStartsFromItsFullAmountWithNoDigitPending)
{
    // A digit waiting for its second one, and a value moved away from the full amount, each
    // followed by a request for a stack of the same size.
    const std::vector<int> before[] = {{Qt::Key_3}, {Qt::Key_3, Qt::Key_8}, {Qt::Key_Left}};
    for (const auto &keys : before) {
        m_pDialog->onShowSplitStackDialog(makeMove(100));
        for (const int key : keys) {
            typeKey(key);
        }
        // Makes sure the keys took effect: the three rounds leave 3, 38 and 99. Without this the
        // reset below could pass by accident.
        ASSERT_LT(slider()->property("value").toInt(), 100);
        const auto pSecond = makeMove(100);
        m_pDialog->onShowSplitStackDialog(pSecond);
        // The second stack has the same size, so the maximum does not change and the reset cannot
        // depend on a changed maximum.
        EXPECT_EQ(slider()->property("value").toInt(), 100);
        ASSERT_NE(preview(), nullptr);
        EXPECT_EQ(preview()->getText(), "100");
        // If the 3 of the first round were still waiting for a second digit, this key would make
        // 37 instead of 7.
        typeKey(Qt::Key_7);
        // Return also closes the dialog, so the next round starts with a newly opened one.
        typeKey(Qt::Key_Return);
        EXPECT_EQ(pSecond->getCount(), 7) << "keys before the second request: " << keys.size();
    }
}

TEST_F(TSplitStackDialogControllerTest, SessionChangeClosesWithoutPublishing)
{
    const auto pMove = makeMove(100);
    m_pDialog->onShowSplitStackDialog(pMove);
    QPointer<QQuickItem> pOldView = view();
    QSignalSpy closed(m_pDialog.get(), &TSplitStackDialogController::closedDialog);

    // The pending move was requested under the previous session, so it must be dropped and not
    // published after the switch.
    m_pDialog->connectToGameSession(std::make_shared<TSplitStackSession>());
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(m_pDialog->getMoveObjectGameAction(), nullptr);
    EXPECT_TRUE(gamewindow::instances::DialogStack->getDialogs().empty());
    if (pOldView) {
        QMetaObject::invokeMethod(pOldView, "splitStackConfirmed", Q_ARG(int, 10));
    }
    EXPECT_EQ(m_pPublished->count(), 0);
    EXPECT_EQ(pMove->getCount(), 100);
}

TEST_F(TSplitStackDialogControllerTest, WithoutSessionNothingOpens)
{
    // A null session is a valid argument and leaves the dialog disconnected; a request is then
    // ignored.
    m_pDialog->connectToGameSession(nullptr);
    m_pDialog->onShowSplitStackDialog(makeMove(100));
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen());
}

TEST_F(TSplitStackDialogControllerTest, OnlyTheSplitRequestActionOpensTheDialog)
{
    const auto pMove = makeMove(100);
    // A bare move and a null action both reach the handler and must be passed over; only the
    // wrapping request opens the dialog.
    m_pDialog->handleGameAction(pMove);
    m_pDialog->handleGameAction(nullptr);
    EXPECT_EQ(view(), nullptr);

    m_pDialog->handleGameAction(std::make_shared<input::TGameActionShowSplitStackDialog>(pMove));
    EXPECT_TRUE(isShownOnTop());
    EXPECT_EQ(m_pDialog->getMoveObjectGameAction(), pMove);
}

// The way the game client wires a live session to the dialog.
TEST_F(TSplitStackDialogControllerTest, SessionRequestOpensTheDialog)
{
    QObject::connect(m_pSession.get(), &game::IGameSession::showSplitStackDialog, m_pDialog.get(),
                     &TSplitStackDialogController::onShowSplitStackDialog);
    const auto pMove = makeMove(42);
    // Sender and receiver live in the same thread, so the slot has run by the time the emit
    // returns.
    Q_EMIT m_pSession->showSplitStackDialog(pMove);
    EXPECT_TRUE(isShownOnTop());
    EXPECT_EQ(m_pDialog->getMoveObjectGameAction(), pMove);
}

TEST_F(TSplitStackDialogControllerTest, AnEmptyMoveOpensNothing)
{
    // With zero pieces there is no amount between one and the stack size, so the request is
    // ignored.
    m_pDialog->onShowSplitStackDialog(makeMove(0));
    EXPECT_EQ(view(), nullptr);
    EXPECT_FALSE(TDialogControllerBase::isAnyDialogOpen());
}

/// Keys typed into the amount dialog and the amount that Return then moves.
struct TSplitStackKeysCase
{
    const char *m_Name;
    quint8 m_StackCount;
    // Key codes in typing order, optionally combined with modifier bits that typeKey splits off
    // again.
    std::vector<int> m_Keys;
    quint8 m_Moved;
};

class TSplitStackKeysTest : public TSplitStackDialogControllerTest,
                            public ::testing::WithParamInterface<TSplitStackKeysCase>
{
};

TEST_P(TSplitStackKeysTest, KeysSetTheAmountThatReturnMoves)
{
    const TSplitStackKeysCase &keys = GetParam();
    const auto pMove = makeMove(keys.m_StackCount);
    m_pDialog->onShowSplitStackDialog(pMove);
    ASSERT_TRUE(isShownOnTop());
    for (const int key : keys.m_Keys) {
        typeKey(key);
    }
    // Return is added here, so the key lists in the table leave it out.
    typeKey(Qt::Key_Return);
    ASSERT_EQ(m_pPublished->count(), 1);
    EXPECT_EQ(publishedAction(0), pMove);
    EXPECT_EQ(pMove->getCount(), keys.m_Moved);
    EXPECT_EQ(view(), nullptr);
}

// Each case starts at the full stack. Arrows step by one and pages by ten: 100, 90, 80, then back
// up to 90. A second digit is appended to the value shown, so 3, Right and 7 give 3, 4, 47, while
// a third starts over: 1, 12, 5. Results are cut to the stack, so 75 becomes 50. With a stack of 8
// no two-digit number fits, so 4 then 2 gives 2. A leading zero and a shifted digit leave the
// amount alone.
INSTANTIATE_TEST_SUITE_P(
    Amounts, TSplitStackKeysTest,
    ::testing::Values(
        TSplitStackKeysCase{"LeftAtOneKeepsOne", 5, {Qt::Key_1, Qt::Key_Left}, 1},
        TSplitStackKeysCase{"PageUpAtTheMaximumKeepsIt", 100, {Qt::Key_PageUp}, 100},
        TSplitStackKeysCase{"ArrowsStepOne", 100, {Qt::Key_Left, Qt::Key_Left, Qt::Key_Right}, 99},
        TSplitStackKeysCase{"PagesStepTen", 100, {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}, 90},
        TSplitStackKeysCase{"TwoDigitsFormANumber", 100, {Qt::Key_3, Qt::Key_7}, 37},
        TSplitStackKeysCase{
            "KeypadDigitsCount", 100, {Qt::Key_4 | Qt::KeypadModifier, Qt::Key_2 | Qt::KeypadModifier}, 42},
        TSplitStackKeysCase{"ShiftedDigitsDoNot", 100, {Qt::Key_3 | Qt::ShiftModifier}, 100},
        TSplitStackKeysCase{"ZeroFirstChangesNothing", 100, {Qt::Key_0}, 100},
        TSplitStackKeysCase{"ANumberAboveTheStackIsCut", 50, {Qt::Key_7, Qt::Key_5}, 50},
        TSplitStackKeysCase{"SmallStacksTakeOneDigit", 8, {Qt::Key_4, Qt::Key_2}, 2},
        TSplitStackKeysCase{"SecondDigitExtendsTheShownValue", 100, {Qt::Key_3, Qt::Key_Right, Qt::Key_7}, 47},
        TSplitStackKeysCase{"ThirdDigitStartsANewNumber", 100, {Qt::Key_1, Qt::Key_2, Qt::Key_5}, 5}),
    [](const ::testing::TestParamInfo<TSplitStackKeysCase> &Info) { return std::string(Info.param.m_Name); });

TEST_F(TSplitStackDialogControllerTest, EscapeMovesNothing)
{
    m_pDialog->onShowSplitStackDialog(makeMove(10));
    ASSERT_TRUE(isShownOnTop());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Sent to the view itself, like the keys from typeKey; closing this way must not publish the
    // move.
    QCoreApplication::sendEvent(view(), &escape);
    EXPECT_EQ(m_pPublished->count(), 0);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(TSplitStackDialogControllerTest, SliderFollowsTheStackWhicheverValueIsWrittenFirst)
{
    m_pDialog->onShowSplitStackDialog(makeMove(5));
    ASSERT_NE(slider(), nullptr);
    // The value is written while the maximum is still 5. The slider must end at 60 once the
    // maximum follows, and not stay at a value cut to the old range.
    view()->setProperty("splitStackSliderCurrentValue", 60);
    view()->setProperty("splitStackSliderMaximumValue", 60);
    EXPECT_EQ(slider()->property("maximumValue").toInt(), 60);
    EXPECT_EQ(slider()->property("value").toInt(), 60);
}

} // namespace
