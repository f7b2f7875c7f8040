// The store on screen (run under Xvfb, Mesa): the server's answer to a store request opens the
// dialog, whose view chooses the first category, and that category's 50 offers are listed and
// drawn. No pictures are fetched. One iteration ends with the first frame that shows the offers.
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTranslator>
#include "support/TEventLoop.h"
#include "support/TGameSessionDouble.h"
#include "config/TClientOptions.h"
#include "game/TPlayerData.h"
#include "gamewindow/base/DialogInstances.h"
#include "gamewindow/base/TDialogStackController.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "input/TEventFilterManager.h"
#include "market/TMarketAppearanceStorage.h"
#include "market/TMarketStorage.h"
#include "gamewindow/QmlTypeRegistration.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"

using namespace velmo;

namespace {

// Times repeated openings of one dialog controller on an in-memory store. main loads resources,
// QML types and translations before the benchmarks run. The handler and the session share one
// storage: fillStore writes to it while the clock is paused, then the handler's signal makes the
// controller open the dialog on that data. The frameSwapped callback ends the iteration once the
// table has s_Offers rows, so this constant is both the number stored and the number waited for.
constexpr int s_Offers = 50;

/// What the server's answer and the category's offers leave in the storage.
void fillStore(store::TStoreStorage &storage)
{
    for (const char *name : {"Premium", "Mounts", "Outfits", "Boosts"}) {
        store::TStoreCategory category;
        category.m_Name = QString::fromLatin1(name);
        category.m_Description = QStringLiteral("Things of the store.");
        storage.addOrUpdateCategory(category, QString());
    }
    std::vector<store::TStoreOffer> offers;
    for (int index = 0; index < s_Offers; ++index) {
        store::TStoreOffer offer;
        offer.m_OfferID = static_cast<store::TOfferID>(100 + index);
        offer.m_Name = QStringLiteral("Offer number %1").arg(index);
        offer.m_Description = QStringLiteral("What offer %1 brings.\nAnd more.").arg(index);
        // Price, availability and highlight vary with the index: offer 7 costs 25 * 8 = 200,
        // cannot be bought because 7 % 7 is 0, and has highlight state 7 % 4 = 3.
        offer.m_Price = static_cast<quint32>(25 * (index + 1));
        offer.m_CanBeBought = index % 7 != 0;
        offer.m_HighlightState = index % 4;
        offer.m_ImageIdentifiers = {QStringLiteral("offer-%1.png").arg(index)};
        offers.push_back(offer);
    }
    // The offers must belong to the category the view chooses by itself, the first one added;
    // otherwise the wait for 50 rows would not end in success.
    storage.setCategoryOffers(QStringLiteral("Premium"), offers);
}

void BM_StoreFirstCategoryWithFiftyOffers(benchmark::State &state)
{
    QQmlEngine engine;
    QQuickWindow window;
    window.resize(1000, 760);
    window.show();
    // This global is set before the controller exists and reset only after the inner scope has
    // destroyed it, so the stack is there for the controller's whole life.
    gamewindow::instances::DialogStack =
        std::make_shared<gamewindow::TDialogStackController>(std::make_shared<input::TEventFilterManager>());
    auto pStorage = std::make_shared<store::TStoreStorage>();
    auto pHandler = std::make_shared<store::TStoreProtocolMessageHandler>(
        pStorage, std::make_shared<market::TMarketStorage>(std::make_shared<market::TMarketAppearanceStorage>(nullptr),
                                                           std::make_shared<game::TPlayerData>(1, false)));
    auto pSession = std::make_shared<testsupport::TGameSessionDouble>();
    pSession->m_pStoreStorage = pStorage;
    pSession->m_pStoreProtocolMessageHandler = pHandler;
    {
        gamewindow::TStoreDialogController controller(store::createDynamicallyLoadedImageManager(),
                                                      std::make_shared<config::TClientOptions>(nullptr),
                                                      pSession->m_pClock, &engine, window.contentItem());
        controller.connectToGameSession(pSession);
        for (auto _ : state) {
            state.PauseTiming();
            controller.requestClose();
            pHandler->openStore(store::EServiceType{});
            fillStore(*pStorage);
            // The old dialog must be gone before the clock resumes, or getDialogItem() below could
            // return it instead of the new one.
            testsupport::waitUntil([&] { return !controller.getDialogItem(); });
            state.ResumeTiming();

            Q_EMIT pHandler->requestOpenStoreDialog();
            QQuickItem *offers = controller.getDialogItem()->findChild<QQuickItem *>(QStringLiteral("offersTable"));
            bool drawn = false;
            auto frame = QObject::connect(&window, &QQuickWindow::frameSwapped, [&] {
                // A frame swapped while the table has fewer rows leaves this false, and the wait
                // goes on to a later frame.
                drawn = offers->property("rowCount").toInt() == s_Offers;
            });
            if (!testsupport::waitUntil([&] { return drawn; })) {
                state.SkipWithError("the offers were never drawn");
                // Unlike a return, break still reaches the reset of the global dialog stack.
                break;
            }
            // The callback refers to locals of this iteration, so it must not stay connected for
            // the frames of the next one.
            QObject::disconnect(frame);
        }
    }
    gamewindow::instances::DialogStack.reset();
}
BENCHMARK(BM_StoreFirstCategoryWithFiftyOffers)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    // The basic loop renders on the GUI thread, so the frameSwapped callback runs there too and
    // can set a plain bool. It has to be chosen before the first window is created.
    qputenv("QSG_RENDER_LOOP", "basic");
    QGuiApplication application(argc, argv);
    shared::registerResourcesBinaryFiles({QStringLiteral("graphics")});
    gamewindow::registerQmlTypes();
    // The texts the player reads, as the client loads them.
    QTranslator english;
    if (english.load(QStringLiteral("client.en"), QCoreApplication::applicationDirPath())) {
        QCoreApplication::installTranslator(&english);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
