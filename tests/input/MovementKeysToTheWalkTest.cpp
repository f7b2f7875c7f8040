#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include "input/TKeyEventHandler.h"
#include "input/TKeyboardStatusStorage.h"
#include "input/TPlayerMovementGameActionHandler.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "support/TEventLoop.h"
#include "TMovementKeys.h"
#include "TWalkingOnTheWorldsClock.h"

namespace velmo::input {
namespace {

using namespace test;

/// A key event at a moment of the walk, counted from the one before; the keyboard stamps it with
/// the time it happened.
struct TKeyStroke
{
    QEvent::Type m_Type;
    int m_Key;
    Qt::KeyboardModifiers m_Modifiers = Qt::NoModifier;
    /// How long after the event before.
    qint64 m_After = 0;
    /// The keyboard stamped it with the time of the event before: the press of the keyboard's
    /// repeat, read apart from its release.
    bool m_RepeatOfTheOneBefore = false;
    /// The client reads it this long after the key went, busy meanwhile: what fell due in between
    /// (the walk's timers, the world's news) comes first.
    qint64 m_ReadLate = 0;
};

/// The window system's code of a key, as the client's keyboard gives it.
quint32 scanCodeOf(int Key)
{
    switch (Key) {
    case Qt::Key_Up:
        return 111;
    case Qt::Key_Down:
        return 116;
    case Qt::Key_Left:
        return 113;
    case Qt::Key_Right:
        return 114;
    case Qt::Key_Control:
        return 37;
    case Qt::Key_Shift:
        return 50;
    default:
        return 38;
    }
}

/// The keys as the client wires them to the walk: the keyboard, whose changed intents reach the
/// movement game-action handler, and the key handler's word on a release held back, which reaches
/// the walk. The player walks at 150 ms a step, where the keyboard's delay would show. The key
/// handler keeps its own time as the client's event loop does; the walk keeps the world's.
class TMovementKeysToTheWalkTest : public TWalkingOnTheWorldsClock
{
protected:
    static constexpr qint64 Pace = 150;
    /// How long the key handler waits for the keyboard's next word after a release, at most.
    static constexpr qint64 HeldBackMs = TKeyEventHandler::RepeatPressWithinMs;

    TMovementKeysToTheWalkTest() : TWalkingOnTheWorldsClock(TWorldsClock{"local_late5", 0, 5, false})
    {
        enterAtSpeed(600);
        QObject::connect(m_Keys.m_pStorage.get(), &TKeyboardStatusStorage::changed, &m_Keys.m_View, [this] {
            if (const auto pIntent = m_Keys.m_Converter.changedIntent()) {
                m_Published.push_back(TMovementKeys::describe(pIntent));
                m_GameActions.handleGameAction(std::make_shared<TGameActionPlayerMovementIntent>(pIntent));
            }
        });
        QObject::connect(&m_Keys.m_KeyHandler, &TKeyEventHandler::movementKeyMayBeLetGo, &m_Handler,
                         &TPlayerMovementIntentHandler::onHeldKeyMayBeLetGo);
        m_Handler.setKeyLetGoUnreadTest([this] { return m_Keys.m_KeyHandler.isKeyLetGoUnread(); });
    }

    /// The strokes, each at its moment, the walk running meanwhile. A release the key handler holds
    /// back waits for the keyboard's next word as long as it does in the client: where none comes
    /// within that time the walk runs on the while, and then the key handler decides. Answers the
    /// time of the last stroke.
    qint64 play(const std::vector<TKeyStroke> &Strokes)
    {
        qint64 at = now();
        qint64 stampedBefore = at;
        for (std::size_t stroke = 0; stroke < Strokes.size(); ++stroke) {
            const TKeyStroke &key = Strokes[stroke];
            at += key.m_After;
            runUntil(at);
            const quint32 scanCode = scanCodeOf(key.m_Key);
            const bool repeatComes = stroke + 1 < Strokes.size() && Strokes[stroke + 1].m_RepeatOfTheOneBefore;
            if (key.m_Type == QEvent::KeyPress) {
                m_Keys.m_pKeyboard->press(scanCode);
            } else if (!repeatComes) {
                // The keyboard's repeat holds the key down throughout.
                m_Keys.m_pKeyboard->letGo(scanCode);
                m_SentAtTheKeyboardsLetGo = m_Sent.size();
            }
            runUntil(at + key.m_ReadLate);
            QKeyEvent event(key.m_Type, key.m_Key, key.m_Modifiers, scanCode, 0, 0);
            stampedBefore = key.m_RepeatOfTheOneBefore ? stampedBefore : at;
            event.setTimestamp(static_cast<ulong>(stampedBefore));
            // As in the client, each receiver on the event's way shows it to the key handler.
            QCoreApplication::sendEvent(&m_Keys.m_View, &event);
            QCoreApplication::sendEvent(&m_OtherReceiver, &event);
            m_SentAtTheLastStroke = m_Sent.size();
            const bool nextWithinTheHoldBack = stroke + 1 < Strokes.size() && Strokes[stroke + 1].m_After < HeldBackMs;
            if (key.m_Type == QEvent::KeyRelease && !nextWithinTheHoldBack) {
                runUntil(now() + HeldBackMs);
                EXPECT_TRUE(testsupport::waitUntil([&] { return !m_Keys.m_pStorage->isKeyPressed({key.m_Key, false}); }))
                    << "key " << key.m_Key << " stays held";
            }
        }
        return at;
    }

