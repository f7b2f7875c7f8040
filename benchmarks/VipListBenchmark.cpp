// At login the server sends the whole VIP list one entry at a time, and every entry adds its rows
// to the widget's list, which places them among what it shows. This measures the whole login
// burst, with groups shown and the list sorted by state and name, from 25 to 800 VIPs: the time
// must grow with the number of VIPs, not with its square, and 800 VIPs take under 20 ms.
#include <memory>
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include "creatures/TVipStorage.h"
#include "gamewindow/sidebar/TVipWidgetDataModel.h"
#include "gamewindow/sidebar/TVipWidgetDataModelSortFilterProxy.h"

using namespace velmo;

namespace {

void BM_VipListLoginBurst(benchmark::State &state)
{
    const auto count = static_cast<creatures::TCharacterID>(state.range(0));
    for (auto _ : state) {
        auto pStorage = std::make_shared<creatures::TVipStorage>();
        pStorage->setVipGroups({{1, "Friends", true}, {2, "Guild", false}, {3, "Hunting", true}}, 2);
        gamewindow::TVipWidgetDataModel model;
        gamewindow::TVipWidgetDataModelSortFilterProxy proxy;
        proxy.setDynamicSortFilter(true);
        proxy.sort(0, Qt::AscendingOrder);
        proxy.setSortCriteria({2, 0});
        proxy.setShowGroups(true);
        proxy.setSourceModel(&model);
        model.setVipStorage(pStorage);
        for (creatures::TCharacterID id = 1; id <= count; ++id) {
            std::vector<quint8> groups;
            if (id % 3 != 0) {
                groups.push_back(static_cast<quint8>(id % 3));
            }
            if (id % 5 == 0) {
                groups.push_back(3);
            }
            pStorage->addOrUpdateVip(id, QStringLiteral("Character %1").arg((id * 7919) % 1000), QString(),
                                     static_cast<quint8>(id % 11), false,
                                     id % 4 == 0 ? creatures::EVipState::Online : creatures::EVipState::Offline, groups);
        }
        benchmark::DoNotOptimize(proxy.rowCount());
    }
}
BENCHMARK(BM_VipListLoginBurst)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
