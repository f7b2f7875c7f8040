// What a running game costs on screen (run under Xvfb): the real client program on the local
// world, logged in, first standing and then walking, next to a bare Qt Quick window whose picture
// changes every 16 ms, in the same X server and the same run. Frames are counted at the
// buffer swap by the swap counter preloaded into both programs; the processor time is that of
// the whole program, all threads, from /proc.
//
//   velmo_clientframes_benchmark [--seconds N] [--limit N] [--vsync on|off] [--compare]
//                                [--client PATH]
//
// --limit turns the frame-rate limit on at N frames per second (off by default, as on a fresh
// start); --vsync sets vertical sync (on by default); --compare also counts the frames that
// repeat the frame before (reading every frame back costs time: take the processor figures
// from a run without it); --client measures another build of the program (a file named
// velmoclient). The local world keeps its creatures moving, as a player meets it.
#include <cstdio>
#include <QCoreApplication>
#include <QProcess>
#include <QSize>
#include <QStringList>
#include "LocalWorldPlayer.h"
#include "QmlWarnings.h"
#include "TClientProcess.h"
#include "TFrameMeter.h"
#include "localworld/TLocalWorld.h"
#include "support/TEventLoop.h"

using namespace velmo;

namespace {

struct TSettings
{
    int m_Seconds = 10;
    int m_Limit = 0;
    bool m_VSync = true;
    bool m_Compare = false;
    QString m_Client;
};

TSettings parse(const QStringList &arguments)
{
    TSettings settings;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &name = arguments.at(i);
        const QString value = i + 1 < arguments.size() ? arguments.at(i + 1) : QString();
        if (name == QLatin1String("--compare")) {
            settings.m_Compare = true;
            continue;
        }
        if (name == QLatin1String("--seconds")) {
            settings.m_Seconds = value.toInt();
        } else if (name == QLatin1String("--limit")) {
            settings.m_Limit = value.toInt();
        } else if (name == QLatin1String("--vsync")) {
            settings.m_VSync = value == QLatin1String("on");
        } else if (name == QLatin1String("--client")) {
            settings.m_Client = value;
        }
        ++i;
    }
    return settings;
}

void print(const char *what, const endtoend::TFrameFigures &figures, const endtoend::TFrameFigures &bare, bool compare)
{
    std::printf("%-28s %8.1f fps %7.2f ms CPU/frame %6.1f %% CPU", what, figures.framesPerSecond(),
                figures.cpuMsPerFrame(), figures.cpuPercent());
    if (bare.m_Frames > 0 && bare.cpuMsPerFrame() > 0 && bare.cpuPercent() > 0) {
        std::printf("  x%5.1f CPU/frame x%5.1f CPU/s of the bare window", figures.cpuMsPerFrame() / bare.cpuMsPerFrame(),
                    figures.cpuPercent() / bare.cpuPercent());
    }
    if (compare && figures.m_Frames > 0) {
        std::printf("  %.0f %% repeated", 100.0 * static_cast<double>(figures.m_Repeated) / static_cast<double>(figures.m_Frames));
    }
    std::printf("\n");
    std::fflush(stdout);
}

/// The bare window, its picture changing every 16 ms.
endtoend::TFrameFigures measureBareWindow(const TSettings &settings)
{
    endtoend::TFrameMeter meter(settings.m_Compare);
    QProcess bare;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &variable : meter.environment()) {
        environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    }
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (!settings.m_VSync) {
        environment.insert(QStringLiteral("VELMO_BARE_WINDOW_NO_VSYNC"), QStringLiteral("1"));
    }
    bare.setProcessEnvironment(environment);
    bare.start(QCoreApplication::applicationDirPath() + QStringLiteral("/velmo_barequickwindow"),
               {QStringLiteral("--keep-drawing")});
    if (!bare.waitForStarted(10000)) {
        return {};
    }
    testsupport::processEventsFor(2000);
    meter.start(bare.processId());
    testsupport::processEventsFor(settings.m_Seconds * 1000);
    const endtoend::TFrameFigures figures = meter.figures();
    bare.kill();
    bare.waitForFinished(5000);
    return figures;
}

QByteArray clientOptions(const TSettings &settings)
{
    return QStringLiteral(R"({"clientOptionsVersion": 5, "graphicsOptions": {"frameRateLimit": %1,
                              "noFrameRateLimit": %2, "vSync": %3}})")
        .arg(settings.m_Limit > 0 ? settings.m_Limit : 50)
        .arg(QLatin1String(settings.m_Limit > 0 ? "false" : "true"), QLatin1String(settings.m_VSync ? "true" : "false"))
        .toUtf8();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const TSettings settings = parse(QCoreApplication::arguments());
    std::printf("%d s each; frame-rate limit %s; vertical sync %s\n", settings.m_Seconds,
                settings.m_Limit > 0 ? qPrintable(QString::number(settings.m_Limit)) : "off",
                settings.m_VSync ? "on" : "off");

    const endtoend::TFrameFigures bare = measureBareWindow(settings);
    print("bare Qt Quick window", bare, {}, settings.m_Compare);

    tools::TLocalWorld world;
    endtoend::TClientProcess client;
    endtoend::TFrameMeter meter(settings.m_Compare);
    if (!settings.m_Client.isEmpty()) {
        client.setProgram(settings.m_Client);
    }
    client.writeFile(QStringLiteral("conf/clientoptions.json"), clientOptions(settings));
    for (const QString &variable : meter.environment()) {
        client.addEnvironment(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    }
    if (!client.start(world.configIni()) || !client.waitForWindow(endtoend::StartUpMs) ||
        !client.resize(QSize(800, 600)) || !endtoend::logInAsWanderer(client, world)) {
        std::fprintf(stderr, "the client did not log in:\n%s\n", qPrintable(client.readLog()));
        return 1;
    }
    testsupport::processEventsFor(3000);

    meter.start(client.processId());
    testsupport::processEventsFor(settings.m_Seconds * 1000);
    print("client, standing", meter.figures(), bare, settings.m_Compare);

    meter.start(client.processId());
    const int steps = endtoend::walkBackAndForth(client, world, settings.m_Seconds * 1000);
    print("client, walking", meter.figures(), bare, settings.m_Compare);
    std::printf("(%d steps walked)\n", steps);

    // A client that warns is measured with a fault in it: its figures are not to be trusted.
    client.stop();
    const QStringList warnings = endtoend::qmlWarnings(client.readLog());
    if (!warnings.isEmpty()) {
        std::fprintf(stderr, "the client logged warnings:\n%s\n", qPrintable(warnings.join(QLatin1Char('\n'))));
        return 1;
    }
    return 0;
}
