// What the tutorial costs per frame: the overlay controller's update on a game screen of about
// 3,000 items with a handful of tutorial markers, their hints and a mouse trail, while nothing
// moves. It must stay well under a millisecond and write no geometry that did not change.
#include <benchmark/benchmark.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "gamewindow/tutorial/TTutorialOverlayController.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionAddHintAtTutorialMarker.h"
#include "input/actions/TGameActionAddMouseTrailHintAtTutorialMarker.h"
#include "input/actions/TGameActionChangeTutorialModeEnabled.h"
#include "qmlcomponents/TTutorialMarkerQuickItem.h"
#include "velmoshared/resourceshelper/ImageProviders.h"

namespace {

using namespace velmo;

constexpr int Panes = 60;
constexpr int RowsPerPane = 10;
constexpr int CellsPerRow = 4;
constexpr int MarkerEvery = 7; ///< every 7th pane holds a marker, as sidebars and the map do

/// Panes of rows of cells, like sidebar widgets with their slots, with a tutorial marker over
/// the first cell of some panes: Panes x (1 + RowsPerPane x (1 + CellsPerRow)) items.
int buildScreen(QQuickItem *screen)
{
    int items = 0;
    for (int pane = 0; pane < Panes; ++pane) {
        auto *paneItem = new QQuickItem(screen);
        paneItem->setPosition(QPointF((pane % 6) * 260, (pane / 6) * 110));
        paneItem->setSize(QSizeF(250, 100));
        ++items;
        for (int row = 0; row < RowsPerPane; ++row) {
            auto *rowItem = new QQuickItem(paneItem);
            rowItem->setPosition(QPointF(0, row * 10));
            rowItem->setSize(QSizeF(250, 10));
            ++items;
            for (int cell = 0; cell < CellsPerRow; ++cell) {
                auto *cellItem = new QQuickItem(rowItem);
                cellItem->setPosition(QPointF(cell * 60, 0));
                cellItem->setSize(QSizeF(58, 10));
                ++items;
            }
        }
        if (pane % MarkerEvery == 0) {
            auto *marker = new qmlcomponents::TTutorialMarkerQuickItem(paneItem->childItems().first());
            marker->setMarkerID(pane + 1);
            marker->setPosition(QPointF(0.5, 0.25));
            marker->setSize(QSizeF(40.5, 9.75));
            ++items;
        }
    }
    return items;
}

/// Counts every geometry change of the items the controller placed.
int watchGeometry(QQuickItem *overlayParent, int *changes)
{
    int watched = 0;
    for (QQuickItem *item : overlayParent->childItems()) {
        for (auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged, &QQuickItem::widthChanged,
                            &QQuickItem::heightChanged}) {
            QObject::connect(item, signal, item, [changes] { ++*changes; });
        }
        ++watched;
    }
    return watched;
}

void tutorialOverlayUpdatePerFrame(benchmark::State &state)
{
    QQuickWindow window;
    window.resize(1600, 1200);
    QQmlEngine engine;
    shared::registerImageProviders(&engine); // the mouse trail's cursor pictures
    auto *screen = new QQuickItem(window.contentItem());
    screen->setSize(QSizeF(1600, 1200));
    const int items = buildScreen(screen);
    auto *overlayParent = new QQuickItem(window.contentItem());
    overlayParent->setSize(screen->size());

    gamewindow::TTutorialOverlayController controller(&engine, overlayParent, screen,
                                                      std::make_shared<input::TEventFilterManager>());
    controller.handleGameAction(std::make_shared<input::TGameActionChangeTutorialModeEnabled>(1));
    for (int marker = 1; marker <= Panes; marker += MarkerEvery) {
        auto hint = std::make_shared<input::TGameActionAddHintAtTutorialMarker>();
        hint->setMarkerId(marker);
        hint->setText(QStringLiteral("Drag the <b>knife</b> into your hand."));
        hint->setTextAnchor(QStringLiteral("rightTop"));
        hint->setBorder(true);
        controller.handleGameAction(hint);
    }
    controller.handleGameAction(std::make_shared<input::TGameActionAddMouseTrailHintAtTutorialMarker>(1, 1, 8));
    controller.updateOverlays();

    int geometryChanges = 0;
    const int placedItems = watchGeometry(overlayParent, &geometryChanges);
    for (auto _ : state) {
        controller.updateOverlays();
    }
    state.counters["screenItems"] = benchmark::Counter(items);
    state.counters["overlays"] = benchmark::Counter(static_cast<double>(controller.getOverlayItems().size()));
    state.counters["filters"] = benchmark::Counter(static_cast<double>(controller.getMouseFilters().size()));
    state.counters["placedItems"] = benchmark::Counter(placedItems);
    state.counters["unchangedGeometryWritten"] = benchmark::Counter(geometryChanges);
}
BENCHMARK(tutorialOverlayUpdatePerFrame)->Unit(benchmark::kMicrosecond);

} // namespace
