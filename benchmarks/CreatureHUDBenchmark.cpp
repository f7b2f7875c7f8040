// Creature HUDs over the map on screen (run under Xvfb, Mesa): 60 creatures entering the view
// in one frame, and the steady state of 60 HUDs following their creatures. A frame is the
// HUD refresh, the window's update and render; the items and their bars are incubated between
// frames, as in the client's window.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include "support/TCreatureHUDSessionDouble.h"
#include "support/TOverlayInWindow.h"
#include "qmlcomponents/QmlTypeRegistration.h"
#include "qmlcomponents/TCreatureHUDController.h"
#include "qmlcomponents/TCreatureHUDOverlayController.h"
#include "renderer/TWorldMapCamera.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"

using namespace velmo;
using namespace velmo::worldmap;

namespace {

constexpr int s_Creatures = 60;

using THUDSession = testsupport::TCreatureHUDSessionDouble;

struct THUDsOnScreen
{
    THUDsOnScreen()
    {
        m_pSession->m_pCamera->setViewPosition(3200, 3264);
        m_pSession->m_pCamera->updateMatrices();
    }
    /// 60 monsters spread over the view, moved right by Offset sub-fields.
    void setCreatures(int Offset)
    {
        m_pSession->m_pHuds->m_Huds.clear();
        for (int i = 0; i < s_Creatures; ++i) {
            TCreatureHUDRenderInfo info;
            info.m_CreatureId = 1000 + i;
            info.m_Name = QStringLiteral("Creature %1").arg(i);
            info.m_Position = TWorldMapSubfieldCoordinate((93 + i % 15) * 32 + Offset, (95 + i / 15 * 2) * 32, 7);
            info.m_HealthPercent = quint8(i + 20);
            info.m_ShowHealthBar = true;
            m_pSession->m_pHuds->m_Huds.push_back(info);
        }
    }
    /// One frame; returns the milliseconds of HUD refresh and event handling, without waiting.
    double frame(TCreatureHUDOverlayController &Controller)
    {
        QElapsedTimer timer;
        timer.start();
        Controller.refreshCreatureHUDs();
        const qint64 refreshed = timer.nsecsElapsed();
        QEventLoop loop;
        QObject::connect(&m_Window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        m_Window.update();
        loop.exec();
        m_LastRefreshMs = refreshed / 1e6;
        return timer.nsecsElapsed() / 1e6;
    }
    static bool allShown(const TCreatureHUDOverlayController &Controller)
    {
        const auto &controllers = Controller.getControllers();
        return controllers.size() == s_Creatures
               && std::all_of(controllers.begin(), controllers.end(), [](const auto &pHud) { return pHud->getItem(); });
    }

    testsupport::TOverlayInWindow m_Screen;
    QQuickWindow &m_Window = m_Screen.m_Window;
    QQuickItem *const m_pOverlay = m_Screen.m_pOverlay.get();
    std::shared_ptr<THUDSession> m_pSession = std::make_shared<THUDSession>();
    double m_LastRefreshMs = 0;
};

void BM_CreatureHUDsEnterTheView(benchmark::State &state)
{
    THUDsOnScreen screen;
    screen.setCreatures(0);
    double slowestFrame = 0;
    int mostFrames = 0;
    const auto enter = [&screen](double &Slowest, int &Frames) {
        TCreatureHUDOverlayController controller(screen.m_pOverlay);
        controller.setGameSession(screen.m_pSession);
        int frames = 0;
        while (!THUDsOnScreen::allShown(controller) && frames < 100) {
            Slowest = std::max(Slowest, screen.frame(controller));
            ++frames;
        }
        Frames = std::max(Frames, frames);
    };
    // The first HUDs of a session compile the HUD's parts; a running client has done so.
    double warmUpFrame = 0;
    int warmUpFrames = 0;
    enter(warmUpFrame, warmUpFrames);
    for (auto _ : state)
        enter(slowestFrame, mostFrames);
    state.counters["firstEverSlowestFrameMs"] = warmUpFrame;
    state.counters["slowestFrameMs"] = slowestFrame;
    state.counters["framesUntilShown"] = mostFrames;
}
BENCHMARK(BM_CreatureHUDsEnterTheView)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CreatureHUDsSteady(benchmark::State &state)
{
    THUDsOnScreen screen;
    screen.setCreatures(0);
    TCreatureHUDOverlayController controller(screen.m_pOverlay);
    controller.setGameSession(screen.m_pSession);
    for (int frames = 0; frames < 100 && !THUDsOnScreen::allShown(controller); ++frames)
        screen.frame(controller);
    int offset = 0;
    double refreshMs = 0;
    for (auto _ : state) {
        // Walking creatures: every HUD moves by a pixel each frame.
        screen.setCreatures(++offset % 32);
        screen.frame(controller);
        refreshMs += screen.m_LastRefreshMs;
    }
    state.counters["refreshMs"] = refreshMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CreatureHUDsSteady)->Unit(benchmark::kMillisecond);

} // namespace
