#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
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
    /// Marked by the window system as the keyboard's repeat.
    bool m_AutoRepeat = false;
    /// Made while another window has the keyboard: the keyboard changes, the event goes there.
    bool m_Elsewhere = false;
};

/// The window loses the keyboard (FocusOut) or gets it back (FocusIn), this long after the stroke
/// before.
TKeyStroke focus(QEvent::Type Change, qint64 After)
{
    return {Change, 0, Qt::NoModifier, After};
}

/// The keyboard's repeats of a key held, Every ms from the stroke before on, for For ms: each a
/// release and a press at one instant, marked as a repeat.
std::vector<TKeyStroke> repeatsOf(int Key, qint64 Every, qint64 For)
{
    std::vector<TKeyStroke> strokes;
    for (qint64 at = Every; at <= For; at += Every) {
        strokes.push_back({QEvent::KeyRelease, Key, Qt::NoModifier, Every, false, 0, true});
        strokes.push_back({QEvent::KeyPress, Key, Qt::NoModifier, 0, true, 0, true});
    }
    return strokes;
}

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

    explicit TMovementKeysToTheWalkTest(const TWorldsClock &Clock = TWorldsClock{"local_late5", 0, 5, false},
                                        quint16 Speed = 600)
        : TWalkingOnTheWorldsClock(Clock)
    {
        enterAtSpeed(Speed);
        QObject::connect(m_Keys.m_pStorage.get(), &TKeyboardStatusStorage::changed, &m_Keys.m_View, [this] {
            if (const auto pIntent = m_Keys.m_Converter.changedIntent()) {
                m_Published.push_back(TMovementKeys::describe(pIntent));
                m_GameActions.handleGameAction(std::make_shared<TGameActionPlayerMovementIntent>(pIntent));
            }
        });
        QObject::connect(&m_Keys.m_KeyHandler, &TKeyEventHandler::movementKeyMayBeLetGo, &m_Handler,
                         &TPlayerMovementIntentHandler::onHeldKeyMayBeLetGo);
        m_Handler.setKeyLetGoUnreadTest([this] { return m_Keys.m_KeyHandler.isKeyLetGoUnread(); });
        const auto onFrame = m_OnFrame;
        m_OnFrame = [this, onFrame] {
            if (m_ApplicationInactiveAt && now() >= *m_ApplicationInactiveAt) {
                m_ApplicationInactiveAt.reset();
                toApplicationState(Qt::ApplicationInactive);
            }
            onFrame();
        };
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
            if (key.m_Type == QEvent::FocusOut || key.m_Type == QEvent::FocusIn) {
                changeFocus(key.m_Type == QEvent::FocusIn);
                continue;
            }
            const quint32 scanCode = scanCodeOf(key.m_Key);
            const bool repeatComes = stroke + 1 < Strokes.size() && Strokes[stroke + 1].m_RepeatOfTheOneBefore;
            if (key.m_Type == QEvent::KeyPress) {
                m_Keys.m_pKeyboard->press(scanCode);
            } else if (!repeatComes) {
                // The keyboard's repeat holds the key down throughout.
                m_Keys.m_pKeyboard->letGo(scanCode);
                m_SentAtTheKeyboardsLetGo = m_Sent.size();
            }
            if (key.m_Elsewhere) {
                continue;
            }
            runUntil(at + key.m_ReadLate);
            QKeyEvent event(key.m_Type, key.m_Key, key.m_Modifiers, scanCode, 0, 0, QString(), key.m_AutoRepeat);
            stampedBefore = key.m_RepeatOfTheOneBefore ? stampedBefore : at;
            event.setTimestamp(static_cast<ulong>(stampedBefore));
            // As in the client, each receiver on the event's way shows it to the key handler.
            QCoreApplication::sendEvent(&m_Keys.m_View, &event);
            QCoreApplication::sendEvent(&m_OtherReceiver, &event);
            m_SentAtTheLastStroke = m_Sent.size();
            const bool nextWithinTheHoldBack = stroke + 1 < Strokes.size() && Strokes[stroke + 1].m_After < HeldBackMs;
            if (key.m_Type == QEvent::KeyRelease && !nextWithinTheHoldBack && !key.m_AutoRepeat) {
                runUntil(now() + HeldBackMs);
                EXPECT_TRUE(testsupport::waitUntil([&] { return !m_Keys.m_pStorage->isKeyPressed({key.m_Key, false}); }))
                    << "key " << key.m_Key << " stays held";
            }
        }
        return at;
    }

    /// As the client hears of it: the window system tells the window of the keyboard gone or back at
    /// once, the application's state follows on a timer of the platform's once the keyboard has gone,
    /// at once where it came back.
    void changeFocus(bool HasFocus)
    {
        m_SentAtTheFocusChange = m_Sent.size();
        m_Keys.m_KeyHandler.onKeyboardFocusChanged(HasFocus);
        m_ApplicationInactiveAt.reset();
        if (HasFocus) {
            toApplicationState(Qt::ApplicationActive);
        } else {
            m_ApplicationInactiveAt = now() + ApplicationInactiveAfterMs;
        }
    }
    void toApplicationState(Qt::ApplicationState State)
    {
        m_Keys.m_pStorage->onApplicationStateChanged(State);
        m_Keys.m_KeyHandler.onApplicationStateChanged(State);
    }
    std::optional<qint64> m_ApplicationInactiveAt;

    /// How long after the keyboard has gone the platform tells the application it is inactive.
    static constexpr qint64 ApplicationInactiveAfterMs = 400;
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
    /// How many as the window lost the keyboard or got it back last.
    std::size_t m_SentAtTheFocusChange = 0;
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
    /// From which of the world's steps on: a walk the modifier blocked begins as a key pressed
    /// anew, its first repeat after the keyboard's delay.
    std::size_t m_PaceFromStep = 2;
    /// The modifier let go first, the arrow's repeat comes this long after, its press read 20 ms
    /// after its release by a busy machine (0: no repeat comes in between).
    qint64 m_RepeatReadApartAfter = 0;
    /// The general options make Shift or Alt turn, as Ctrl does by default.
    bool m_ModifierTurns = false;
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
// types the chord, in either order, it has only turned. Shift and Alt, which do not turn, block
// the walk while held; let go with the arrow held, the arrow walks on, as a bare arrow; let go
// together with it, nothing.
TEST_P(TTurnModifierLetGoTest, theWalkShouldDoWhatTheKeysAsk)
{
    const TTurnRow &row = GetParam();
    if (row.m_ModifierTurns) {
        const auto pGeneral = m_pOptions->getGeneralOptions();
        row.m_Modifier == Qt::Key_Shift ? pGeneral->setRotateWithShift(true) : pGeneral->setRotateWithAlt(true);
    }
    runUntil(1000);
    const std::size_t sentBefore = m_Sent.size();
    const Qt::KeyboardModifiers modifier = row.m_Modifier == Qt::Key_Control ? Qt::ControlModifier
                                           : row.m_Modifier == Qt::Key_Alt   ? Qt::AltModifier
                                                                             : Qt::ShiftModifier;
    const TKeyStroke arrowUp{Up, row.m_Arrow, row.m_ArrowFirst ? modifier : Qt::NoModifier};
    const TKeyStroke modifierUp{Up, row.m_Modifier};
    TKeyStroke first = row.m_ArrowFirst ? arrowUp : modifierUp;
    TKeyStroke second = row.m_ArrowFirst ? modifierUp : arrowUp;
    first.m_After = 400;
    second.m_After = row.m_Between;
    const qint64 firstLetGoAt = now() + 10 + first.m_After;
    std::vector<TKeyStroke> strokes{{Down, row.m_Modifier, modifier}, {Down, row.m_Arrow, modifier, 10}, first};
    if (row.m_RepeatReadApartAfter > 0) {
        strokes.push_back({Up, row.m_Arrow, {}, row.m_RepeatReadApartAfter});
        strokes.push_back({Down, row.m_Arrow, {}, 20, true});
        second.m_After -= row.m_RepeatReadApartAfter + 20;
    }
    strokes.push_back(second);
    play(strokes);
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
    expectEveryGapWithin(paceSince(0), 115, sentBefore, row.m_PaceFromStep);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TTurnModifierLetGoTest,
    ::testing::Values(
        TTurnRow{"ctrlLetGoUpHeld", Qt::Key_Control, Qt::Key_Up, false, 1500, {"turn 0", "walk 0", "stop"}, true},
        TTurnRow{"ctrlLetGoDownHeld", Qt::Key_Control, Qt::Key_Down, false, 1500, {"turn 2", "walk 4", "stop"}, true},
        TTurnRow{"ctrlLetGoLeftHeld", Qt::Key_Control, Qt::Key_Left, false, 1500, {"turn 3", "walk 6", "stop"}, true},
        TTurnRow{"ctrlLetGoRightHeld", Qt::Key_Control, Qt::Key_Right, false, 1500, {"turn 1", "walk 2", "stop"}, true},
        // Shift or Alt made to turn by the options: as Ctrl, every arrow alike.
        TTurnRow{"turningShiftLetGoUpHeld", Qt::Key_Shift, Qt::Key_Up, false, 1500, {"turn 0", "walk 0", "stop"}, true, 2,
                 0, true},
        TTurnRow{"turningShiftLetGoRightHeld", Qt::Key_Shift, Qt::Key_Right, false, 1500,
                 {"turn 1", "walk 2", "stop"}, true, 2, 0, true},
        TTurnRow{"turningAltLetGoDownHeld", Qt::Key_Alt, Qt::Key_Down, false, 1500, {"turn 2", "walk 4", "stop"}, true, 2,
                 0, true},
        TTurnRow{"turningAltLetGoLeftHeld", Qt::Key_Alt, Qt::Key_Left, false, 1500, {"turn 3", "walk 6", "stop"}, true, 2,
                 0, true},
        TTurnRow{"turningAltLetGoTogetherAltFirst", Qt::Key_Alt, Qt::Key_Left, false, 3, {"turn 3", "stop"}, false, 2, 0,
                 true},
        TTurnRow{"letGoTogetherCtrlFirst", Qt::Key_Control, Qt::Key_Up, false, 3, {"turn 0", "stop"}, false},
        TTurnRow{"letGoTogetherUpFirst", Qt::Key_Control, Qt::Key_Up, true, 3, {"turn 0", "stop"}, false},
        TTurnRow{"letGoTogetherInOneInstant", Qt::Key_Control, Qt::Key_Up, false, 0, {"turn 0", "stop"}, false},
        TTurnRow{"shiftBlocks", Qt::Key_Shift, Qt::Key_Up, true, 10, {}, false},
        TTurnRow{"shiftLetGoFirstUpHeld", Qt::Key_Shift, Qt::Key_Up, false, 1500, {"walk 0", "stop"}, true, 3},
        TTurnRow{"shiftLetGoTogetherShiftFirst", Qt::Key_Shift, Qt::Key_Up, false, 3, {}, false},
        TTurnRow{"shiftLetGoTogetherUpFirst", Qt::Key_Shift, Qt::Key_Up, true, 3, {}, false},
        TTurnRow{"shiftLetGoTogetherInOneInstant", Qt::Key_Shift, Qt::Key_Up, false, 0, {}, false},
        TTurnRow{"altBlocks", Qt::Key_Alt, Qt::Key_Down, true, 10, {}, false},
        TTurnRow{"altLetGoFirstDownHeld", Qt::Key_Alt, Qt::Key_Down, false, 1500, {"walk 4", "stop"}, true, 3},
        TTurnRow{"altLetGoTogetherAltFirst", Qt::Key_Alt, Qt::Key_Down, false, 3, {}, false},
        TTurnRow{"altLetGoTogetherDownFirst", Qt::Key_Alt, Qt::Key_Down, true, 3, {}, false},
        // The arrow's repeat right after the modifier is let go, read apart: the arrow is held.
        TTurnRow{"ctrlLetGoUpHeldItsRepeatReadApart", Qt::Key_Control, Qt::Key_Up, false, 1500,
                 {"turn 0", "walk 0", "stop"}, true, 2, 24},
        TTurnRow{"shiftLetGoFirstUpHeldItsRepeatReadApart", Qt::Key_Shift, Qt::Key_Up, false, 1500,
                 {"walk 0", "stop"}, true, 3, 24},
        TTurnRow{"altLetGoFirstDownHeldItsRepeatReadApart", Qt::Key_Alt, Qt::Key_Down, false, 1500,
                 {"walk 4", "stop"}, true, 3, 24},
        // The arrow let go a moment after the modifier, while it waits for it: nothing more.
        TTurnRow{"ctrlLetGoTogetherUpWithinTheWait", Qt::Key_Control, Qt::Key_Up, false, 40, {"turn 0", "stop"},
                 false},
        TTurnRow{"shiftLetGoTogetherUpWithinTheWait", Qt::Key_Shift, Qt::Key_Up, false, 40, {}, false}),
    [](const ::testing::TestParamInfo<TTurnRow> &Info) { return std::string(Info.param.m_Description); });

