#include "TEndToEndTest.h"

namespace velmo::endtoend {
namespace {

TEST_F(TEndToEndTest, LoginTalkWalkAndLogoutInTheRealClientProgram)
{
    using Point = shared::TCoordinate;
    m_World.setAmbientActivity(false);
    ASSERT_TRUE(m_Client.start(m_World.configIni()));
    ASSERT_TRUE(m_Client.waitForWindow(StartUpMs)) << "the client shows no window";
    QImage loginForm;
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::loginFormBand, &loginForm)) << "no login form";
    m_Client.saveScreenshot(QStringLiteral("login-form"));
    // The start screen's backdrop, which the game screen covers.
    const QRgb startScreenCorner = loginForm.pixel(2, 2);

    // Account name, Tab, password and Return into the login form.
    ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::AccountName)));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Tab")));
    ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::Password)));
    QElapsedTimer sinceLogin;
    sinceLogin.start();
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return m_World.loginService().requests().size() == 1; }, StartUpMs))
        << "the login service heard nothing";
    const QByteArray loginRequest = m_World.loginService().requests().first().m_Body;
    EXPECT_TRUE(loginRequest.contains("\"accountname\":\"demo\"") && loginRequest.contains("\"password\":\"demo\""))
        << loginRequest.toStdString();

    // In the character list the first letter goes to the character without the tutorial flag.
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::characterListBand)) << "no character list";
    m_Client.saveScreenshot(QStringLiteral("character-list"));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("w")));
    QElapsedTimer sinceCharacter;
    sinceCharacter.start();
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return m_World.gameServer().hasLogin(); }, StepMs)) << "no login at the game server";
    EXPECT_EQ(m_World.gameServer().login().m_CharacterName, TLocalWorld::Character);
    EXPECT_TRUE(m_World.gameServer().violations().isEmpty())
        << m_World.gameServer().violations().join('\n').toStdString();
    ASSERT_TRUE(waitUntil([&] { return m_Client.windowTitle() == QStringLiteral("Velmo - Wanderer"); }, StepMs))
        << m_Client.windowTitle().toStdString();
    TScreenAnalysis firstMap(QImage{});
    ASSERT_TRUE(waitForFrame(&TEndToEndTest::showsMap, &firstMap, StartUpMs)) << "no map drawn";
    std::cout << "[ benchmark ] Return on the login form to the first map frame: " << sinceLogin.elapsed()
              << " ms; Return on the character list to it: " << sinceCharacter.elapsed() << " ms" << std::endl;
    ASSERT_TRUE(waitForSettledFrame(nullptr, StepMs, &TEndToEndTest::consoleArea)) << "the console is not drawn";
    m_Client.saveScreenshot(QStringLiteral("game-screen"));

    // The map pane draws the world around the player as the server described it.
    const TScreenAnalysis screen(m_Client.grab());
    const TMapOnScreen map = mapOf(screen);
    ASSERT_TRUE(map.isValid());
    EXPECT_GT(screen.distinctColours(map.area()), 100) << "the map is one colour";
    const int fieldPixels = map.field(0, 0).width() * map.field(0, 0).height();
    EXPECT_GT(pixelsOfHue(screen, map.field(0, 0), PlayerCoatHue), fieldPixels / 20) << "no player in the middle";
    EXPECT_GT(pixelsOfHue(screen, map.field(0, 0), SkinHue), fieldPixels / 100) << "the player does not face south";
    EXPECT_EQ(pixelsOfHue(screen, map.field(2, 0), PlayerCoatHue), 0);
    // The torch three fields east lights its surroundings; the same place west lies in the dim
    // ambient light.
    const double nearTorch = screen.meanBrightness(map.field(3, 1));
    const double awayFromTorch = screen.meanBrightness(map.field(-3, 1));
    EXPECT_GT(nearTorch, awayFromTorch * 1.15) << nearTorch << " at the torch, " << awayFromTorch << " away from it";
    EXPECT_GT(awayFromTorch, 20) << "the ambient light is missing";
    // Gorm, three fields west and two north, has his name above him in a healthy green.
    EXPECT_GT(screen.count(above(map, -3, -2, 1), &TScreenAnalysis::isHealthyGreen), 20) << "no name above Gorm";

    // A line typed into the chat input reaches the server as Talk; its echo comes into the
    // console and into a bubble above the player.
    const int yellowBefore = yellowInConsole(screen);
    ASSERT_EQ(screen.count(above(map, 0, 0, 2), &TScreenAnalysis::isSayYellow), 0);
    ASSERT_TRUE(m_Client.typeText(QStringLiteral("hello world")));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return serverHeard(Talk, "hello world"); }, StepMs)) << "no Talk message";
    int yellowAfterOwnLine = 0;
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &frame) {
        yellowAfterOwnLine = yellowInConsole(frame);
        return yellowAfterOwnLine > yellowBefore + 100;
    })) << "the line is not in the console";
    EXPECT_TRUE(waitForFrame([&](const TScreenAnalysis &frame) {
        return frame.count(above(mapOf(frame), 0, 0, 2), &TScreenAnalysis::isSayYellow) > 100;
    })) << "no bubble above the player";
    // Mirela, two fields east and four north, says a line: console and bubble above her.
    ASSERT_EQ(screen.count(above(map, 2, -4, 2), &TScreenAnalysis::isSayYellow), 0);
    m_World.say(TLocalWorld::NeighbourId, QStringLiteral("Good morning, Wanderer."));
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &frame) {
        return yellowInConsole(frame) > yellowAfterOwnLine + 100;
    })) << "the neighbour's line is not in the console";
    EXPECT_TRUE(waitForFrame([&](const TScreenAnalysis &frame) {
        return frame.count(above(mapOf(frame), 2, -4, 2), &TScreenAnalysis::isSayYellow) > 100;
    })) << "no bubble above the neighbour";
    m_Client.saveScreenshot(QStringLiteral("chat"));

    // The arrow key steps north; the server carries the step out.
    const int beforeStep = m_World.gameServer().clientMessages().size();
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Up")));
    ASSERT_TRUE(waitUntil([&] { return typesSince(beforeStep).contains(GoNorth); }, StepMs))
        << "no step message after the arrow key";
    ASSERT_TRUE(waitUntil([&] { return m_World.player().m_Position == Point(100, 99, 7); }, StepMs));

    // Once the view has followed the step, a click three fields east and two south walks there
    // on a path of a few steps.
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &frame) {
        const QRect middle = mapOf(frame).field(0, 0);
        return pixelsOfHue(frame, middle, PlayerCoatHue) > middle.width() * middle.height() / 20 &&
               pixelsOfHue(frame, middle, SkinHue) == 0;
    })) << "the player does not face north in the middle after the step";
    const int beforeClick = m_World.gameServer().clientMessages().size();
    ASSERT_TRUE(m_Client.click(mapOf(TScreenAnalysis(m_Client.grab())).field(3, 2).center()));
    ASSERT_TRUE(waitUntil([&] { return typesSince(beforeClick).contains(GoPath); }, StepMs)) << "no path after the click";
    // On the way, in the middle of a step.
    ASSERT_TRUE(waitUntil([&] { return m_World.player().m_Position != Point(100, 99, 7); }, StepMs));
    m_Client.saveScreenshot(QStringLiteral("walking"));
    for (const QByteArray &message : m_World.gameServer().clientMessages().mid(beforeClick)) {
        if (static_cast<quint8>(message.at(0)) == GoPath) {
            const int steps = message.size() > 1 ? static_cast<quint8>(message.at(1)) : 0;
            EXPECT_TRUE(steps >= 3 && steps <= 10) << steps << " steps";
        }
    }
    ASSERT_TRUE(waitUntil([&] { return m_World.player().m_Position == Point(103, 101, 7); }, StepMs));
    m_Client.saveScreenshot(QStringLiteral("after-walk"));

    // Closing the window asks whether to log out; Return logs out, and once the server has
    // closed the connection the start screen shows the character list again.
    const int beforeLogout = m_World.gameServer().clientMessages().size();
    const QImage beforeClose = m_Client.grab();
    ASSERT_TRUE(m_Client.requestClose());
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::middleBand, beforeClose)) << "no exit dialog";
    m_Client.saveScreenshot(QStringLiteral("exit-dialog"));
    QElapsedTimer sinceLogout;
    sinceLogout.start();
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return typesSince(beforeLogout).contains(QuitGame); }, StepMs)) << "no QuitGame";
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &screen) { return screen.image().pixel(2, 2) == startScreenCorner; }))
        << "the start screen does not come back";
    std::cout << "[ benchmark ] Return in the exit dialog to the start screen: " << sinceLogout.elapsed() << " ms"
              << std::endl;
    ASSERT_TRUE(m_Client.isRunning()) << "logging out closed the client";
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::characterListBand)) << "no character list";
    m_Client.saveScreenshot(QStringLiteral("character-list-after-logout"));
    // The character list has the keys: Return logs the same character in again.
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitUntil([&] { return m_World.gameServer().connectionCount() == 2; }, StepMs))
        << "no character list after the logout";
    EXPECT_EQ(m_World.gameServer().login().m_CharacterName, TLocalWorld::Character);
    // Every message of the world was read and handled.
    const QString output = m_Client.readLog();
    EXPECT_FALSE(output.contains(QStringLiteral("Dropped")) || output.contains(QStringLiteral("abandon"), Qt::CaseInsensitive))
        << output.toStdString();
}

