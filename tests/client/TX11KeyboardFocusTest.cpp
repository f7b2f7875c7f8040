#include <optional>
#include <string>
#include <vector>
#include <QGuiApplication>
#include <QProcess>
#include <QWindow>
#include <gtest/gtest.h>
#include <xcb/xcb.h>
#include "client/TX11KeyboardFocus.h"
#include "client/TX11KeyboardState.h"
#include "support/TEventLoop.h"
#include "X11KeyboardTestSupport.h"

namespace velmo::client {
namespace {

using namespace test;

using testsupport::waitUntil;

/// The focus filter as the client installs it, for as long as it lives.
class TInstalledFocus
{
public:
    TInstalledFocus()
    {
        QObject::connect(&m_Focus, &TX11KeyboardFocus::keyboardFocusChanged, &m_Focus,
                         [this](bool HasFocus) { m_Told.push_back(HasFocus); });
        QCoreApplication::instance()->installNativeEventFilter(&m_Focus);
    }
    ~TInstalledFocus() { QCoreApplication::instance()->removeNativeEventFilter(&m_Focus); }
    TInstalledFocus(const TInstalledFocus &) = delete;
    TInstalledFocus &operator=(const TInstalledFocus &) = delete;

    TX11KeyboardFocus m_Focus;
    /// What it told, in order.
    std::vector<bool> m_Told;
};

std::string toldAsText(const std::vector<bool> &Told)
{
    std::string text;
    for (const bool hasFocus : Told) {
        text += hasFocus ? " got" : " lost";
    }
    return text.empty() ? " nothing" : text;
}

/// The focus filter installed as the client installs it, a window of the program shown, and
/// another program on the display.
class TX11KeyboardFocusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            GTEST_SKIP() << "no X display";
        }
        ASSERT_TRUE(m_Other.isConnected());
        m_Window.setGeometry(0, 0, 200, 150);
        m_Window.show();
        ASSERT_TRUE(waitUntil([this] { return m_Window.isExposed(); }));
        // The X server's word of the windows before this one has come by now: a window of a case
        // before that had the keyboard as it went told that it lost it.
        m_Installed.m_Told.clear();
        m_Ours = static_cast<xcb_window_t>(m_Window.winId());
    }
    const std::vector<bool> &told() const { return m_Installed.m_Told; }
    /// Waits until the program was told so many times, and says what it was told.
    ::testing::AssertionResult toldTimes(std::size_t Times) const
    {
        if (waitUntil([&] { return told().size() >= Times; })) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "told" << toldAsText(told());
    }

    TOtherProgram m_Other;
    TInstalledFocus m_Installed;
    QWindow m_Window;
    xcb_window_t m_Ours = XCB_NONE;
};

