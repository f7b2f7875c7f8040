// A store page of 30 offer pictures (64 x 64) whose images are already in the disk cache: from
// creating the page's image items to the window showing every picture. Run under a (virtual) X
// display; the images come from the local store image server once, before the timing.
#include <benchmark/benchmark.h>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include "qmlcomponents/QmlTypeRegistration.h"
#include "qmlcomponents/TDynamicallyLoadedImageQuickItem.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "support/TEventLoop.h"
#include "support/TStoreImageServer.h"
#include "velmoshared/resourceshelper/ResourcePacks.h"
using namespace velmo;

namespace {

// Builds the same page of pictures again and again from one image manager. The first showPage call
// runs untimed and makes the manager fetch from the local server into a temporary folder; the
// timed calls then find the files there. Each call creates the grid, waits until allShown accepts
// its items and renders a frame. The model count in the QML text must equal this constant, or
// showPage reports failure.
constexpr int s_Pictures = 30;

bool allShown(const QList<qmlcomponents::TDynamicallyLoadedImageQuickItem *> &items)
{
    for (const auto *item : items) {
        const QImage &image = item->image();
        // An item without an image yet fails the size test, so the pixel is read only from a full
        // 64 x 64 picture. An empty list would pass, which is why showPage checks the count first.
        if (image.size() != QSize(64, 64) || image.pixelColor(32, 32) != QColor(Qt::darkCyan)) {
            return false;
        }
    }
    return true;
}

void showStorePageFromTheDiskCache(benchmark::State &state)
{
    testsupport::TStoreImageServer server;
    for (int i = 0; i < s_Pictures; ++i) {
        server.serve(64, QStringLiteral("offer%1.png").arg(i), {64, 64}, Qt::darkCyan);
    }
    // Each call of this function gets a new, empty folder, so the cache has to be filled again
    // before its loop.
    QTemporaryDir cacheFolder;
    const auto manager = store::createDynamicallyLoadedImageManager();
    manager->setCacheDirectory(QDir(cacheFolder.path()));
    manager->setBaseUrl(server.baseUrl());

    QQuickView view;
    // Thirty pictures in 6 columns make 5 rows, and each takes 64 pixels plus 2 of spacing: 396 x
    // 330.
    view.resize(6 * 66, 5 * 66);
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        state.SkipWithError("the window was not shown");
        return;
    }
    QQmlComponent component(view.engine());
    component.setData(R"(import QtQuick 2.5
        import com.dunmark.qmlcomponents 1.0
        Grid {
            property var manager
            columns: 6; spacing: 2
            Repeater {
                model: 30
                DynamicallyLoadedImage {
                    width: 64; height: 64
                    dynamicallyLoadedImageManager: manager
                    imageKey: "offer" + index + ".png"
                }
            }
        })",
                      QUrl());
    const auto showPage = [&]() -> std::unique_ptr<QQuickItem> {
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem *>(component.beginCreate(view.rootContext())));
        // Set between beginCreate and completeCreate, so the manager is in place when the Repeater
        // creates its items on completion.
        page->setProperty("manager", QVariant::fromValue<QObject *>(manager.get()));
        component.completeCreate();
        page->setParentItem(view.contentItem());
        QList<qmlcomponents::TDynamicallyLoadedImageQuickItem *> items;
        for (QQuickItem *child : page->childItems()) {
            // The Repeater is itself a child item of the grid, and the cast leaves it out.
            if (auto *item = qobject_cast<qmlcomponents::TDynamicallyLoadedImageQuickItem *>(child)) {
                items.append(item);
            }
        }
        if (items.size() != s_Pictures || !testsupport::waitUntil([&] { return allShown(items); }, 5000)) {
            return nullptr;
        }
        view.grabWindow(); // the frame that shows them
        return page;
    };

    if (!showPage()) { // fills the disk cache
        state.SkipWithError("the pictures did not arrive from the server");
        return;
    }
    const int requestsBefore = server.requestCount();
    for (auto _ : state) {
        // The returned page is destroyed as soon as the condition is evaluated, so the next
        // iteration starts with an empty view; that removal is timed too.
        if (!showPage()) {
            state.SkipWithError("the pictures did not arrive from the disk cache");
            return;
        }
    }
    // Leaves out the requests of the filling page; zero means that the loop needed nothing from
    // the server.
    state.counters["server_requests"] = server.requestCount() - requestsBefore;
}
BENCHMARK(showStorePageFromTheDiskCache)->Unit(benchmark::kMillisecond)->MinTime(3.0);

} // namespace