// The world drops Wanderer in the middle of play: the box that tells so holds the keyboard over
// the start screen. What the player types there reaches no field of the hidden login form behind
// it (an account, Tab, a password and Return would log in), and Return answers the box: the
// character list opens. The character enters again, and the box of the ended game never shows
// over the new one. The client is held as the world drops it, as a busy machine holds it: the
// box comes late, over a game whose road is as grey as a box.
TEST_F(TEndToEndTest, TheConnectionLostBoxTakesTheKeysAndReturnClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(enterStillWorldAsWanderer());
    const int loginRequests = m_World.loginService().requests().size();

    const QImage game = m_Client.grab();
    ASSERT_NO_FATAL_FAILURE(askWhileHeld([&] { m_World.dropPlayer(); }));
    QImage lost;
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::middleBand, game, &lost)) << "no box about the lost connection";
    m_Client.saveScreenshot(QStringLiteral("connection-lost"));
    // A strip of the box, which lies inside it; the game's ground may have the dialogs' grey too.
    const QImage box = lost.copy(middleBand(lost));
    const auto showsBox = [&box](const TScreenAnalysis &screen) {
        return screen.find(box, screen.image().rect()).isValid();
    };
    ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::AccountName)));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Tab")));
    ASSERT_TRUE(m_Client.typeText(QString::fromLatin1(TLocalWorld::Password)));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &screen) { return !showsBox(screen); }))
        << "Return leaves the box open";
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::loginFormBand)) << "Return leads to no character list";
    m_Client.saveScreenshot(QStringLiteral("connection-lost-answered"));
    EXPECT_EQ(m_World.loginService().requests().size(), loginRequests) << "the typed keys logged in";

    ASSERT_NO_FATAL_FAILURE(enterAgainAsWanderer());
    EXPECT_FALSE(waitForFrame(showsBox, nullptr, 2 * BlinkMs)) << "the box shows over the new game";
    m_Client.saveScreenshot(QStringLiteral("connection-lost-new-game"));
}

