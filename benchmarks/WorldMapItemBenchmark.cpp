// One frame of the WorldMap item on screen (run under Xvfb, Mesa): the scene-graph update and the
// render of a full view, 17 x 13 fields of ten 32 x 32 sprites each. Standing still every
// sprite keeps its node; walking moves them all by a pixel, so every node is made anew.
#include <benchmark/benchmark.h>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include "renderer/RendererTestSheets.h"
#include "support/TWorldMapSessionDouble.h"
#include "config/TClientOptions.h"
#include "gamewindow/QmlTypeRegistration.h"
#include "qmlcomponents/TWorldMapQuickItem.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "renderer/TWorldMapCamera.h"
#include "renderer/TWorldMapRenderProvider.h"
#include "velmoshared/RootContextPropertyNames.h"
#include "worldmap/TWorldMapViewport.h"

using namespace velmo;
using namespace velmo::worldmap;

namespace {

using TMapSession = testsupport::TWorldMapSessionDouble;

// Members are destroyed in reverse order, so the item, declared last, goes before the engine and
// the window it was created with. The texture provider likewise has to follow the window and the
// sheets it is given.
struct TMapOnScreen
{
    TMapOnScreen()
    {
        m_pSheets->addCompressedSpritesheet(QStringLiteral("a"), renderertest::pngOf(renderertest::sheetImage(0)));
        // Set before the component is created, so the item finds the property in its context from
        // the start.
        m_Engine.rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                                   &m_Provider);
        QQmlComponent component(&m_Engine);
        // The import resolves only after main() has registered the QML types. The size is 15 x 11
        // fields of 32 pixels.
        component.setData("import com.dunmark.qmlcomponents 1.0\nWorldMap { width: 480; height: 352 }", QUrl());
        m_pItem.reset(qobject_cast<TWorldMapQuickItem *>(component.create()));
        // This sets the visual parent only; the unique pointer still owns the item.
        m_pItem->setParentItem(m_Window.contentItem());
        m_Window.resize(480, 352);
        m_Window.show();
        m_pSession->m_pViewport->setCenterField({100, 100, 7});
        m_pItem->setGameSession(m_pSession);
    }
    /// The visible fields and a field around, each with ten sprites, shifted by Offset pixels.
    void setView(int Offset)
    {
        auto &commands = *m_pSession->m_pProvider->getDrawCommands();
        commands.clear();
        // Centred on field (100, 100): x runs 8 fields to either side and y 6, one more than the
        // item can show. This gives 17 x 13 x 10 = 2,210 commands.
        for (int x = 92; x < 109; ++x) {
            for (int y = 94; y < 107; ++y) {
                for (int layer = 0; layer < 10; ++layer) {
                    TSpriteDrawCommand command;
                    // The sprite number follows from its cell in a grid 12 wide: x = 100 and layer
                    // 3 give column 4, row 3 and number 1 + 36 + 4 = 41.
                    command.m_pSpriteInfo = renderertest::sheetSprite(QStringLiteral("a"), 1 + layer * 12 + x % 12,
                                                                      x % 12, layer);
                    command.m_X = (x + 7) * 32 + Offset;
                    command.m_Y = (y + 7) * 32 + Offset;
                    // The size before the insertion numbers the commands from 0 to 2,209, so a
                    // sprite keeps its key from one view to the next and only its position
                    // differs.
                    command.m_Key = static_cast<quint64>(commands.size());
                    commands.push_back(command);
                }
            }
        }
    }
    // The signal is connected before the update is requested, so the swap cannot be missed. The
    // timer ends the wait after a second if no frame comes, and that wait would then count in the
    // measured time.
    void frame()
    {
        QEventLoop loop;
        QObject::connect(&m_Window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        m_pItem->update();
        loop.exec();
    }

    QQuickWindow m_Window;
    QQmlEngine m_Engine;
    std::shared_ptr<sprites::TSpritesheetManager> m_pSheets = renderertest::sheetManager();
    renderer::TAppearanceInstanceSpriteInfoTextureProvider m_Provider{
        &m_Window, std::make_shared<renderer::TAppearanceInstanceSpriteResolver>(m_pSheets)};
    std::shared_ptr<TMapSession> m_pSession = std::make_shared<TMapSession>();
    std::unique_ptr<TWorldMapQuickItem> m_pItem;
};

void BM_WorldMapFrame(benchmark::State &state)
{
    TMapOnScreen map;
    map.setView(0);
    // Until the sheet is decompressed and every sprite has its node.
    for (int attempt = 0; attempt < 200 && map.m_pItem->cachedNodeCount() < 17 * 13 * 10; ++attempt)
        map.frame();
    const bool walking = state.range(0) != 0;
    int offset = 0;
    for (auto _ : state) {
        // Walking also times the rebuilding of the command list. The offset runs from 1 to 31 and
        // then returns to 0, so the view never moves more than a field away.
        if (walking)
            map.setView(++offset % 32);
        map.frame();
    }
    // 2,210 here confirms that the full view was on screen.
    state.counters["nodes"] = static_cast<double>(map.m_pItem->cachedNodeCount());
}
BENCHMARK(BM_WorldMapFrame)->Arg(0)->Arg(1)->ArgName("walking")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Must be set before the first window exists, because Qt chooses its render loop then. The
    // basic loop renders on the GUI thread, so the event loop in frame() drives the drawing
    // itself.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    gamewindow::registerQmlTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
