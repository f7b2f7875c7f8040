#include <algorithm>
#include <chrono>
#include <optional>
#include <vector>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>
#include "client/TX11KeyboardState.h"
#include "X11KeyboardTestSupport.h"

namespace velmo::client {
namespace {

using namespace test;

bool xdotool(const QStringList &Arguments)
{
    return QProcess::execute(QStringLiteral("xdotool"), Arguments) == 0;
}

// A key the X server has down reads as down, and as up once it is let go, whatever the keyboard's
// layout gives it for a code; a code no key has, and a display that is not there, cannot tell.
TEST(TX11KeyboardStateTest, TellsTheKeysTheServerHoldsDown)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "no X display";
    }
    TX11KeyboardState keyboard;
    const std::vector<quint32> before = keysDown(keyboard);
    const auto answered = std::chrono::steady_clock::now();
    ASSERT_TRUE(xdotool({QStringLiteral("keydown"), QStringLiteral("Right")}));
    const auto pressedAfter = std::chrono::steady_clock::now() - answered;
    // Asked once a pass: the answer of the pass holds until it ends, but no longer than an answer
    // holds. The press took the X server longer than that, or not: a pass the client spent
    // stopped or drawing reads the keyboard anew.
    const std::vector<quint32> sameTurn = keysDown(keyboard);
    endThePass();
    const std::vector<quint32> pressed = keysDownSince(keyboard, before);
    ASSERT_TRUE(xdotool({QStringLiteral("keyup"), QStringLiteral("Right")}));
    ASSERT_EQ(pressed.size(), 1u) << "keys down after the press";
    if (pressedAfter < std::chrono::milliseconds(TX11KeyboardState::AnswerHoldsMs)) {
        EXPECT_EQ(sameTurn, before) << "keys down in the same pass, the answer still young";
    } else {
        EXPECT_NE(std::find(sameTurn.begin(), sameTurn.end(), pressed.front()), sameTurn.end())
            << "the key pressed is not down in a pass that went on past the answer's age";
    }
    endThePass();
    EXPECT_EQ(keyboard.isKeyDown(pressed.front()), std::optional<bool>(false));

    for (const quint32 code : {0u, 7u, 256u}) {
        EXPECT_EQ(keyboard.isKeyDown(code), std::nullopt) << "code " << code;
    }
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":9999");
    TX11KeyboardState nowhere;
    qputenv("DISPLAY", display);
    EXPECT_EQ(nowhere.isKeyDown(pressed.front()), std::nullopt);
}

// A client started with the display option shows its windows on that display, and asks its
// keyboard there too, whatever display the environment names.
TEST(TX11KeyboardStateTest, AsksTheDisplayTheOptionNames)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "no X display";
    }
    const QByteArray display = qgetenv("DISPLAY");
    qputenv("DISPLAY", ":9999");
    QByteArray program("velmoclient"), option("-display"), named(display);
    char *arguments[] = {program.data(), option.data(), named.data()};
    TX11KeyboardState::followDisplayArgument(3, arguments);
    TX11KeyboardState keyboard;
    const QByteArray followed = qgetenv("DISPLAY");
    qputenv("DISPLAY", display);
    EXPECT_EQ(followed, display);
    EXPECT_NE(keyboard.isKeyDown(38), std::nullopt) << "the keyboard of the display named cannot tell";
}

} // namespace
} // namespace velmo::client
