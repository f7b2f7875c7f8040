// What one frame costs while the player drags the window's bottom edge with ten widgets open in
// a sidebar: the column re-fits its widgets (shrinking them once the free height is used up) and
// the window renders. Every frame must stay under 16 ms; the slowest one is reported, by the wall
// clock (which on a loaded machine also counts the wait for the display and the software
// rasteriser's threads) and by the processor time of the GUI thread, which does the frame's work.
#include <algorithm>
#include <memory>
#include <vector>
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "gamewindow/sidebar/TSidebarManager.h"
#include "gamewindow/base/TSidebarWidgetControllerBase.h"
#include "qmlcomponents/QmlTypeRegistration.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"
#include "SidebarRowWindow.h"
#include "WaitForFrame.h"

namespace {

using namespace velmo;

void sidebarFramePerWindowEdgeStep(benchmark::State &state)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(benchmarks::SidebarRowWindowQml, QUrl(QStringLiteral("qrc:/qml/BenchmarkWindow.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    auto *row = window->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar"));
    gamewindow::TSidebarManager manager(&engine, row, nullptr);
    std::vector<std::unique_ptr<gamewindow::TSidebarWidgetControllerBase>> widgets;
    for (int i = 0; i < state.range(0); ++i) {
        widgets.push_back(std::make_unique<gamewindow::TSidebarWidgetControllerBase>(
            QUrl(QStringLiteral("qrc:/qmlcomponents/VelmoSidebarWidget.qml")), window->contentItem(), &engine));
        QQuickItem *item = widgets.back()->getWidgetQuickItem();
        item->setProperty("widgetController", QVariant::fromValue<QObject *>(widgets.back().get()));
        widgets.back()->setInitialContentHeight(40);
        manager.addWidgetToSidebar(0, widgets.back().get());
    }
    waitForFrame(*window);
    // The first frames after start-up compile bindings and fill caches: not what a drag costs.
    for (int warmUp = 0; warmUp < 20; ++warmUp) {
        window->resize(window->width(), 900 - warmUp);
        waitForFrame(*window);
    }

    // Down from 900 to just above where the first widget would have to close, and back up.
    const int lowest = static_cast<int>(state.range(0)) * 57 + 10;
    int height = 900;
    int step = -7;
    TFrameBudget budget;
    for (auto _ : state) {
        budget.startFrame();
        height += step;
        if (height <= lowest || height >= 900) {
            step = -step;
        }
        window->resize(window->width(), height);
        waitForFrame(*window);
        state.SetIterationTime(budget.endFrame());
    }
    budget.report(state);
}
BENCHMARK(sidebarFramePerWindowEdgeStep)->Arg(10)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