// The player closes the window and the exit warning asks whether to leave or log out; the game
// ends under it. The warning belonged to that game: once the box about the lost connection is
// answered and the character has entered again, it never shows, and the Return of the next chat
// line sends the line instead of logging the character out. The client is held as the window's
// close comes: the warning comes late.
TEST_F(TEndToEndTest, TheExitWarningOfAnEndedGameNeverReturnsOverTheNextOne)
{
    ASSERT_NO_FATAL_FAILURE(enterStillWorldAsWanderer());
    const QImage game = m_Client.grab();
    ASSERT_NO_FATAL_FAILURE(askWhileHeld([&] { ASSERT_TRUE(m_Client.requestClose()); }));
    QImage warned;
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::middleBand, game, &warned)) << "no exit warning";
    m_Client.saveScreenshot(QStringLiteral("exit-warning"));
    const QImage warning = warned.copy(middleBand(warned));
    const auto showsWarning = [&warning](const TScreenAnalysis &screen) {
        return screen.find(warning, screen.image().rect()).isValid();
    };

    m_World.dropPlayer();
    ASSERT_TRUE(waitForFrame([&](const TScreenAnalysis &screen) { return !showsWarning(screen); }, nullptr,
                             StartUpMs))
        << "no box about the lost connection over the warning";
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::middleBand)) << "no box about the lost connection";
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    ASSERT_TRUE(waitForDialogOver(&TEndToEndTest::characterListBand)) << "Return leads to no character list";
    EXPECT_FALSE(showsWarning(TScreenAnalysis(m_Client.grab()))) << "the warning shows with the character list";
    ASSERT_NO_FATAL_FAILURE(enterAgainAsWanderer());
    EXPECT_FALSE(waitForFrame(showsWarning, nullptr, 2 * BlinkMs)) << "the warning shows over the new game";
    m_Client.saveScreenshot(QStringLiteral("exit-warning-new-game"));

    const int beforeChat = m_World.gameServer().clientMessages().size();
    ASSERT_TRUE(m_Client.typeText(QStringLiteral("still here")));
    ASSERT_TRUE(m_Client.keyClick(QStringLiteral("Return")));
    EXPECT_TRUE(waitUntil([&] { return serverHeard(Talk, "still here"); }, StepMs)) << "the chat line was not sent";
    EXPECT_FALSE(typesSince(beforeChat).contains(QuitGame)) << "Return logged the character out";
}

} // namespace
} // namespace velmo::endtoend
