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

/// Waits until a dialog covers the band (at the given height of the window, in percent) and
/// the band holds still: the dialog is built and takes keys.
bool waitForDialogAt(const TClientProcess &client, int heightPercent)
{
    return client
        .settled(
            [heightPercent](const QImage &window) -> std::optional<QImage> {
                if (window.isNull()) {
                    return std::nullopt;
                }
                const QRect band(window.width() / 2 - 100, window.height() * heightPercent / 100, 200, 6);
                const int grey = TScreenAnalysis(window).count(band, &TScreenAnalysis::isDialogGround);
                return grey > band.width() * band.height() / 2 ? std::optional<QImage>(window.copy(band)) : std::nullopt;
            },
            StartUpMs)
        .has_value();
}

} // namespace

bool openCharacterList(TClientProcess &client)
{
    // The login form covers a third of the way down; the character list lower down too.
    return waitForDialogAt(client, 33) && client.typeText(QString::fromLatin1(tools::TLocalWorld::AccountName)) &&
           client.keyClick(QStringLiteral("Tab")) &&
           client.typeText(QString::fromLatin1(tools::TLocalWorld::Password)) &&
           client.keyClick(QStringLiteral("Return")) && waitForDialogAt(client, 55);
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
    shared::TCoordinate position = world.player().m_Position;
    QElapsedTimer elapsed;
    elapsed.start();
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