// The keyboard goes from window to window as the X server says: to the program's window, to
// another program's, to none, to whatever window the pointer is in while the pointer is over the
// program's window, and back. The program is told each time its window gets the keyboard or loses
// it, nothing where the X server speaks of the pointer, and can tell whether the window the X
// server names is its own; before any of its windows had the keyboard, or while the keyboard
// follows the pointer, it cannot.
TEST_F(TX11KeyboardFocusTest, tellsWhenTheProgramsWindowGetsAndLosesTheKeyboard)
{
    const TX11KeyboardFocus &focus = m_Installed.m_Focus;
    const xcb_window_t ours = m_Ours;
    TOtherProgram &other = m_Other;
    other.movePointerTo(500, 400);

    // Where the keyboard goes, and what the program is told and answers then. Each move ends in
    // one the program is told of: the X server's word of the moves before it has come by then.
    const struct
    {
        const char *m_Move;
        std::vector<xcb_window_t> m_Focus;
        std::vector<bool> m_Told;
        std::optional<bool> m_OursAnswer;
        std::optional<bool> m_OthersAnswer;
    } moves[] = {
        {"to the program's window, after another program's", {other.window(), ours}, {true}, true, false},
        {"to another program's window", {other.window()}, {true, false}, true, false},
        {"to none, and back to the program's", {XCB_NONE, ours}, {true, false, true}, true, false},
        {"to another program's, to none, to the program's", {other.window(), XCB_NONE, ours},
         {true, false, true, false, true}, true, false},
    };
    EXPECT_EQ(focus.isTheProgramsWindow(ours), std::nullopt) << "before any of its windows had the keyboard";
    EXPECT_EQ(focus.isTheProgramsWindow(XCB_NONE), std::optional<bool>(false))
        << "no window has the keyboard, before any of the program's had it";
    for (const auto &move : moves) {
        for (const xcb_window_t to : move.m_Focus) {
            other.focus(to);
        }
        ASSERT_TRUE(toldTimes(move.m_Told.size())) << move.m_Move;
        EXPECT_EQ(told(), move.m_Told) << move.m_Move << ": told" << toldAsText(told());
        EXPECT_EQ(focus.isTheProgramsWindow(ours), move.m_OursAnswer) << move.m_Move;
        EXPECT_EQ(focus.isTheProgramsWindow(other.window()), move.m_OthersAnswer) << move.m_Move;
        EXPECT_EQ(focus.isTheProgramsWindow(XCB_NONE), std::optional<bool>(false)) << move.m_Move;
    }

    // The keyboard follows the pointer, which is over the program's window, then goes to another
    // program's and back: the X server tells the window that the pointer brought the keyboard and
    // took it away, but the keys go wherever the pointer goes next. The program is told only that
    // its window lost the keyboard and got it back.
    other.movePointerTo(100, 75);
    other.focus(PointerRoot);
    EXPECT_EQ(focus.isTheProgramsWindow(PointerRoot), std::nullopt);
    other.focus(other.window());
    other.focus(ours);
    ASSERT_TRUE(toldTimes(7));
    EXPECT_EQ(told(), (std::vector<bool>{true, false, true, false, true, false, true})) << "told" << toldAsText(told());
    EXPECT_EQ(focus.isTheProgramsWindow(ours), std::optional<bool>(true));
}

/// An arrow key held down on the X server while it lives.
class THeldKey
{
public:
    explicit THeldKey(const char *Key) : m_Key(QString::fromLatin1(Key))
    {
        m_Down = QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keydown"), m_Key}) == 0;
    }
    ~THeldKey() { QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("keyup"), m_Key}); }
    THeldKey(const THeldKey &) = delete;
    THeldKey &operator=(const THeldKey &) = delete;
    bool isDown() const { return m_Down; }

private:
    QString m_Key;
    bool m_Down = false;
};

// The keyboard as the walk asks it, wired to the focus as the client wires them: an arrow held
// down reads as down while the program's window has the keyboard, as up while another program's
// has it (whose windows get the release, should it come), and as down again once the keyboard is
// back.
TEST_F(TX11KeyboardFocusTest, aKeyHeldShouldReadAsUpWhileAnotherProgramHasTheKeyboard)
{
    TX11KeyboardState keyboard;
    keyboard.setFocusTest(
        [this](quint32 FocusWindow) { return m_Installed.m_Focus.isTheProgramsWindow(FocusWindow); });
    m_Other.focus(m_Ours);
    ASSERT_TRUE(toldTimes(1));
    ASSERT_EQ(told(), std::vector<bool>{true});
    endThePass();
    const std::vector<quint32> before = keysDown(keyboard);
    const THeldKey right("Right");
    ASSERT_TRUE(right.isDown());
    endThePass();
    const std::vector<quint32> pressed = keysDownSince(keyboard, before);
    ASSERT_EQ(pressed.size(), 1u) << "keys down after the press";

    m_Other.focus(m_Other.window());
    ASSERT_TRUE(toldTimes(2));
    endThePass();
    EXPECT_EQ(keyboard.isKeyDown(pressed.front()), std::optional<bool>(false)) << "with another program's window";
    m_Other.focus(m_Ours);
    ASSERT_TRUE(toldTimes(3));
    endThePass();
    EXPECT_EQ(keyboard.isKeyDown(pressed.front()), std::optional<bool>(true)) << "with the keyboard back";
}

} // namespace
} // namespace velmo::client
