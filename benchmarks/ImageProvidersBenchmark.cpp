// What the image strips cost: registering the twenty providers at start-up (decoding every strip
// of the graphics pack beside the program) and serving one 32 x 32 frame to QML.
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QQmlEngine>
#include "velmoshared/resourceshelper/ImageProviders.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"
#include "velmoshared/resourceshelper/TImagestripImageProvider.h"

namespace {

// What registration adds to start-up is the difference between these two: the client's engine
// exists before it registers.
void createEngine(benchmark::State &state)
{
    for (auto _ : state) {
        QQmlEngine engine;
    }
}
BENCHMARK(createEngine)->Unit(benchmark::kMillisecond);

void createEngineAndRegisterProviders(benchmark::State &state)
{
    for (auto _ : state) {
        QQmlEngine engine;
        velmo::shared::registerImageProviders(&engine);
    }
}
BENCHMARK(createEngineAndRegisterProviders)->Unit(benchmark::kMillisecond);


void serveOneFrame(benchmark::State &state)
{
    QImage strip(32 * 140, 32, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::darkCyan);
    velmo::shared::TImagestripImageProvider provider(strip);
    QSize size;
    int frame = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(provider.requestImage(QString::number(frame), &size, QSize()));
        frame = (frame + 1) % 140;
    }
}
BENCHMARK(serveOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    velmo::shared::registerResourcesBinaryFiles({QStringLiteral("graphics")});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
