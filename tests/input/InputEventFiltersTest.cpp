/*
 * Checks two event filters by installing each on a receiver, sending it events and reading what
 * arrived. The keyboard filter swallows key presses and signals Escape, while key releases and a
 * mouse press go through. The mouse filter passes events that involve just the left and right
 * buttons at once. It holds back those with another button pressed, released or held, and the
 * receiver gets them later from the event loop with that button masked out.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include "FakeInputHandlers.h"
#include "input/TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter.h"
#include "input/TDiscardUnhandledMouseButtonsEventFilter.h"

using namespace velmo::input;

namespace {

TEST(TDiscardAllKeyboardInputAndSignalEscapePressedEventFilterTest, shouldSwallowKeyPressesAndReportOnlyEscape)
{
    struct TCase
    {
        QEvent::Type m_Type;
        int m_Key;
        bool m_Consumed;
        int m_EscapeSignals;
    };
    // A full stroke of Escape gives one signal, at the press; the release reaches the receiver
    // like that of any other key here.
    const TCase cases[] = {
        {QEvent::KeyPress, Qt::Key_Escape, true, 1}, {QEvent::KeyPress, Qt::Key_A, true, 0},
        {QEvent::KeyPress, Qt::Key_Return, true, 0}, {QEvent::KeyRelease, Qt::Key_Escape, false, 0},
        {QEvent::KeyRelease, Qt::Key_A, false, 0},
    };
    for (const TCase &c : cases) {
        // A new filter and receiver for each case keep the counts from adding up across the table.
        TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter filter;
        int escapes = 0;
        QObject::connect(&filter, &TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter::escapePressed, &filter,
                         [&escapes] { ++escapes; });
        TEventReceiver receiver;
        receiver.installEventFilter(&filter);
        QKeyEvent event(c.m_Type, c.m_Key, Qt::NoModifier);
        QCoreApplication::sendEvent(&receiver, &event);
        EXPECT_EQ(receiver.count(c.m_Type), c.m_Consumed ? 0 : 1) << c.m_Type << " " << c.m_Key;
        EXPECT_EQ(escapes, c.m_EscapeSignals) << c.m_Type << " " << c.m_Key;
    }
}

TEST(TDiscardAllKeyboardInputAndSignalEscapePressedEventFilterTest, shouldLetOtherEventsPass)
{
    TDiscardAllKeyboardInputAndSignalEscapePressedEventFilter filter;
    TEventReceiver receiver;
    receiver.installEventFilter(&filter);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&receiver, &press);
    EXPECT_EQ(receiver.count(QEvent::MouseButtonPress), 1);
}

struct TMouseCase
{
    // Becomes the suffix of the test's name, so it must be unique and made of characters
    // GoogleTest accepts there, without spaces.
    const char *m_Name;
    QEvent::Type m_Type;
    // The button that caused the event, NoButton for a move. The next field holds the buttons down
    // once the event has happened, so a press includes its own button and a release does not.
    Qt::MouseButton m_Button;
    Qt::MouseButtons m_Buttons;
    // True if the filter holds the event back and it arrives from the event loop.
    bool m_Reposted;
    Qt::MouseButton m_ExpectedButton;
    Qt::MouseButtons m_ExpectedButtons;
};

class TDiscardUnhandledMouseButtonsEventFilterTest : public ::testing::TestWithParam<TMouseCase>
{
};

TEST_P(TDiscardUnhandledMouseButtonsEventFilterTest, shouldPassHandledButtonsAndLaterRepostOthersMasked)
{
    const TMouseCase &c = GetParam();
    TDiscardUnhandledMouseButtonsEventFilter filter;
    TEventReceiver receiver;
    receiver.installEventFilter(&filter);

    // The local, window and screen positions all differ, so a copy that mixed them up would fail
    // below; the 12.5 would show a position rounded to whole pixels.
    QMouseEvent event(c.m_Type, QPointF(12.5, 7), QPointF(20, 30), QPointF(320, 240), c.m_Button, c.m_Buttons,
                      Qt::ShiftModifier);
    QCoreApplication::sendEvent(&receiver, &event);
    // Checked before the event loop runs: a held back event must not have arrived yet, while a
    // passed one is already there.
    ASSERT_EQ(receiver.m_Mouse.size(), c.m_Reposted ? 0u : 1u);
    QCoreApplication::processEvents();

    // Exactly one in both cases: a passed event is not posted a second time, and a held back one
    // gets past the filter, which is still installed. Stopping here also keeps front() off an
    // empty list.
    ASSERT_EQ(receiver.m_Mouse.size(), 1u);
    const TEventReceiver::TMouseRecord &seen = receiver.m_Mouse.front();
    EXPECT_EQ(seen.m_Type, c.m_Type);
    EXPECT_EQ(seen.m_Button, c.m_ExpectedButton);
    EXPECT_EQ(seen.m_Buttons, c.m_ExpectedButtons);
    EXPECT_EQ(seen.m_LocalPos, QPointF(12.5, 7));
    EXPECT_EQ(seen.m_ScreenPos, QPointF(320, 240));
    EXPECT_EQ(seen.m_Modifiers, Qt::ShiftModifier);
}

// A harmless button is not enough to pass: a left press with the middle button held is delayed and
// arrives as Left with just Left held. The type survives the masking, so a release of Back with
// Right held arrives as a release of NoButton with Right still held.
INSTANTIATE_TEST_SUITE_P(
    Buttons, TDiscardUnhandledMouseButtonsEventFilterTest,
    ::testing::Values(TMouseCase{"middlePress", QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton, true,
                                 Qt::NoButton, Qt::NoButton},
                      TMouseCase{"leftPressWithMiddleHeld", QEvent::MouseButtonPress, Qt::LeftButton,
                                 Qt::LeftButton | Qt::MiddleButton, true, Qt::LeftButton, Qt::LeftButton},
                      TMouseCase{"backRelease", QEvent::MouseButtonRelease, Qt::BackButton, Qt::RightButton, true,
                                 Qt::NoButton, Qt::RightButton},
                      TMouseCase{"forwardDoubleClick", QEvent::MouseButtonDblClick, Qt::ForwardButton,
                                 Qt::ForwardButton, true, Qt::NoButton, Qt::NoButton},
                      TMouseCase{"moveWithMiddleHeld", QEvent::MouseMove, Qt::NoButton, Qt::MiddleButton, true,
                                 Qt::NoButton, Qt::NoButton},
                      TMouseCase{"rightPress", QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, false,
                                 Qt::RightButton, Qt::RightButton},
                      TMouseCase{"leftRelease", QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, false,
                                 Qt::LeftButton, Qt::NoButton},
                      TMouseCase{"plainMove", QEvent::MouseMove, Qt::NoButton, Qt::NoButton, false, Qt::NoButton,
                                 Qt::NoButton}),
    [](const ::testing::TestParamInfo<TMouseCase> &info) { return std::string(info.param.m_Name); });

} // namespace
