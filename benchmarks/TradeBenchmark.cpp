#include <benchmark/benchmark.h>
#include "config/TNpcTradeOptions.h"
#include "trade/TNPCTradeStorage.h"

namespace {

using velmo::trade::TNPCTradableGood;
using velmo::trade::TNPCTradeOffer;
using velmo::trade::TNPCTradeStorage;

/// A trader with Count goods of scattered names, prices and weights.
TNPCTradeOffer traderOffer(int Count)
{
    TNPCTradeOffer offer{QStringLiteral("Trader"), {}};
    for (int index = 0; index < Count; ++index) {
        TNPCTradableGood good;
        good.m_Name = QStringLiteral("good %1").arg((index * 7919) % Count, 4, 10, QLatin1Char('0'));
        good.m_BuyPrice = static_cast<quint32>((index * 31) % 997 + 1);
        good.m_SellPrice = good.m_BuyPrice / 2 + 1;
        good.m_Weight = static_cast<quint32>((index * 13) % 500 + 10);
        offer.m_Goods.push_back(good);
    }
    return offer;
}

/// One change of the options re-sorts the 300 goods: alternately by price and by weight.
void BM_ResortThreeHundredGoods(benchmark::State &state)
{
    TNPCTradeStorage storage(nullptr, nullptr, velmo::config::TNpcTradeOptions());
    storage.setTraderOffer(traderOffer(300));
    velmo::config::TNpcTradeOptions options;
    int field = 1;
    for (auto _ : state) {
        options.m_SortFieldWhenBuying = field;
        storage.setTradeOptions(options);
        field = field == 1 ? 2 : 1;
    }
}
BENCHMARK(BM_ResortThreeHundredGoods)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