/// Strokes one after the other.
std::vector<TKeyStroke> thenAll(std::initializer_list<std::vector<TKeyStroke>> Parts)
{
    std::vector<TKeyStroke> strokes;
    for (const std::vector<TKeyStroke> &part : Parts) {
        strokes.insert(strokes.end(), part.begin(), part.end());
    }
    return strokes;
}

/// An arrow held, pressed or let go while the keyboard goes to another window and back; the
/// keyboard repeats a key held every 33 ms.
struct TFocusRow
{
    const char *m_Description;
    std::vector<TKeyStroke> m_Strokes;
    std::vector<std::string> m_Published;
    /// Once the window has the keyboard back, the walk goes on at the world's pace until the key-up.
    bool m_WalksOnOnceBack;
};

void PrintTo(const TFocusRow &Row, std::ostream *pStream)
{
    *pStream << Row.m_Description;
}

class TKeyboardFocusTest : public TMovementKeysToTheWalkTest, public ::testing::WithParamInterface<TFocusRow>
{
};

// No step of a key goes out while another window has the keyboard: its releases go there. A key
// held while the window gets the keyboard back comes as the keyboard's repeats only, and counts as
// pressed at the first of them.
TEST_P(TKeyboardFocusTest, theKeysShouldWalkOnlyWhileTheWindowHasTheKeyboard)
{
    const TFocusRow &row = GetParam();
    runUntil(1000);
    std::vector<std::pair<bool, qint64>> changes;
    qint64 at = now();
    for (const TKeyStroke &stroke : row.m_Strokes) {
        at += stroke.m_After;
        if (stroke.m_Type == QEvent::FocusOut || stroke.m_Type == QEvent::FocusIn) {
            changes.emplace_back(stroke.m_Type == QEvent::FocusIn, at);
        }
    }
    play(row.m_Strokes);
    const qint64 lastStrokeAt = now();
    runUntil(now() + 1500);
    standingField();
    EXPECT_EQ(m_Published, row.m_Published);
    const std::vector<qint64> steps = stepsSentSince(0);
    const auto stepsWithin = [&steps](qint64 From, qint64 Until) {
        return std::count_if(steps.begin(), steps.end(), [&](qint64 Step) { return Step > From && Step < Until; });
    };
    for (std::size_t change = 0; change < changes.size(); ++change) {
        if (changes[change].first) {
            continue;
        }
        const qint64 backAt = change + 1 < changes.size() ? changes[change + 1].second : now();
        EXPECT_EQ(stepsWithin(changes[change].second, backAt), 0)
            << "steps sent while another window had the keyboard, from " << changes[change].second << " to " << backAt
            << " ms; steps sent at " << ::testing::PrintToString(steps);
    }
    if (!row.m_WalksOnOnceBack) {
        return;
    }
    const qint64 backAt = changes.back().second;
    const auto first = std::find_if(steps.begin(), steps.end(), [backAt](qint64 Step) { return Step > backAt; });
    ASSERT_NE(first, steps.end()) << "no step once the window had the keyboard back at " << backAt << " ms";
    // The keyboard's first repeat, and a frame.
    EXPECT_LE(*first - backAt, 33 + 20) << "the first step once back";
    EXPECT_GE(stepsWithin(backAt, lastStrokeAt), (lastStrokeAt - backAt) / Pace - 2)
        << "steps sent once back, at " << ::testing::PrintToString(steps);
    EXPECT_LE(stepsWithin(backAt, lastStrokeAt), (lastStrokeAt - backAt) / Pace + 2)
        << "steps sent once back, at " << ::testing::PrintToString(steps);
    // From the second step once back: the first repeat after the keyboard's delay.
    const std::size_t movesBeforeBack = static_cast<std::size_t>(
        std::count_if(m_ServerMoves.begin(), m_ServerMoves.end(), [backAt](qint64 Move) { return Move <= backAt; }));
    expectEveryGapWithin(paceSince(movesBeforeBack), 115, 0, 3);
    EXPECT_EQ(stepsWithin(lastStrokeAt, now() + 1), 0) << "steps sent after the key-up at " << lastStrokeAt << " ms";
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TKeyboardFocusTest,
    ::testing::Values(
        TFocusRow{"heldWhileTheKeyboardGoesAndComesBack",
                  thenAll({{{Down, Qt::Key_Right}},
                           repeatsOf(Qt::Key_Right, 33, 1000),
                           {focus(QEvent::FocusOut, 10), focus(QEvent::FocusIn, 800)},
                           repeatsOf(Qt::Key_Right, 33, 1200),
                           {{Up, Qt::Key_Right, {}, 10}}}),
                  {"walk 2", "stop", "walk 2", "stop"},
                  true},
        TFocusRow{"pressedInAnotherWindow",
                  thenAll({{focus(QEvent::FocusOut, 0), {Down, Qt::Key_Right, {}, 200, false, 0, false, true},
                            focus(QEvent::FocusIn, 600)},
                           repeatsOf(Qt::Key_Right, 33, 1200),
                           {{Up, Qt::Key_Right, {}, 10}}}),
                  {"walk 2", "stop"},
                  true},
        TFocusRow{"heldWhileTheKeyboardGoes",
                  thenAll({{{Down, Qt::Key_Right}},
                           repeatsOf(Qt::Key_Right, 33, 1000),
                           {focus(QEvent::FocusOut, 10), {Up, Qt::Key_Right, {}, 1500, false, 0, false, true}}}),
                  {"walk 2", "stop"},
                  false},
        TFocusRow{"letGoInAnotherWindow",
                  thenAll({{{Down, Qt::Key_Right}},
                           repeatsOf(Qt::Key_Right, 33, 1000),
                           {focus(QEvent::FocusOut, 10), {Up, Qt::Key_Right, {}, 300, false, 0, false, true},
                            focus(QEvent::FocusIn, 500)}}),
                  {"walk 2", "stop"},
                  false}),
    [](const ::testing::TestParamInfo<TFocusRow> &Info) { return std::string(Info.param.m_Description); });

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

