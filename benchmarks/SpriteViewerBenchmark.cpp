// What a container of 36 sprite viewers costs per frame under the software renderer, where
// every repaint scales the sprite anew; the resident memory after the run shows whether
// textures pile up.
#include <fstream>
#include <memory>
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTest>
#include "appearances/IAppearanceInstanceSpriteInfo.h"
#include "appearances/TAppearanceInstanceSpriteInfoWrapper.h"
#include "gamewindow/QmlTypeRegistration.h"
#include "qmlcomponents/TAppearanceInstanceSpriteViewerQuickItem.h"
#include "renderer/TAppearanceInstanceSpriteInfoTextureProvider.h"
#include "renderer/TAppearanceInstanceSpriteResolver.h"
#include "sprites/TSingleSprite.h"
#include "velmoshared/RootContextPropertyNames.h"
using namespace velmo;

namespace {

/// An object of 32 x 32 in the lower right of a 64 x 64 sprite, as large objects are drawn.
class TObjectInfo : public appearances::IAppearanceInstanceSpriteInfo
{
public:
    int getType() const override { return 0; }
    bool isEqual(const IAppearanceInstanceSpriteInfo &other) const override { return &other == this; }
    QRect getSourceRect() const override { return QRect(32, 32, 32, 32); }
    QSize getSize() const override { return QSize(32, 32); }
    quint32 hash() const override { return 1; }
};

class TSpriteResolver : public renderer::TAppearanceInstanceSpriteResolver
{
public:
    TSpriteResolver() : TAppearanceInstanceSpriteResolver(nullptr)
    {
        QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::darkYellow);
        m_pSprite = std::make_shared<sprites::TSingleSprite>(image);
    }
    sprites::TSpritePointer resolve(const appearances::IAppearanceInstanceSpriteInfo &) override { return m_pSprite; }

private:
    sprites::TSpritePointer m_pSprite;
};

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmRSS:" && status >> value) {
            return value;
        }
    }
    return 0;
}

void repaintContainerOf36Slots(benchmark::State &state)
{
    QQuickView view;
    renderer::TAppearanceInstanceSpriteInfoTextureProvider provider(&view, std::make_shared<TSpriteResolver>());
    view.engine()->rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                                     &provider);
    QQmlComponent component(view.engine());
    component.setData(R"(import QtQuick 2.5
        import com.dunmark.qmlcomponents 1.0
        Grid {
            columns: 4; spacing: 2
            Repeater { model: 36; AppearanceInstanceSpriteViewer { width: 34; height: 34 } }
        })",
                      QUrl());
    std::unique_ptr<QQuickItem> grid(qobject_cast<QQuickItem *>(component.create()));
    grid->setParentItem(view.contentItem());
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(160, 340);
    view.show();
    const auto wrapper = QVariant::fromValue(std::make_shared<appearances::TAppearanceInstanceSpriteInfoWrapper>(
        std::make_shared<TObjectInfo>()));
    // Repeated items are the grid's visual children, not its QObject children.
    QList<qmlcomponents::TAppearanceInstanceSpriteViewerQuickItem *> viewers;
    for (QQuickItem *child : grid->childItems()) {
        if (auto *viewer = qobject_cast<qmlcomponents::TAppearanceInstanceSpriteViewerQuickItem *>(child)) {
            viewers.append(viewer);
        }
    }
    for (auto *viewer : viewers) {
        viewer->setAppearanceInstanceSpriteInfo(wrapper);
    }
    if (!QTest::qWaitForWindowExposed(&view)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    QTest::qWait(100);
    // The first frame must show the 36 pictures, or the loop below would time an empty window.
    const QImage first = view.grabWindow();
    if (first.isNull() || first.pixelColor(20, 20) != QColor(Qt::darkYellow)) {
        state.SkipWithError("the viewers show no picture");
        return;
    }
    const long before = residentKilobytes();
    for (auto _ : state) {
        for (auto *viewer : viewers) {
            viewer->update();
        }
        benchmark::DoNotOptimize(view.grabWindow());
    }
    state.counters["rss_growth_kb"] = static_cast<double>(residentKilobytes() - before);
    view.engine()->rootContext()->setContextProperty(shared::rootcontext::AppearanceInstanceSpriteInfoTextureProvider,
                                                     nullptr);
}
BENCHMARK(repaintContainerOf36Slots)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace

int main(int argc, char **argv)
{
    // The software renderer draws only into a real window: run under a (virtual) X display.
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication application(argc, argv);
    gamewindow::registerQmlTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
