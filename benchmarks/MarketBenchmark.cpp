// The market dialog's slow paths: a name search while the player types, over 5,000 traded
// types, and a listing of 500 offers refreshed into the open listing and made into the
// dialog's offer objects.
#include <memory>
#include <vector>
#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include "MarketBenchmarkData.h"
#include "market/TMarketStorage.h"
#include "market/marketdisplay/TDisplayMarketOffer.h"

namespace {

using namespace velmo;
using namespace velmo::benchmarks;

void nameSearch(benchmark::State &state)
{
    const auto pStorage = tradedTypes();
    for (auto _ : state) {
        benchmark::DoNotOptimize(pStorage->findByName(QStringLiteral("SWORD")).size());
    }
    state.counters["types"] = TypeCount;
}

void offerListing(benchmark::State &state)
{
    const auto pTypes = tradedTypes();
    market::TMarketStorage storage(pTypes, std::make_shared<TRichPlayer>());
    storage.setMarketOffers(10000, offers(0));
    const market::TMarketOfferList refreshed = offers(17);
    std::size_t shownCount = 0;
    for (auto _ : state) {
        // Every offer of the open listing comes again, changed: the merge's worst case.
        storage.setMarketOffers(10000, refreshed);
        std::vector<std::unique_ptr<market::TDisplayMarketOffer>> shown;
        for (const auto *pSide : {&storage.getMarketOffers().m_BuyOffers, &storage.getMarketOffers().m_SellOffers}) {
            for (const market::TMarketOffer &offer : *pSide) {
                shown.push_back(std::make_unique<market::TDisplayMarketOffer>(
                    offer, pTypes->getName(offer.m_AppearanceTypeID), static_cast<int>(offer.m_Amount), false));
                benchmark::DoNotOptimize(shown.back()->getTotalPriceText());
            }
        }
        shownCount = shown.size();
    }
    state.counters["shown"] = static_cast<double>(shownCount);
}

} // namespace

BENCHMARK(nameSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(offerListing)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