    TMovementKeys m_Keys{m_pOptions};
    TPlayerMovementGameActionHandler m_GameActions{
        std::shared_ptr<TPlayerMovementIntentHandler>(&m_Handler, [](TPlayerMovementIntentHandler *) {})};
    QObject m_OtherReceiver;
    /// The intents the keys published, in order.
    std::vector<std::string> m_Published;
    /// How many messages the client had sent as the last stroke of a play came.
    std::size_t m_SentAtTheLastStroke = 0;
    /// How many as the keyboard let go of a key last.
    std::size_t m_SentAtTheKeyboardsLetGo = 0;
};

constexpr QEvent::Type Down = QEvent::KeyPress;
constexpr QEvent::Type Up = QEvent::KeyRelease;

/// A modifier held, an arrow pressed with it, the two let go in some order.
struct TTurnRow
{
    const char *m_Description;
    int m_Modifier;
    int m_Arrow;
    /// The arrow is let go first, 400 ms after its press; else the modifier is.
    bool m_ArrowFirst;
    /// And the other this long after.
    qint64 m_Between;
    std::vector<std::string> m_Published;
    /// The walk goes on after the turn, at the world's pace.
    bool m_WalksOn;
};

void PrintTo(const TTurnRow &Row, std::ostream *pStream)
{
    *pStream << Row.m_Description;
}

class TTurnModifierLetGoTest : public TMovementKeysToTheWalkTest, public ::testing::WithParamInterface<TTurnRow>
{
};

// The turn modifier let go while the arrow stays held turns, then walks on at the cadence of the
// key's repeats, without the keyboard's delay; let go together with the arrow, as a macro or a tool
// types the chord, in either order, it has only turned. Shift, which does not turn, blocks the
// walk, and the arrow pressed with it does not walk once it is let go first.
TEST_P(TTurnModifierLetGoTest, theWalkShouldDoWhatTheKeysAsk)
{
    const TTurnRow &row = GetParam();
    runUntil(1000);
    const std::size_t sentBefore = m_Sent.size();
    const Qt::KeyboardModifiers modifier = row.m_Modifier == Qt::Key_Control ? Qt::ControlModifier : Qt::ShiftModifier;
    const TKeyStroke arrowUp{Up, row.m_Arrow, row.m_ArrowFirst ? modifier : Qt::NoModifier};
    const TKeyStroke modifierUp{Up, row.m_Modifier};
    TKeyStroke first = row.m_ArrowFirst ? arrowUp : modifierUp;
    TKeyStroke second = row.m_ArrowFirst ? modifierUp : arrowUp;
    first.m_After = 400;
    second.m_After = row.m_Between;
    const qint64 firstLetGoAt = now() + 10 + first.m_After;
    play({{Down, row.m_Modifier, modifier}, {Down, row.m_Arrow, modifier, 10}, first, second});
    standingField();
    EXPECT_EQ(m_Published, row.m_Published);
    const std::vector<qint64> steps = stepsSentSince(sentBefore);
    if (!row.m_WalksOn) {
        EXPECT_EQ(steps, std::vector<qint64>{}) << "steps sent";
        return;
    }
    ASSERT_GE(steps.size(), 4u) << "steps sent at " << ::testing::PrintToString(steps);
    // As long as it takes to tell the modifier let go alone, and a beat of the repeats.
    EXPECT_LE(steps.front() - firstLetGoAt, HeldBackMs + THeldMovementKey::RepeatInterval.count() + 10)
        << "the first step after the modifier was let go at " << firstLetGoAt << " ms";
    expectEveryGapWithin(paceSince(0), 115, sentBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TTurnModifierLetGoTest,
    ::testing::Values(
        TTurnRow{"ctrlLetGoUpHeld", Qt::Key_Control, Qt::Key_Up, false, 1500, {"turn 0", "walk 0", "stop"}, true},
        TTurnRow{"ctrlLetGoDownHeld", Qt::Key_Control, Qt::Key_Down, false, 1500, {"turn 2", "walk 4", "stop"}, true},
        TTurnRow{"letGoTogetherCtrlFirst", Qt::Key_Control, Qt::Key_Up, false, 3, {"turn 0", "stop"}, false},
        TTurnRow{"letGoTogetherUpFirst", Qt::Key_Control, Qt::Key_Up, true, 3, {"turn 0", "stop"}, false},
        TTurnRow{"letGoTogetherInOneInstant", Qt::Key_Control, Qt::Key_Up, false, 0, {"turn 0", "stop"}, false},
        TTurnRow{"shiftBlocks", Qt::Key_Shift, Qt::Key_Up, true, 10, {}, false},
        TTurnRow{"shiftLetGoFirstUpHeld", Qt::Key_Shift, Qt::Key_Up, false, 500, {}, false}),
    [](const ::testing::TestParamInfo<TTurnRow> &Info) { return std::string(Info.param.m_Description); });

/// An arrow held a while and let go at some moment of a step, in eighths, or the keyboard's repeat
/// of it read apart by a busy machine, its release 20 ms before its press.
class TArrowThroughTheKeysTest : public TMovementKeysToTheWalkTest, public ::testing::WithParamInterface<int>
{
protected:
    qint64 moment() const { return GetParam() * Pace / 8; }
};

// The key handler holds the release back while it may be half of the keyboard's repeat: the walk
// sends none of the key's steps meanwhile, and the player let go at the key-up.
TEST_P(TArrowThroughTheKeysTest, noStepShouldGoOutAfterTheKeyUp)
{
    runUntil(1000);
    play({{Down, Qt::Key_Up}, {Up, Qt::Key_Up, {}, 1000 + moment()}});
    standingField();
    EXPECT_EQ(stepsSentSince(m_SentAtTheLastStroke), std::vector<qint64>{}) << "steps sent after the key-up";
    EXPECT_EQ(m_Published, (std::vector<std::string>{"walk 0", "stop"}));
}

// A repeat read apart holds the key's next step no longer than it takes the press to come.
TEST_P(TArrowThroughTheKeysTest, aRepeatReadApartShouldKeepThePace)
{
    runUntil(1000);
    const qint64 keyUp = play({{Down, Qt::Key_Up},
                               {Up, Qt::Key_Up, {}, 1000 + moment()},
                               {Down, Qt::Key_Up, {}, 20, true},
                               {Up, Qt::Key_Up, {}, 1000}});
    standingField();
    EXPECT_EQ(m_Published, (std::vector<std::string>{"walk 0", "stop"}));
    // From the key's first repeat on, up to its release.
    const TPace pace = paceSince(1);
    EXPECT_GE(std::count_if(pace.m_Moves.begin(), pace.m_Moves.end(), [&](qint64 Move) { return Move >= keyUp - 1000; }),
              1000 / Pace - 1)
        << "the world's steps in the second after the repeat, at " << ::testing::PrintToString(pace.m_Moves);
    expectEveryGapWithin(pace, 115, 0);
}

INSTANTIATE_TEST_SUITE_P(Moments, TArrowThroughTheKeysTest, ::testing::Range(0, 8));

/// An arrow held a while and let go at some moment of a step, in eighths, its release read by a
/// client busy for a frame, a long frame or a stall (ms).
class TArrowLetGoReadLateTest : public TMovementKeysToTheWalkTest,
                                public ::testing::WithParamInterface<std::tuple<int, qint64>>
{
protected:
    qint64 moment() const { return std::get<0>(GetParam()) * Pace / 8; }
    qint64 readLate() const { return std::get<1>(GetParam()); }
};

// What fell due while the client was busy runs before it reads the release, the key's next step
// among it; but the keyboard tells at once: no step goes out after the key went up.
TEST_P(TArrowLetGoReadLateTest, noStepShouldGoOutAfterTheKeyWentUp)
{
    runUntil(1000);
    TKeyStroke release{Up, Qt::Key_Up, {}, 1000 + moment()};
    release.m_ReadLate = readLate();
    play({{Down, Qt::Key_Up}, release});
    standingField();
    EXPECT_EQ(stepsSentSince(m_SentAtTheKeyboardsLetGo), std::vector<qint64>{}) << "steps sent after the key went up";
    EXPECT_EQ(m_Published, (std::vector<std::string>{"walk 0", "stop"}));
}

// A keyboard that says a key held is up while no release comes (the window system wrong for a
// moment) holds the key's steps back only while it says so: the walk goes on at the world's pace.
TEST_P(TArrowLetGoReadLateTest, aKeyboardWrongForAMomentShouldHoldTheStepsOnlyThatMoment)
{
    runUntil(1000);
    play({{Down, Qt::Key_Up}});
    runUntil(2000 + moment());
    m_Keys.m_pKeyboard->letGo(scanCodeOf(Qt::Key_Up));
    const std::size_t sentAtTheLetGo = m_Sent.size();
    runUntil(now() + readLate());
    EXPECT_EQ(stepsSentSince(sentAtTheLetGo), std::vector<qint64>{}) << "steps sent while the keyboard said up";
    m_Keys.m_pKeyboard->press(scanCodeOf(Qt::Key_Up));
    const qint64 heldAgainAt = now();
    const std::size_t sentAtTheHoldAgain = m_Sent.size();
    runUntil(heldAgainAt + 1500);
    const std::vector<qint64> steps = stepsSentSince(sentAtTheHoldAgain);
    ASSERT_GE(steps.size(), 1500 / Pace - 2) << "steps sent in the 1.5 s after, at " << ::testing::PrintToString(steps);
    EXPECT_LE(steps.front() - heldAgainAt, Pace) << "the first step after the keyboard said down again";
    EXPECT_EQ(m_Published, std::vector<std::string>{"walk 0"});
}

INSTANTIATE_TEST_SUITE_P(Moments, TArrowLetGoReadLateTest,
                         ::testing::Combine(::testing::Range(0, 8), ::testing::Values<qint64>(10, 40, 150)));

} // namespace
} // namespace velmo::input
