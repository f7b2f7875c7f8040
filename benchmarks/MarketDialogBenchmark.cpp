// The market dialog on screen (run under Xvfb, Mesa): a keystroke in the search lists the
// matching types of 5,000, and a listing of 500 offers replaces the shown one. One iteration
// ends with the first frame that shows the new list.
#include <memory>
#include <benchmark/benchmark.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "MarketBenchmarkData.h"
#include "WaitForFrame.h"
#include "support/TEventLoop.h"
#include "support/TGameSessionDouble.h"
#include "game/TPlayerData.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDialogStackController.h"
#include "input/TEventFilterManager.h"
#include "market/TMarketStorage.h"
#include "market/marketdialog/TMarketController.h"

using namespace velmo;
using namespace velmo::benchmarks;

namespace {

/// The market open in a window, over a session whose storage lists the 5,000 types.
class TOpenMarket
{
public:
    TOpenMarket()
    {
        m_Window.resize(1000, 760);
        m_Window.show();
        gamewindow::instances::DialogStack =
            std::make_shared<gamewindow::TDialogStackController>(std::make_shared<input::TEventFilterManager>());
        m_pSession->m_pPlayerData = std::make_shared<game::TPlayerData>(1, false);
        m_pSession->m_pMarketStorage = std::make_shared<market::TMarketStorage>(tradedTypes(), m_pSession->m_pPlayerData);
        m_pController = std::make_unique<market::TMarketController>(&m_Engine, m_Window.contentItem());
        m_pController->connectToGameSession(m_pSession);
        m_pController->showDialog();
    }
    ~TOpenMarket()
    {
        m_pController.reset();
        gamewindow::instances::DialogStack.reset();
    }

    QQuickItem *part(const char *name) const
    {
        return m_pController->getDialogItem()->findChild<QQuickItem *>(QString::fromLatin1(name));
    }
    /// Waits until the condition holds, then for the frame that shows it.
    bool drawnWhen(const std::function<bool()> &shown)
    {
        if (!testsupport::waitUntil(shown)) {
            return false;
        }
        waitForFrame(m_Window);
        return true;
    }

    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<testsupport::TGameSessionDouble> m_pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::unique_ptr<market::TMarketController> m_pController;
};

void BM_MarketSearchKeystroke(benchmark::State &state)
{
    TOpenMarket market;
    QQuickItem *pItems = market.part("itemView");
    const QString texts[] = {QStringLiteral("sword"), QStringLiteral("swor")};
    int typed = 0;
    for (auto _ : state) {
        const QString text = texts[typed++ % 2];
        market.m_pController->onMarketCategorySelected(text, false, false, false, false);
        const int expected = static_cast<int>(market.m_pSession->m_pMarketStorage->getCategoryItems().size());
        if (!market.drawnWhen([&] { return pItems->property("count").toInt() == expected; })) {
            state.SkipWithError("the list was never drawn");
            break;
        }
    }
    state.counters["types"] = TypeCount;
}

void BM_MarketOfferTableReplaced(benchmark::State &state)
{
    TOpenMarket market;
    market.m_pController->onMarketCategoryItemSelected(10000);
    QQuickItem *pTable = market.part("sellOffersTable");
    const market::TMarketOfferList listings[] = {offers(0), offers(17)};
    int shown = 0;
    for (auto _ : state) {
        // Another object each time, so the whole listing is replaced rather than merged.
        market.m_pSession->m_pMarketStorage->setMarketOffers(10000 + shown % 2, listings[shown % 2]);
        ++shown;
        const int expected = static_cast<int>(market.m_pSession->m_pMarketStorage->getMarketOffers().m_SellOffers.size());
        if (!market.drawnWhen([&] {
                QObject *pView = pTable->property("item").value<QObject *>();
                return pView && pView->property("rowCount").toInt() == expected;
            })) {
            state.SkipWithError("the offers were never drawn");
            break;
        }
    }
    state.counters["offers"] = OfferCount;
}

} // namespace

BENCHMARK(BM_MarketSearchKeystroke)->Unit(benchmark::kMillisecond)->Iterations(40);
BENCHMARK(BM_MarketOfferTableReplaced)->Unit(benchmark::kMillisecond)->Iterations(40);
