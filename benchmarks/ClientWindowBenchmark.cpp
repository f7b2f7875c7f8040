// The client's views on screen (run under Xvfb): from nothing to the first frame of the login
// screen (the client window with the game-window controller's start screen in it) against the
// first frame of a bare Qt Quick window, each with a QML engine of its own; the same two from
// the start of a process of their own; and the Latin-1 filter of the text inputs on a pasted
// text of 10,000 characters.
//
// A player starts the client once per process, so the process start to the first frame is the
// start-up that counts: both sides then pay the libraries, the connection to the display and
// the graphics context alike. The in-process figures show the part that is the client's own.
// Under Mesa's software GL, each new GL context compiles every shader variant it draws with
// anew (LLVM), and the bare window draws nothing but its clear colour; Qt's shader program
// disk cache (~/.cache/qtshadercache) is warm after the first run and does not spare that
// compile.
#include <memory>
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/QmlTypeRegistration.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"

using namespace velmo;

namespace {

const QByteArray s_BareWindowQml("import QtQuick 2.5\nimport QtQuick.Window 2.2\n"
                                 "Window { visible: true; width: 800; height: 600 }");
const QUrl s_ClientWindowUrl(QStringLiteral("qrc:/qml/clientwindow.qml"));
// Started with this, the program shows the login screen alone and ends at its first frame.
const char *const s_ChildLoginScreen = "--first-frame-of-login-screen";

/// Runs the event loop until the window has shown a frame; false after 10 s.
bool waitForFirstFrame(QQuickWindow *window)
{
    QEventLoop loop;
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, [&loop] { loop.exit(1); });
    window->update();
    return loop.exec() == 0;
}

std::unique_ptr<QQuickWindow> createWindow(QQmlEngine &engine, const QByteArray &qml, const QUrl &url)
{
    QQmlComponent component(&engine);
    if (qml.isEmpty()) {
        component.loadUrl(url);
    } else {
        component.setData(qml, QUrl());
    }
    return std::unique_ptr<QQuickWindow>(qobject_cast<QQuickWindow *>(component.create()));
}

/// The start screen in the client window's placeholder; null without a placeholder.
std::unique_ptr<gamewindow::TGameWindowController> createStartScreen(
    QQmlEngine &engine, QQuickWindow *window, const std::shared_ptr<config::TClientOptions> &options)
{
    QQuickItem *placeholder = window ? window->findChild<QQuickItem *>(QStringLiteral("placeholder")) : nullptr;
    if (!placeholder) {
        return nullptr;
    }
    // The message of the day goes to a closed port; the start screen does not wait for it.
    auto controller = std::make_unique<gamewindow::TGameWindowController>(
        std::make_shared<game::TGameActionRouter>(), &engine, options, placeholder, nullptr,
        QUrl(QStringLiteral("http://127.0.0.1:9/")));
    controller->createView();
    return controller;
}

/// The child process's whole work: 0 once the login screen has shown its first frame.
int showLoginScreenFirstFrame()
{
    QQmlEngine engine;
    auto window = createWindow(engine, QByteArray(), s_ClientWindowUrl);
    const auto controller = createStartScreen(engine, window.get(), std::make_shared<config::TClientOptions>(nullptr));
    return controller && waitForFirstFrame(window.get()) ? 0 : 1;
}

/// Range 0: the bare window program beside this one (a small program of Qt alone); 1: this
/// program, with everything the client links, showing the login screen. Each child is a new
/// process, ended at its first frame.
void BM_ProcessStartToFirstFrame(benchmark::State &state)
{
    const QString directory = QCoreApplication::applicationDirPath();
    const QString program = state.range(0) == 0 ? directory + QStringLiteral("/velmo_barequickwindow")
                                                : QCoreApplication::applicationFilePath();
    const QStringList arguments = state.range(0) == 0 ? QStringList() : QStringList{QString::fromLatin1(s_ChildLoginScreen)};
    for (auto _ : state) {
        QProcess child;
        child.setStandardOutputFile(QProcess::nullDevice());
        child.setStandardErrorFile(QProcess::nullDevice());
        child.start(program, arguments);
        if (!child.waitForFinished(30000) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            state.SkipWithError("the child process showed no frame");
            return;
        }
    }
}
BENCHMARK(BM_ProcessStartToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BareQuickWindowFirstFrame(benchmark::State &state)
{
    for (auto _ : state) {
        QQmlEngine engine;
        auto window = createWindow(engine, s_BareWindowQml, QUrl());
        if (!window || !waitForFirstFrame(window.get())) {
            state.SkipWithError("the bare window showed no frame");
            return;
        }
    }
}
BENCHMARK(BM_BareQuickWindowFirstFrame)->Unit(benchmark::kMillisecond);

/// Range 0: a QML engine of its own for each start, as at a real start; 1: one engine for all
/// starts, so that only the first compiles the views' QML.
void BM_LoginScreenFirstFrame(benchmark::State &state)
{
    const auto options = std::make_shared<config::TClientOptions>(nullptr);
    double windowMs = 0;
    double screenMs = 0;
    std::unique_ptr<QQmlEngine> sharedEngine;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        std::unique_ptr<QQmlEngine> ownEngine;
        if (state.range(0) == 0) {
            ownEngine = std::make_unique<QQmlEngine>();
        } else if (!sharedEngine) {
            sharedEngine = std::make_unique<QQmlEngine>();
        }
        QQmlEngine &engine = ownEngine ? *ownEngine : *sharedEngine;
        auto window = createWindow(engine, QByteArray(), s_ClientWindowUrl);
        windowMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        const auto controller = createStartScreen(engine, window.get(), options);
        if (!controller) {
            state.SkipWithError("no client window");
            return;
        }
        screenMs += timer.nsecsElapsed() / 1e6;
        if (!waitForFirstFrame(window.get())) {
            state.SkipWithError("the login screen showed no frame");
            return;
        }
    }
    // Where the time goes: making the client window, then the start screen in it; the rest is
    // the first frame.
    state.counters["windowMs"] = windowMs / static_cast<double>(state.iterations());
    state.counters["startScreenMs"] = screenMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LoginScreenFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

/// Pastes 10,000 characters, every other one Cyrillic, into an empty input of the given kind.
void BM_Latin1FilterOnAPaste(benchmark::State &state, const char *type)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArray("import QtQuick 2.5\nimport \"qrc:/qmlcomponents\"\n") + type +
                          " { width: 400; height: 100 }",
                      QUrl());
    std::unique_ptr<QObject> input(component.create());
    if (!input) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    QString pasted;
    for (int i = 0; i < 5000; ++i) {
        pasted += QLatin1Char('a');
        pasted += QChar(0x0416);
    }
    for (auto _ : state) {
        input->setProperty("text", QString());
        input->setProperty("text", pasted);
    }
    if (input->property("text").toString().count(QLatin1Char('?')) != 5000) {
        state.SkipWithError("the filter left characters beyond Latin-1");
    }
}
BENCHMARK_CAPTURE(BM_Latin1FilterOnAPaste, textField, "VelmoTextField")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Latin1FilterOnAPaste, textArea, "VelmoTextArea")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Latin1FilterOnAPaste, textInput, "VelmoTextInput")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    const bool loginChild = argc == 2 && qstrcmp(argv[1], s_ChildLoginScreen) == 0;
    QGuiApplication application(argc, argv);
    shared::registerResourcesBinaryFiles({QStringLiteral("graphics")});
    gamewindow::registerQmlTypes();
    if (loginChild) {
        return showLoginScreenFirstFrame();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