// So toward someone standing, whose field the world refuses the key's steps onto: a refusal the
// client hears after the key went up walks nothing more.
TEST_P(TArrowLetGoReadLateTest, noStepShouldGoOutAfterTheKeyWentUpTowardSomeoneStanding)
{
    standOnTheWay({104, 100, 7}, 0, std::nullopt, true);
    runUntil(1000);
    TKeyStroke release{Up, Qt::Key_Right, {}, 1000 + moment()};
    release.m_ReadLate = readLate();
    play({{Down, Qt::Key_Right}, release});
    EXPECT_EQ(standingField(), TWorldMapCoordinate(103, 100, 7));
    EXPECT_EQ(stepsSentSince(m_SentAtTheKeyboardsLetGo), std::vector<qint64>{}) << "steps sent after the key went up";
    EXPECT_EQ(m_Published, (std::vector<std::string>{"walk 2", "stop"}));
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

/// A line and a pace of the player's to let an arrow go over.
struct TLetGoLine
{
    TWorldsClock m_Clock;
    /// The player's speed: 150, 300 and 600 ms a step.
    quint16 m_Speed;
};

void PrintTo(const TLetGoLine &Line, std::ostream *pStream)
{
    *pStream << Line.m_Clock.m_Name << " speed " << Line.m_Speed;
}

/// An arrow held for a while, repeated by the keyboard or not, and let go at any moment of any
/// step, its release read by a client busy for up to a long stall, over lines of 0 to 250 ms each
/// way with jitter: a seed a walk.
class TArrowLetGoOverALineTest : public TMovementKeysToTheWalkTest,
                                 public ::testing::WithParamInterface<std::tuple<TLetGoLine, int>>
{
protected:
    TArrowLetGoOverALineTest()
        : TMovementKeysToTheWalkTest(std::get<0>(GetParam()).m_Clock, std::get<0>(GetParam()).m_Speed)
    {
    }
};

// Whatever falls due between the key-up and its reading, and wherever the walk stands in its
// steps drawn ahead and on their way, the keyboard's word that the key is up sends no step more.
TEST_P(TArrowLetGoOverALineTest, noStepShouldGoOutAfterTheKeyWentUp)
{
    std::mt19937 random(static_cast<std::mt19937::result_type>(std::get<1>(GetParam())));
    runUntil(1000 + std::uniform_int_distribution<qint64>(0, 200)(random));
    // The keyboard's own repeat: 250 ms then 30 a second, 600 ms then 10 a second, or none.
    const std::pair<qint64, qint64> repeats[] = {{250, 33}, {600, 100}, {0, 0}};
    const auto [delay, every] = repeats[std::uniform_int_distribution<int>(0, 2)(random)];
    const qint64 held = std::uniform_int_distribution<qint64>(400, 2400)(random);
    std::vector<TKeyStroke> strokes{{Down, Qt::Key_Up}};
    qint64 heldSoFar = 0;
    for (qint64 at = delay; every > 0 && at < held; at += every) {
        strokes.push_back({Up, Qt::Key_Up, {}, at - heldSoFar, false, 0, true});
        strokes.push_back({Down, Qt::Key_Up, {}, 0, true, 0, true});
        heldSoFar = at;
    }
    TKeyStroke release{Up, Qt::Key_Up, {}, held - heldSoFar};
    release.m_ReadLate = std::uniform_int_distribution<qint64>(0, 200)(random);
    strokes.push_back(release);
    play(strokes);
    standingField();
    EXPECT_EQ(stepsSentSince(m_SentAtTheKeyboardsLetGo), std::vector<qint64>{})
        << "steps sent after the key went up, held " << held << " ms, repeating every " << every << " ms, read "
        << release.m_ReadLate << " ms late";
    EXPECT_EQ(m_Published, (std::vector<std::string>{"walk 0", "stop"}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, TArrowLetGoOverALineTest,
                         ::testing::Combine(::testing::Values(TLetGoLine{{"at0", 0, 5, false}, 600},
                                                              TLetGoLine{{"at0", 0, 5, false}, 150},
                                                              TLetGoLine{{"at100", 100, 5, true, 20}, 300},
                                                              TLetGoLine{{"at250", 250, 5, true, 40}, 600},
                                                              TLetGoLine{{"at250", 250, 5, true, 40}, 300},
                                                              TLetGoLine{{"at250", 250, 5, true, 40}, 150}),
                                            ::testing::Range(0, 12)));

/// What the walk is doing while an arrow is held 2 s, over a line of 250 ms each way.
enum class EAskWhile
{
    AlongAFreeWay,
    TowardSomeoneStanding,
    TheKeyboardSaysUp,
    AStopIsAwaited,
};

struct TAskRow
{
    const char *m_Description;
    EAskWhile m_While;
};

void PrintTo(const TAskRow &Row, std::ostream *pStream)
{
    *pStream << Row.m_Description;
}

class TKeyboardAskedTest : public TMovementKeysToTheWalkTest, public ::testing::WithParamInterface<TAskRow>
{
protected:
    TKeyboardAskedTest() : TMovementKeysToTheWalkTest(TWorldsClock{"at250", 250, 5, true, 40}, 600) {}
};

// Each ask is a round trip to the window system, made while the walk runs every frame: it is asked
// at most once a repeat, and once more for each step of the key as it is planned, whatever the
// walk waits for meanwhile.
TEST_P(TKeyboardAskedTest, theKeyboardShouldBeAskedAtMostOnceARepeatAndAStep)
{
    constexpr qint64 HeldMs = 2000;
    runUntil(1000);
    if (GetParam().m_While == EAskWhile::TowardSomeoneStanding) {
        standOnTheWay({100, 98, 7}, 0, std::nullopt, true);
    }
    if (GetParam().m_While == EAskWhile::AStopIsAwaited) {
        click(110, 100);
        runUntil(1600);
    }
    const int asksBefore = m_Keys.m_pKeyboard->m_Asks;
    const std::size_t sentBefore = m_Sent.size();
    play({{Down, Qt::Key_Up}});
    if (GetParam().m_While == EAskWhile::TheKeyboardSaysUp) {
        // The window system wrong for the whole hold: no release comes.
        runUntil(now() + 300);
        m_Keys.m_pKeyboard->letGo(scanCodeOf(Qt::Key_Up));
    }
    runUntil(now() + HeldMs - (GetParam().m_While == EAskWhile::TheKeyboardSaysUp ? 300 : 0));
    const int asks = m_Keys.m_pKeyboard->m_Asks - asksBefore;
    const auto steps = static_cast<int>(stepsSentSince(sentBefore).size());
    EXPECT_LE(asks, HeldMs / 50 + steps + 2) << steps << " steps sent";
}

INSTANTIATE_TEST_SUITE_P(Walks, TKeyboardAskedTest,
                         ::testing::Values(TAskRow{"alongAFreeWay", EAskWhile::AlongAFreeWay},
                                           TAskRow{"towardSomeoneStanding", EAskWhile::TowardSomeoneStanding},
                                           TAskRow{"theKeyboardSaysUp", EAskWhile::TheKeyboardSaysUp},
                                           TAskRow{"aStopIsAwaited", EAskWhile::AStopIsAwaited}),
                         [](const ::testing::TestParamInfo<TAskRow> &Info) {
                             return std::string(Info.param.m_Description);
                         });

} // namespace
} // namespace velmo::input
