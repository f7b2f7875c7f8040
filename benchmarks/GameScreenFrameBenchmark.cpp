// One frame of the whole game screen on screen (run under Xvfb, Mesa): the game window after a
// game login with the map window pane, the cooldown bar, the chat console, a sidebar and the
// frame-rate indicator, the test server's full view with 50 creatures and 10 speech bubbles in it.
// Each iteration prepares the session's frame, runs the per-frame work of the map window, cooldown
// bar and indicator controllers, and waits until the frame is on screen. The counters tell how
// often the cooldown bar's lists were replaced while no cooldown started or ended: never. The
// benchmark's CPU time is the GUI thread's; "ProcessCpuUs" is what the whole process spent per
// frame, the scene graph's render thread and the GL driver's threads included.
#include <algorithm>
#include <ctime>
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include "CrowdedFullMap.h"
#include "WaitForFrame.h"
#include "support/TEventLoop.h"
#include "support/TFullMapReplay.h"
#include "support/TReplayTestSession.h"
#include "config/EControlScheme.h"
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/TCooldownBarController.h"
#include "gamewindow/TFPSLatencyIndicatorController.h"
#include "gamewindow/TGameWindowController.h"
#include "gamewindow/mapwindow/TMapWindowController.h"
#include "gamewindow/base/TMessageDialogController.h"
#include "gamewindow/base/TMouseCursorController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "protocol/TProtocolMessageQueue.h"
#include "input/actions/EGameActionType.h"
#include "input/MouseBindingTables.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionSimple.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "velmoshared/resourceshelper/ImageProviders.h"

using namespace velmo;

namespace {

using TMap = testsupport::TFullMapReplay;
namespace proto = protobuf::protocol;

constexpr int s_Creatures = 50;
constexpr int s_Bubbles = 10;

/// Ten creatures saying something, each at its own place.
void enqueueBubbles(protocol::TProtocolMessageQueue &Queue)
{
    for (int i = 0; i < s_Bubbles; ++i) {
        Queue.enqueueGameserverMessage(TMap::message<proto::GameserverMessageTalk>([i](proto::GameserverMessageTalk &Talk) {
            Talk.set_statement_id(static_cast<quint32>(i + 1));
            Talk.set_speaker_name("Creature " + std::to_string(i + 1));
            Talk.set_speaker_level(20);
            Talk.set_mode(proto::EMessageMode_1);
            Talk.set_text("Anyone selling a shield near the depot? I pay well.");
            Talk.mutable_position()->set_x(static_cast<quint32>(94 + (i % 5) * 3));
            Talk.mutable_position()->set_y(static_cast<quint32>(96 + (i / 5) * 5));
            Talk.mutable_position()->set_z(7);
        }));
    }
}

void BM_GameScreenFrame(benchmark::State &State)
{
    QQmlEngine engine;
    shared::registerImageProviders(&engine);
    QQuickWindow window;
    window.resize(1280, 900);
    auto pOptions = std::make_shared<config::TClientOptions>(nullptr);
    config::TGraphicsOptions graphics = pOptions->getGraphicsOptions();
    graphics.m_GameWindowFixedSize = false;
    pOptions->setGraphicsOptions(graphics);
    auto pCursor = std::make_shared<gamewindow::TMouseCursorController>(nullptr, pOptions);
    gamewindow::instances::MouseCursor = pCursor;

    gamewindow::TGameWindowController gameWindow(std::make_shared<game::TGameActionRouter>(), &engine, pOptions,
                                                 window.contentItem(), std::make_shared<input::TEventFilterManager>(),
                                                 QUrl());
    gameWindow.createView();
    gameWindow.setIngameState();
    window.show();
    const auto named = [&gameWindow](const char *Name) {
        return gameWindow.getGameWindowItem()->findChild<QQuickItem *>(QString::fromLatin1(Name));
    };

    auto pMapper = std::make_shared<input::TMouseInputToGameActionMapper>();
    pMapper->addControlScheme(config::ControlSchemeClassic, input::classicMouseBindings());
    testsupport::TReplayTestSessionMaker maker;
    auto pSession = maker.makeSession();
    auto pQueue = pSession->getProtocolMessageQueue();
    enqueueCrowdedWorld(*pQueue, s_Creatures);
    enqueueBubbles(*pQueue);

    gamewindow::TMapWindowController map(&engine, named("mapWindowPane"), pOptions, pMapper, nullptr);
    gamewindow::TCooldownBarController cooldowns(named("cooldownBar"));
    gamewindow::TFPSLatencyIndicatorController indicator;
    indicator.setIndicatorItem(named("velmoFpsLatencyIndicator"));
    indicator.handleGameAction(std::make_shared<input::TGameActionSimple>(input::GameActionTypeToggleFPSLagIndicator));
    gamewindow::TSidebarManager sidebars(&engine, named("gamewindowSidebar"), named("sidebarManager"));
    map.connectToGameSession(pSession);
    cooldowns.connectToGameSession(pSession);

    qint64 now = 0;
    const auto frameWork = [&] {
        now += 16;
        pSession->onPrepareNextFrameToRender(shared::TMicroseconds(now * 1000));
        map.updateBeforeRenderFrame();
        cooldowns.updateCooldowns();
        indicator.updateFrameRateAndLatency(static_cast<int>(now / 16), 0, 60.0);
        pCursor->updateCursor();
    };
    // The HUDs are made between frames; the steady state is what counts.
    testsupport::waitUntil(
        [&] {
            frameWork();
            waitForFrame(window);
            return map.getCreatureHUDOverlayController()->getControllers().size() >= s_Creatures;
        },
        10000);

    QQuickItem *pBar = named("cooldownBar");
    QSignalSpy groupLists(pBar, SIGNAL(spellGroupCooldownsChanged()));
    QSignalSpy spellLists(pBar, SIGNAL(spellCooldownsChanged()));
    const auto processCpuSeconds = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const double processCpuStart = processCpuSeconds();
    for (auto _ : State) {
        frameWork();
        waitForFrame(window);
    }
    State.counters["ProcessCpuUs"] = (processCpuSeconds() - processCpuStart) * 1e6 /
                                     static_cast<double>(std::max<benchmark::IterationCount>(State.iterations(), 1));
    State.counters["HUDs"] = static_cast<double>(map.getCreatureHUDOverlayController()->getControllers().size());
    State.counters["ListReplacements"] = groupLists.count() + spellLists.count();
    gamewindow::instances::MouseCursor.reset();
}
BENCHMARK(BM_GameScreenFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace
