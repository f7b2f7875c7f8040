// What the player waits for when a trader's list of 100 goods arrives while the trade widget is
// open: from the offer message to the next frame the widget shows, with the rows rebuilt and
// their delegates made. Two offers of different goods take turns, so every message replaces
// the whole list.
#include <memory>
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "support/TReplayTestSession.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "SidebarRowWindow.h"
#include "WaitForFrame.h"

namespace {

using namespace velmo;
namespace proto = ::velmo::protobuf::protocol;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

constexpr int GoodsPerTrader = 100;

proto::GameserverMessageNPCOffer traderOffer(int Variant)
{
    proto::GameserverMessageNPCOffer message;
    message.set_npc_name("Trader");
    for (int index = 0; index < GoodsPerTrader; ++index) {
        proto::NPCOffer &offer = *message.add_offers();
        offer.mutable_object()->set_type_id(index % 2 ? Catalogue::StackableObject : Catalogue::ContainerObject);
        offer.set_name(QStringLiteral("good %1 of %2").arg(index).arg(Variant).toStdString());
        offer.set_weight(static_cast<quint32>(100 + index));
        offer.set_buy_price(static_cast<quint32>(10 + index * 3 + Variant));
        offer.set_sell_price(static_cast<quint32>(5 + index));
    }
    return message;
}

void rebuildHundredGoodListUntilShown(benchmark::State &state)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(benchmarks::SidebarRowWindowQml, QUrl(QStringLiteral("qrc:/qml/BenchmarkWindow.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        state.SkipWithError(component.errorString().toStdString().c_str());
        return;
    }
    testsupport::TReplayTestSessionMaker maker;
    const std::shared_ptr<testsupport::TReplayTestSession> pSession = maker.makeSession();
    gamewindow::TSidebarManager sidebars(&engine, window->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar")),
                                         nullptr);
    gamewindow::TNPCTradeController controller(window->contentItem(), &engine);
    controller.connectToGameSession(pSession);
    sidebars.addWidgetWhereItFits(&controller);
    trade::TNPCTradeProtocolMessageHandler &handler = *pSession->getNPCTradeProtocolMessageHandler();
    handler.handleNPCOfferMessage(traderOffer(0));
    waitForFrame(*window);
    const bool replaceList = state.range(0) != 0;
    int variant = 0;
    for (auto _ : state) {
        variant = 1 - variant;
        const proto::GameserverMessageNPCOffer offer = traderOffer(variant);
        QElapsedTimer timer;
        timer.start();
        if (replaceList) {
            handler.handleNPCOfferMessage(offer);
        }
        waitForFrame(*window);
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
    }
    state.counters["listedGoods"] = benchmark::Counter(controller.getTraderInventory().size());
}
// Argument 0 is the bare frame with nothing new, the floor the display's frame pacing sets.
BENCHMARK(rebuildHundredGoodListUntilShown)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
