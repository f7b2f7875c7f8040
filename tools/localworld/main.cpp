#include <cstdio>
#include <exception>
#include <memory>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "TLocalWorld.h"
#include "support/TTestGameServer.h"

// Runs the local world until it is stopped. With --write-config it first writes the client's
// config.ini for it, unless that file is already there.
int main(int argc, char **argv)
{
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
    parser.addOption(portOption);
    parser.addOption(configOption);
    parser.addOption(sessionOption);
    parser.addOption(delayOption);
    parser.process(application);

    bool isDelay = false;
    const int delay = parser.value(delayOption).toInt(&isDelay);
    // Beyond a minute the client would take the server for gone.
    if (!isDelay || delay < 0 || delay > 60000) {
        std::fprintf(stderr, "not a delay (0 to 60000 milliseconds): %s\n", qPrintable(parser.value(delayOption)));
        return 2;
    }

    bool isNumber = false;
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
        pWorld = std::make_unique<velmo::tools::TLocalWorld>(static_cast<quint16>(port));
    } catch (const std::exception &taken) {
        std::fprintf(stderr, "the local world cannot start: %s\n", taken.what());
        return 1;
    }
    velmo::tools::TLocalWorld &world = *pWorld;
    QObject::connect(&world, &velmo::tools::TLocalWorld::event, [](const QString &line) {
        std::printf("%s\n", qPrintable(line));
        std::fflush(stdout);
    });
    world.gameServer().setDelays(delay, delay);
    QString error;
    if (parser.isSet(sessionOption) && !world.keepSessionKeyIn(parser.value(sessionOption), error)) {
        std::fprintf(stderr, "cannot keep the session key: %s\n", qPrintable(error));
        return 1;
    }

    if (parser.isSet(configOption)) {
        const QString path = parser.value(configOption);
        if (QFileInfo::exists(path)) {
            std::printf("keeping the existing %s\n", qPrintable(path));
        } else {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile file(path);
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
    std::fflush(stdout);
    return application.exec();
}
