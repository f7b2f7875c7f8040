/*
 * Plays the client from outside, with key presses and looks at its window, against a local world
 * that lives in the test's own process. Each stage waits for the screen or the game server to show
 * that the step before has taken effect, because keys sent too early would miss their dialog.
 * Logging in builds on opening the character list, and walking presumes a player already in the
 * game.
 */
#include "LocalWorldPlayer.h"
#include <QElapsedTimer>
#include <QImage>
#include "TClientProcess.h"
#include "TScreenAnalysis.h"
#include "localworld/TLocalWorld.h"
#include "support/TEventLoop.h"
#include "support/TTestGameServer.h"

namespace velmo::endtoend {
namespace {

/// Waits until a dialog covers the band and the band holds still: the dialog is built and takes
/// keys.
bool waitForDialogOver(const TClientProcess &client, QRect (*band)(const QImage &))
{
    return client
        .settled(
            [band](const QImage &window) -> std::optional<QImage> {
                // No picture could be read yet, so the wait goes on.
                if (window.isNull()) {
                    return std::nullopt;
                }
                const QRect area = band(window);
                // More than half the band must be dialog grey: over 600 of its 200 * 6 = 1200
                // pixels. Text on the dialog may thus cover part of it. Only the band is handed
                // back, so movement elsewhere in the window does not keep it from settling.
                const int grey = TScreenAnalysis(window).count(area, &TScreenAnalysis::isDialogGround);
                return grey > area.width() * area.height() / 2 ? std::optional<QImage>(window.copy(area)) : std::nullopt;
            },
            StartUpMs)
        .has_value();
}

} // namespace

QRect loginFormBand(const QImage &window)
{
    return {window.width() / 2 - 100, window.height() / 3, 200, 6};
}

QRect characterListBand(const QImage &window)
{
    // 60 pixels below the middle: inside the list's rows, 12 below the box that asks to wait.
    return {window.width() / 2 - 100, window.height() / 2 + 60, 200, 6};
}

bool waitForCharacterList(const TClientProcess &client)
{
    return waitForDialogOver(client, &characterListBand);
}

bool openCharacterList(TClientProcess &client)
{
    // The order matters, and the first step that fails ends the chain: nothing is typed before the
    // form stands, and Tab moves from the account to the password.
    return waitForDialogOver(client, &loginFormBand) &&
           client.typeText(QString::fromLatin1(tools::TLocalWorld::AccountName)) &&
           client.keyClick(QStringLiteral("Tab")) &&
           client.typeText(QString::fromLatin1(tools::TLocalWorld::Password)) &&
           client.keyClick(QStringLiteral("Return")) && waitForCharacterList(client);
}

bool logInAsWanderer(TClientProcess &client, const tools::TLocalWorld &world)
{
    return openCharacterList(client) && client.keyClick(QStringLiteral("w")) && client.keyClick(QStringLiteral("Return")) &&
           testsupport::waitUntil([&] { return world.gameServer().hasLogin(); }, StartUpMs);
}

int walkBackAndForth(TClientProcess &client, const tools::TLocalWorld &world, int milliseconds)
{
    static const char *const Keys[] = {"Down", "Down", "Up", "Up"};
    int steps = 0;
    // Steps are counted from the position the server holds, so a key press that moved nobody adds
    // nothing.
    shared::TCoordinate position = world.player().m_Position;
    QElapsedTimer elapsed;
    elapsed.start();
    // The time is checked between presses, so the walk may run over by about one step. Four keys
    // make a round that ends where it began, if every step succeeds.
    for (int press = 0; elapsed.elapsed() < milliseconds; ++press) {
        client.keyClick(QString::fromLatin1(Keys[press % 4]));
        // A key press a step: the next one comes as the step ends.
        testsupport::processEventsFor(tools::TLocalWorld::StepMs + 20);
        if (!(world.player().m_Position == position)) {
            position = world.player().m_Position;
            ++steps;
        }
    }
    return steps;
}

} // namespace velmo::endtoend
