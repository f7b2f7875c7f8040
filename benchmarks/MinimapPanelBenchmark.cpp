// What one frame of the minimap panel costs while the player drags the map with 300 markers in
// view: the controller moves the view, reloads the area from the tile storage (tiles in memory:
// a drag never waits for the disk, whose reads and writes run on its own worker), moves every
// marker item and the window renders. Every frame must stay under 16 ms; the slowest one is
// reported by the wall clock and by the processor time of the GUI thread.
#include <memory>
#include <benchmark/benchmark.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QThread>
#include "config/TClientOptions.h"
#include "gamewindow/sidebar/TMinimapController.h"
#include "gamewindow/sidebar/TSidebarController.h"
#include "input/MouseBindingTables.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TMinimapVisibleArea.h"
#include "minimap/items/TMinimapMarkerOverlayController.h"
#include "qmlcomponents/QmlComponentCreation.h"
#include "velmoshared/resourceshelper/ImageProviders.h"
#include "WaitForFrame.h"

namespace {

using namespace velmo;

void minimapFramePerDragStep(benchmark::State &state)
{
    constexpr int centreX = 32000;
    constexpr int centreY = 31000;
    auto tiles = std::make_shared<minimap::TMinimapTileStorage>();
    auto markers = std::make_shared<minimap::TMinimapMarkerStorage>();
    // Seen ground all around, so every drag step redraws real tiles.
    for (int y = centreY - 150; y < centreY + 150; ++y) {
        for (int x = centreX - 150; x < centreX + 150; ++x) {
            tiles->setFieldData({x, y, 7}, (x + y) % 5 ? QColor(0, 153, 0) : QColor(102, 102, 102), 100, false, false);
        }
    }
    // 300 markers on a 20 x 15 grid, all within the 105 x 105 fields the panel shows.
    for (int i = 0; i < state.range(0); ++i) {
        markers->setMarker({{centreX - 50 + (i % 20) * 5, centreY - 45 + (i / 20) * 6, 7},
                            static_cast<quint8>(i % 20), QStringLiteral("marker %1").arg(i), {}});
    }
    auto bindings = std::make_shared<input::TMouseInputToGameActionMapper>();
    bindings->addControlScheme(0, input::classicMouseBindings());
    bindings->selectControlScheme(0);

    QQuickView view;
    shared::registerImageProviders(view.engine());
    view.engine()->setIncubationController(view.incubationController());
    view.resize(200, 200);
    QQuickItem gameWindow;
    gameWindow.setSize({200, 200});
    gameWindow.setParentItem(view.contentItem());
    gamewindow::TSidebarController sidebar(0, view.engine(), &gameWindow);
    gamewindow::TMinimapController controller(tiles, markers, bindings, std::make_shared<config::TClientOptions>(nullptr));
    controller.setPanelQuickItem(qmlcomponents::createQmlComponentFromUrl(
        QUrl(QStringLiteral("qrc:/qml/MinimapPanel.qml")), view.engine(), nullptr, &gameWindow));
    sidebar.addPanel(&controller);
    view.show();
    controller.getVisibleArea()->centerOn({centreX, centreY, 7});
    controller.onMinimapDataChanged();
    // The first frames incubate the marker items and upload the textures: not what a drag costs.
    for (int warmUp = 0; warmUp < 60; ++warmUp) {
        waitForFrame(view);
    }
    const auto *overlay = controller.getMarkerOverlayController();
    state.counters["markerItems"] = benchmark::Counter(overlay ? static_cast<double>(overlay->getMarkerItems().size()) : 0);

    TFrameBudget budget;
    int step = 0;
    for (auto _ : state) {
        budget.startFrame();
        // Two fields one way, then back: the markers stay in view.
        controller.onMinimapDragged(step++ % 4 < 2 ? 1 : -1, 0);
        waitForFrame(view);
        state.SetIterationTime(budget.endFrame());
    }
    budget.report(state);
}
BENCHMARK(minimapFramePerDragStep)->Arg(300)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);

} // namespace
