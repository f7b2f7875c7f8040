// What the mouse costs per frame and per move: the cursor update that the frame loop runs with
// the mouse over the map and nothing changing (it must not touch the override cursor), and the
// drag filter's work for one mouse move over a screen of drop areas.
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "config/TClientOptions.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/EMouseCursorType.h"
#include "gamewindow/base/TDragAndDropController.h"
#include "gamewindow/base/TDragAndDropControllerEventFilter.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "input/actions/TGameActionMoveObject.h"
#include "gamewindow/QmlTypeRegistration.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"

namespace {

using namespace velmo;

void cursorUpdatePerFrameOverTheMap(benchmark::State &state)
{
    gamewindow::TMouseCursorController cursor(nullptr, std::make_shared<config::TClientOptions>(nullptr));
    cursor.setCursorForRegion(gamewindow::MouseCursorRegionMapWindow, static_cast<int>(state.range(0)));
    cursor.onMapWindowEntered();
    cursor.updateCursor();
    const quint64 before = cursor.overrideCursorChangeCount();
    for (auto _ : state) {
        cursor.updateCursor();
    }
    // An animated cursor changes frame a few times a second; a still one never.
    state.counters["overrideCursorCalls"] =
        benchmark::Counter(static_cast<double>(cursor.overrideCursorChangeCount() - before));
    QGuiApplication::restoreOverrideCursor();
}
BENCHMARK(cursorUpdatePerFrameOverTheMap)
    ->Arg(gamewindow::MouseCursorDefault)
    ->Arg(gamewindow::MouseCursorAttack)
    ->Unit(benchmark::kNanosecond);

/// A game screen of nested panes, each holding a row of drop areas, like sidebars of slots.
QQuickItem *buildScreen(QQuickItem *parent, int panes, int areasPerPane)
{
    QQmlEngine *engine = new QQmlEngine(parent);
    QQmlComponent area(engine);
    area.setData("import QtQuick 2.5\nDropArea { width: 32; height: 32; keys: [\"application/x-move-velmo-object\"] }",
                 QUrl());
    auto *screen = new QQuickItem(parent);
    screen->setSize(QSizeF(1600, 1200));
    for (int pane = 0; pane < panes; ++pane) {
        auto *paneItem = new QQuickItem(screen);
        paneItem->setPosition(QPointF(0, pane * 40));
        paneItem->setSize(QSizeF(1600, 40));
        for (int index = 0; index < areasPerPane; ++index) {
            auto *item = qobject_cast<QQuickItem *>(area.create());
            item->setParentItem(paneItem);
            item->setParent(paneItem);
            item->setPosition(QPointF(index * 34, 4));
        }
    }
    return screen;
}

void dragFilterPerMouseMove(benchmark::State &state)
{
    QQuickWindow window;
    window.resize(1600, 1200);
    QQuickItem *screen = buildScreen(window.contentItem(), 20, 40);
    gamewindow::TDragAndDropController controller(screen);
    controller.startDragAndDrop(std::make_shared<input::TGameActionMoveObject>(nullptr, nullptr, 1));
    int step = 0;
    for (auto _ : state) {
        const QPointF point((step * 7) % 1600, (step * 13) % 800);
        QMouseEvent move(QEvent::MouseMove, point, point, point, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        controller.getEventFilter()->eventFilter(&window, &move);
        // The posted drag events are part of the work of one move.
        QCoreApplication::sendPostedEvents();
        ++step;
    }
}
BENCHMARK(dragFilterPerMouseMove)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    velmo::shared::registerResourcesBinaryFiles({QStringLiteral("graphics")});
    velmo::gamewindow::registerQmlTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
