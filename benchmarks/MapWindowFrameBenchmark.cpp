// The map window's work of one frame on screen (run under Xvfb, Mesa): the map window controller
// (camera scale, light map, map, creature HUDs, markers, bubbles, numbers, and the actions, cursor,
// highlight and hovered field under the mouse) and the mouse cursor controller, with the test
// server's full view and 50 creatures in it. The session's own frame preparation and the
// rendering are not counted there; the rendered-frame benchmark counts both, with the map drawn
// from the generated sprite sheets in each of the pane's four render states.
#include <benchmark/benchmark.h>
#include <ctime>
#include <QCursor>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "CrowdedFullMap.h"
#include "WaitForFrame.h"
#include "support/TGeneratedAppearances.h"
#include "support/TEventLoop.h"
#include "support/TFullMapReplay.h"
#include "support/TPointerRestore.h"
#include "support/TReplayTestSession.h"
#include "config/EControlScheme.h"
#include "config/TClientOptions.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "input/MouseBindingTables.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/QmlTypeRegistration.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "velmoshared/RootContextPropertyNames.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"

using namespace velmo;

namespace {

using TMap = testsupport::TFullMapReplay;
namespace proto = protobuf::protocol;

constexpr int s_Creatures = 50;

/// The map window pane in the window at the given size, shown; nothing (and the benchmark
/// skipped) when the view cannot be made.
std::unique_ptr<QQuickItem> showPane(benchmark::State &State, QQmlEngine &engine, QQuickWindow &window, QSizeF size)
{
    QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/MapWindowPane.qml")));
    std::unique_ptr<QQuickItem> pPane(qobject_cast<QQuickItem *>(component.create()));
    if (!pPane) {
        State.SkipWithError(qPrintable(component.errorString()));
        return nullptr;
    }
    pPane->setParentItem(window.contentItem());
    pPane->setSize(size);
    window.show();
    return pPane;
}

void BM_MapWindowAndCursorFrame(benchmark::State &State)
{
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(700, 620);
    std::unique_ptr<QQuickItem> pPane = showPane(State, engine, window, QSizeF(700, 610));
    if (!pPane) {
        return;
    }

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

/// The processor time of the whole process (the GUI thread and the GL driver's threads), in seconds.
double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

/// Arguments: stretched (1) or at its own size (0), lit (1) or unlit (0). Each iteration prepares
/// the session's frame, runs the map window's frame work and waits until the frame is on screen.
void BM_MapWindowRenderedFrame(benchmark::State &State)
{
    const bool stretched = State.range(0) != 0;
    const bool lit = State.range(1) != 0;
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(830, 610);
    renderer::TAppearanceInstanceSpriteInfoTextureProvider sprites(
        &window, std::make_shared<renderer::TAppearanceInstanceSpriteResolver>(testsupport::loadGeneratedSpritesheets()));
    engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider, &sprites);
    std::unique_ptr<QQuickItem> pPane = showPane(State, engine, window, QSizeF(830, stretched ? 600 : 362));
    if (!pPane) {
        return;
    }

    auto pOptions = std::make_shared<config::TClientOptions>(nullptr);
    config::TGraphicsOptions graphics = pOptions->getGraphicsOptions();
    graphics.m_GameWindowFixedSize = !stretched;
    graphics.m_LightEffects = lit;
    pOptions->setGraphicsOptions(graphics);
    testsupport::TReplayTestSessionMaker maker;
    auto pSession = maker.makeSession();
    enqueueCrowdedWorld(*pSession->getProtocolMessageQueue(), s_Creatures);
    gamewindow::TMapWindowController controller(&engine, pPane.get(), pOptions, nullptr, nullptr);
    controller.connectToGameSession(pSession);
    const auto *pWorldMap = pPane->findChild<worldmap::TWorldMapQuickItem *>(QStringLiteral("worldmap"));
    qint64 now = 0;
    const auto frame = [&] {
        now += 16;
        pSession->onPrepareNextFrameToRender(shared::TMicroseconds(now * 1000));
        controller.updateBeforeRenderFrame();
        waitForFrame(window);
    };
    // Every sprite sheet decompressed and every HUD made: the steady state is what counts.
    testsupport::waitUntil(
        [&] {
            frame();
            const std::size_t nodes = pWorldMap->cachedNodeCount();
            return nodes > 0 && nodes == pSession->getWorldMapRenderProvider()->getDrawCommands()->size() &&
                   controller.getCreatureHUDOverlayController()->getControllers().size() >= s_Creatures;
        },
        15000);

    TFrameBudget budget;
    const double guiStart = threadSeconds();
    const double processStart = processSeconds();
    for (auto _ : State) {
        budget.startFrame();
        frame();
        State.SetIterationTime(budget.endFrame());
    }
    const auto frames = static_cast<double>(State.iterations());
    State.counters["guiThreadCpuMsPerFrame"] = (threadSeconds() - guiStart) * 1000 / frames;
    State.counters["processCpuMsPerFrame"] = (processSeconds() - processStart) * 1000 / frames;
    State.counters["sprites"] = static_cast<double>(pWorldMap->cachedNodeCount());
    budget.report(State);
}
BENCHMARK(BM_MapWindowRenderedFrame)
    ->ArgNames({"stretched", "lit"})
    ->ArgsProduct({{0, 1}, {0, 1}})
    ->UseManualTime()
    ->MinTime(3.0)
    ->Unit(benchmark::kMicrosecond);

} // namespace
