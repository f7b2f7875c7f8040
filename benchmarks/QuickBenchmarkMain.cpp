// The main of the benchmarks that draw Qt Quick items: the client's pictures and QML types are
// there, and frames are rendered on the GUI thread so a benchmark times them where it runs.
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include "gamewindow/QmlTypeRegistration.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"

int main(int argc, char **argv)
{
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    velmo::shared::registerResourcesBinaryFiles({QStringLiteral("graphics")});
    velmo::gamewindow::registerQmlTypes();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
