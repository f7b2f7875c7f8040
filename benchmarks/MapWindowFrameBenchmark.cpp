// The map window's work of one frame on screen (run under Xvfb, Mesa): the map window controller
// (camera scale, light map, map, creature HUDs, markers, bubbles, numbers, and the actions, cursor,
// highlight and hovered field under the mouse) and the mouse cursor controller, with the test
// server's full view and 50 creatures in it. The session's own frame preparation and the
// rendering are not counted.
#include <benchmark/benchmark.h>
#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "CrowdedFullMap.h"
#include "support/TEventLoop.h"
#include "support/TFullMapReplay.h"
#include "support/TPointerRestore.h"
#include "support/TReplayTestSession.h"
#include "config/EControlScheme.h"
#include "config/TClientOptions.h"
#include "gamewindow/DialogInstances.h"
#include "gamewindow/TMapWindowController.h"
#include "gamewindow/TMouseCursorController.h"
#include "input/MouseBindingTables.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/QmlTypeRegistration.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"

using namespace velmo;

namespace {

using TMap = testsupport::TFullMapReplay;
namespace proto = protobuf::protocol;

constexpr int s_Creatures = 50;

void BM_MapWindowAndCursorFrame(benchmark::State &State)
{
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(700, 620);
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
    std::unique_ptr<QQuickItem> pPane(qobject_cast<QQuickItem *>(component.create()));
    if (!pPane) {
        State.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    pPane->setParentItem(window.contentItem());
    pPane->setWidth(700);
    pPane->setHeight(610);
    window.show();

    auto pOptions = std::make_shared<config::TClientOptions>(nullptr);
    auto pCursor = std::make_shared<gamewindow::TMouseCursorController>(nullptr, pOptions);
    gamewindow::instances::MouseCursor = pCursor;
    auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    pMapper->addControlScheme(config::ControlSchemeClassic, input::classicMouseBindings());
    testsupport::TReplayTestSessionMaker maker;
    auto pSession = maker.makeSession();
    auto pQueue = pSession->getProtocolMessageQueue();
    enqueueCrowdedWorld(*pQueue, s_Creatures);
    gamewindow::TMapWindowController controller(&engine, pPane.get(), pOptions, pMapper, nullptr);
    controller.connectToGameSession(pSession);
    // The HUDs are made between frames; the steady state is what counts.
    testsupport::waitUntil(
        [&] {
            pSession->onPrepareNextFrameToRender(shared::TMicroseconds(0));
            controller.updateBeforeRenderFrame();
            return controller.getCreatureHUDOverlayController()->getControllers().size() >= s_Creatures;
        },
        10000);

    testsupport::TPointerRestore pointer;
    QQuickItem *pMapWindow = controller.getMapWindowItem();
    QCursor::setPos(window.mapToGlobal(pMapWindow->mapToScene(QPointF(400, 300)).toPoint()));
    controller.onMapWindowEntered();
    for (auto _ : State) {
        controller.updateBeforeRenderFrame();
        pCursor->updateCursor();
    }
    State.counters["HUDs"] = controller.getCreatureHUDOverlayController()->getControllers().size();
    gamewindow::instances::MouseCursor.reset();
}
BENCHMARK(BM_MapWindowAndCursorFrame)->Unit(benchmark::kMicrosecond);

} // namespace
