/*
 * Starts the local world from the command line in a fixed order: check the options, build the
 * world, set its delays and the way it walks the character, then deal with the session key and the
 * client's config, and last enter the event loop. A bad time or port ends the process with code 2
 * before a world exists. A world that cannot start, a session key that cannot be kept or a config
 * that cannot be written ends it with code 1.
 */
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "TLocalWorld.h"
#include "TLocalWorldNumberFile.h"
#include "support/TTestGameServer.h"

// Runs the local world until it is stopped. With --write-config it first writes the client's
// config.ini for it, unless that file is already there.
int main(int argc, char **argv)
{
    // Declared before the world, so it is destroyed after it: the world's timers need a living
    // application object.
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A small game world on 127.0.0.1 for the client."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("login-port"),
                                        QStringLiteral("Port of the login service (default 7180)."),
                                        QStringLiteral("port"), QStringLiteral("7180"));
    const QCommandLineOption configOption(QStringLiteral("write-config"),
                                          QStringLiteral("Writes the client's config.ini here unless it exists."),
                                          QStringLiteral("file"));
    const QCommandLineOption sessionOption(
        QStringLiteral("keep-session-in"),
        QStringLiteral("Keeps the login's session key in this file, so a client gets back in after a restart."),
        QStringLiteral("file"));
    const QCommandLineOption delayOption(
        QStringLiteral("delay"),
        QStringLiteral("Delays the game server's traffic in each direction by this many milliseconds, as over a "
                       "real network (default 0)."),
        QStringLiteral("milliseconds"), QStringLiteral("0"));
    const QCommandLineOption jitterOption(
        QStringLiteral("jitter"),
        QStringLiteral("Each message takes up to this many milliseconds longer than the delay, a new lateness for "
                       "each, keeping their order as TCP does (default 0)."),
        QStringLiteral("milliseconds"), QStringLiteral("0"));
    const QCommandLineOption delayFileOption(
        QStringLiteral("delay-file"),
        QStringLiteral("Takes a new delay from this file (a number of milliseconds) whenever what it holds changes, "
                       "so that the line can slow down or speed up during a session."),
        QStringLiteral("file"));
    const QCommandLineOption speedFileOption(
        QStringLiteral("speed-file"),
        QStringLiteral("Takes the player's speed from this file (220 is the character's own) whenever what it holds "
                       "changes, so that the character can be hasted or slowed during a session."),
        QStringLiteral("file"));
    const QCommandLineOption lateStepsOption(
        QStringLiteral("late-steps"),
        QStringLiteral("Carries out each step of the player's character this many milliseconds after it is due by "
                       "the character's pace, as a server whose steps fall on its own ticks (default 0)."),
        QStringLiteral("milliseconds"), QStringLiteral("0"));
    const QCommandLineOption randomLateStepsOption(
        QStringLiteral("late-steps-random"),
        QStringLiteral("Makes each step late by a random time of up to this many milliseconds more, such as a "
                       "server's tick (default 0)."),
        QStringLiteral("milliseconds"), QStringLiteral("0"));
    const QCommandLineOption latePingAnswersOption(
        QStringLiteral("late-ping-answers"),
        QStringLiteral("Answers each ping of the client 50 to 300 milliseconds late, a new lateness for each, as a "
                       "busy server does while the character's steps keep their time."));
    const QCommandLineOption cancelWalksOption(
        QStringLiteral("cancel-walks"),
        QStringLiteral("Cancels the character's walk now and then, as a server does for reasons of its own: drops "
                       "the steps the world has and sends a snap back, at a random moment within this many "
                       "milliseconds of a walk's first step asked for, and of the first after each cancel (default "
                       "0: never)."),
        QStringLiteral("milliseconds"), QStringLiteral("0"));
    // An option left out of this list is unknown to the parser: process() would reject it on the
    // command line, and the lookups below would not find it.
    for (const QCommandLineOption *option :
         {&portOption, &configOption, &sessionOption, &delayOption, &jitterOption, &delayFileOption, &speedFileOption,
          &lateStepsOption, &randomLateStepsOption, &latePingAnswersOption, &cancelWalksOption}) {
        parser.addOption(*option);
    }
    // Ends the process itself on --help or on an option it does not know, so nothing below has to
    // handle those.
    parser.process(application);

    using velmo::tools::TLocalWorldNumberFile;
    // Beyond a minute the client would take the server for gone.
    const auto timeOf = [&parser](const QCommandLineOption &option, int &milliseconds) {
        // An option that was not given yields its default text "0" here, so given and default
        // values pass through the same check.
        const std::optional<int> time = TLocalWorldNumberFile::Milliseconds.numberOf(parser.value(option));
        if (!time) {
            std::fprintf(stderr, "--%s takes a time from 0 to %d milliseconds, not %s\n",
                         qPrintable(option.names().first()), TLocalWorldNumberFile::Milliseconds.m_Highest,
                         qPrintable(parser.value(option)));
        }
        // The target is written even on failure, as 0, but callers go by the returned bool.
        milliseconds = time.value_or(0);
        return time.has_value();
    };
    int delay = 0;
    int jitter = 0;
    int lateSteps = 0;
    int randomLateSteps = 0;
    int cancelWalksWithin = 0;
    // The chain stops at the first bad time, so one run reports one such mistake even if several
    // options are wrong.
    if (!timeOf(delayOption, delay) || !timeOf(jitterOption, jitter) || !timeOf(lateStepsOption, lateSteps) ||
        !timeOf(randomLateStepsOption, randomLateSteps) || !timeOf(cancelWalksOption, cancelWalksWithin)) {
        return 2;
    }

    bool isNumber = false;
    // The whole text has to be a number: "7180x" or "-1" leaves isNumber false. The highest port
    // let through, 65534, leaves 65535 for the game server.
    const uint port = parser.value(portOption).toUInt(&isNumber);
    // The game server listens on the port after the login service's.
    if (!isNumber || port == 0 || port > 65534) {
        std::fprintf(stderr, "not a login port (1 to 65534): %s\n", qPrintable(parser.value(portOption)));
        return 2;
    }
    // The world binds both ports itself: a probe that let them go again could lose them to
    // another program before the world took them.
    std::unique_ptr<velmo::tools::TLocalWorld> pWorld;
    try {
        // The cast loses nothing, as the port was checked above to be at most 65534.
        pWorld = std::make_unique<velmo::tools::TLocalWorld>(static_cast<quint16>(port));
    } catch (const std::exception &taken) {
        std::fprintf(stderr, "the local world cannot start: %s\n", taken.what());
        return 1;
    }
    velmo::tools::TLocalWorld &world = *pWorld;
    // Each line with the world's clock, so that the pace of the steps can be read off the log.
    const auto print = [&world](const QString &line) {
        std::printf("%8lld ms  %s\n", static_cast<long long>(world.clockMs()), qPrintable(line));
        // Flushed line by line, as output to a pipe or a file is otherwise held back in a buffer
        // and a log being followed would lag behind the world.
        std::fflush(stdout);
    };
    // Connected once the world is built, so events raised inside its constructor are not printed.
    QObject::connect(&world, &velmo::tools::TLocalWorld::event, print);
    // The same delay applies both ways: --delay 50 adds 50 ms to a request and 50 ms to its
    // answer, 100 ms for the round trip.
    world.gameServer().setDelays(delay, delay);
    world.gameServer().setJitter(jitter);
    // The two add up for each step: with 20 and 50, a step is between 20 and 70 ms late, drawn
    // anew after each step taken.
    world.setLateSteps(lateSteps, randomLateSteps);
    world.setLatePingAnswers(parser.isSet(latePingAnswersOption));
    // With 500, the cancel comes 1 to 500 ms after the step request that starts its timer. With 0
    // the timer is not started at all.
    world.setCancelWalks(cancelWalksWithin);
    // Comes after the fixed delay is set, so that the value of --delay cannot replace one taken
    // from the file.
    if (parser.isSet(delayFileOption)) {
        world.followDelayFile(parser.value(delayFileOption));
    }
    if (parser.isSet(speedFileOption)) {
        world.followSpeedFile(parser.value(speedFileOption));
    }
    QString error;
    // The key file is touched only if the option was given. On failure the reason comes back
    // through error.
    if (parser.isSet(sessionOption) && !world.keepSessionKeyIn(parser.value(sessionOption), error)) {
        std::fprintf(stderr, "cannot keep the session key: %s\n", qPrintable(error));
        return 1;
    }

    if (parser.isSet(configOption)) {
        const QString path = parser.value(configOption);
        // An existing config is kept and is no failure, so the same command line can be used for
        // each start without losing changes made to the file.
        if (QFileInfo::exists(path)) {
            std::printf("keeping the existing %s\n", qPrintable(path));
        } else {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
            // NewOnly makes the open fail if the file has appeared since the check above, so it is
            // not overwritten even then. The content comes from the running world, which is why
            // this step follows its construction.
            if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(world.configIni()) < 0) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
                return 1;
            }
            std::printf("wrote %s\n", qPrintable(path));
        }
    }
    std::printf("local world ready: login service %s, game server port %u, account \"%s\", password \"%s\"\n",
                qPrintable(world.loginUrl().toString()), world.gameServer().port(),
                velmo::tools::TLocalWorld::AccountName, velmo::tools::TLocalWorld::Password);
    if (delay > 0) {
        std::printf("the game server's traffic is delayed by %d ms in each direction\n", delay);
    }
    if (jitter > 0) {
        std::printf("each message takes up to %d ms longer\n", jitter);
    }
    if (lateSteps > 0 || randomLateSteps > 0) {
        std::printf("each step is %d ms late, and up to %d ms more\n", lateSteps, randomLateSteps);
    }
    if (cancelWalksWithin > 0) {
        std::printf("the character's walk is cancelled within %d ms of its start, and again after each cancel\n",
                    cancelWalksWithin);
    }
    // The lines above may still sit in the buffer, and exec() does not return until the
    // application quits. Without this, a script waiting for the "ready" line in a pipe could wait
    // forever.
    std::fflush(stdout);
    // Timers and sockets work only while this loop runs; until here the world has been set up but
    // has not taken a step.
    return application.exec();
}
