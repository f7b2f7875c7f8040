// The options dialog on screen (run under Xvfb, Mesa): from the game action that asks for it to
// the first frame that shows the dialog. The tab pages are made when their tab is first shown,
// so the view holds the general page only; the player should see the dialog within 200 ms.
#include <benchmark/benchmark.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "support/TEventLoop.h"
#include "config/TClientOptions.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/options/TOptionMenuController.h"
#include "input/TEventFilterManager.h"
#include "input/actions/TGameActionOpenOptionDialog.h"

using namespace velmo;

namespace {

void openOnTab(benchmark::State &state, int Tab)
{
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1000, 760);
    window.show();
    gamewindow::instances::DialogStack =
        std::make_shared<gamewindow::TDialogStackController>(std::make_shared<input::TEventFilterManager>());
    {
        gamewindow::TRendererAvailability renderers;
        renderers.m_IsSupported = [](config::EQtRenderer renderer) {
            return renderer == config::EQtRenderer::Automatic || renderer == config::EQtRenderer::Software;
        };
        gamewindow::TOptionMenuController controller(std::make_shared<config::TClientOptions>(nullptr), nullptr,
                                                     renderers, nullptr, &engine,
                                                     window.contentItem());
        const auto action = std::make_shared<input::TGameActionOpenOptionDialog>(Tab);
        for (auto _ : state) {
            state.PauseTiming();
            controller.onCancelClicked();
            testsupport::waitUntil([&] { return !controller.getDialogItem(); });
            state.ResumeTiming();

            controller.handleGameAction(action);
            bool shown = false;
            auto frame = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
                shown = controller.getDialogItem() && controller.getDialogItem()->isVisible();
            });
            window.update();
            if (!testsupport::waitUntil([&] { return shown; })) {
                state.SkipWithError("the dialog was never drawn");
                break;
            }
            QObject::disconnect(frame);
        }
    }
    gamewindow::instances::DialogStack.reset();
}

void BM_OptionsDialogVisibleOnTheGeneralTab(benchmark::State &state)
{
    openOnTab(state, 0);
}
BENCHMARK(BM_OptionsDialogVisibleOnTheGeneralTab)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OptionsDialogVisibleOnTheGraphicsTab(benchmark::State &state)
{
    openOnTab(state, 2);
}
BENCHMARK(BM_OptionsDialogVisibleOnTheGraphicsTab)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
