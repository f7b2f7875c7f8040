// The client's views on screen (run under Xvfb): from nothing to the first frame of the login
// screen (the client window with the game-window controller's start screen in it) against the
// first frame of a bare Qt Quick window, each with a QML engine of its own; and the Latin-1
// filter of the text inputs on a pasted text of 10,000 characters.
#include <memory>
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/TMessageDialogController.h"
#include "qmlcomponents/QmlTypeRegistration.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"

using namespace velmo;

namespace {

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

void BM_BareQuickWindowFirstFrame(benchmark::State &state)
{
    for (auto _ : state) {
        QQmlEngine engine;
        auto window = createWindow(engine, "import QtQuick 2.5\nimport QtQuick.Window 2.2\n"
                                           "Window { visible: true; width: 800; height: 600 }",
                                   QUrl());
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
        auto window = createWindow(engine, QByteArray(), QUrl(QStringLiteral("qrc:/qml/clientwindow.qml")));
        windowMs += timer.nsecsElapsed() / 1e6;
        timer.restart();
        QQuickItem *placeholder = window ? window->findChild<QQuickItem *>(QStringLiteral("placeholder")) : nullptr;
        if (!placeholder) {
            state.SkipWithError("no client window");
            return;
        }
        // The message of the day goes to a closed port; the start screen does not wait for it.
        gamewindow::TGameWindowController controller(std::make_shared<game::TGameActionRouter>(), &engine, options,
                                                     placeholder, nullptr, QUrl(QStringLiteral("http://127.0.0.1:9/")));
        controller.createView();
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
    QGuiApplication application(argc, argv);
    shared::registerResourcesBinaryFiles({QStringLiteral("graphics")});
    qmlcomponents::registerQmlTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
