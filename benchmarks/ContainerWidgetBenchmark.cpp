// What the player waits for when the server opens a full backpack of 36 slots: from the
// container message to the first frame that shows all its slots, and how many frames that takes
// (one is the goal). Then a page flip of a paged container with the same number of slots per
// page, which must refill the slots in place and create no slot item anew.
#include <algorithm>
#include <memory>
#include <vector>
#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include "support/TReplayTestSession.h"
#include "assetgenerator/TSyntheticAppearanceCatalogue.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "gamewindow/sidebar/TContainerController.h"
#include "gamewindow/sidebar/TContainerStorageController.h"
#include "gamewindow/sidebar/TSidebarManager.h"
#include "SidebarRowWindow.h"
#include "WaitForFrame.h"

namespace {

using namespace velmo;
namespace proto = ::velmo::protobuf::protocol;
using Catalogue = tools::TSyntheticAppearanceCatalogue;

constexpr int SlotsPerPage = 36;

// Each message carries 36 objects whatever the first index, so Total should be at least FirstIndex
// + 36. The id is always 0, so a second message addresses the container already open. The stack
// counts run from 1 to 36 and are the same on every page.
proto::GameserverMessageContainer containerMessage(quint32 FirstIndex, quint32 Total, bool HasPages)
{
    proto::GameserverMessageContainer message;
    message.set_container_id(0);
    message.mutable_container_object()->set_type_id(Catalogue::ContainerObject);
    message.set_name("backpack");
    message.set_capacity(SlotsPerPage);
    message.set_is_updatable(true);
    message.set_has_pages(HasPages);
    message.set_total_objects(Total);
    message.set_first_object_index(FirstIndex);
    for (int i = 0; i < SlotsPerPage; ++i) {
        auto *pObject = message.add_objects();
        pObject->set_type_id(Catalogue::StackableObject);
        pObject->MutableExtension(proto::CumulativeObject::cumulative_object)->set_count(static_cast<quint32>(i + 1));
    }
    return message;
}

/// A window with one sidebar and the container windows of a replay session.
struct TContainerScreen
{
    TContainerScreen()
    {
        QQmlComponent component(&m_Engine);
        // The QML text comes from the constant; the URL only serves as the base against which its
        // relative references are resolved.
        component.setData(benchmarks::SidebarRowWindowQml, QUrl(QStringLiteral("qrc:/qml/BenchmarkWindow.qml")));
        m_pWindow.reset(qobject_cast<QQuickWindow *>(component.create()));
        m_pSidebars = std::make_shared<gamewindow::TSidebarManager>(
            &m_Engine, m_pWindow->findChild<QQuickItem *>(QStringLiteral("gamewindowSidebar")), nullptr);
        m_pController = std::make_unique<gamewindow::TContainerStorageController>(m_pSidebars, nullptr, nullptr,
                                                                                 m_pWindow->contentItem());
        // Done before the constructor ends, so the controller is connected to the session before a
        // benchmark can send it a message.
        m_pController->connectToGameSession(m_pSession);
    }
    container::TContainerProtocolMessageHandler &handler() { return *m_pSession->getContainerProtocolMessageHandler(); }
    // Looked up anew on each call, since the benchmark opens and closes container 0 repeatedly.
    // Null while that container has no controller or its widget has no such child.
    QQuickItem *repeater() const
    {
        const auto pContainer = m_pController->getContainerController(0);
        return pContainer ? pContainer->getWidgetQuickItem()->findChild<QQuickItem *>(
                                QStringLiteral("containerSlotRepeater"))
                          : nullptr;
    }
    // Judged by the repeater's count property, not by what was drawn; without a repeater the
    // answer is false.
    bool allSlotsShown() const { return repeater() && repeater()->property("count").toInt() == SlotsPerPage; }
    // Calls itemAt by name through the meta-object, as the repeater is held as a plain QQuickItem.
    // An index without an item leaves a null entry, and without a repeater the list is empty.
    std::vector<QQuickItem *> slotItems() const
    {
        std::vector<QQuickItem *> items;
        for (int i = 0; repeater() && i < repeater()->property("count").toInt(); ++i) {
            QQuickItem *pItem = nullptr;
            QMetaObject::invokeMethod(repeater(), "itemAt", Q_RETURN_ARG(QQuickItem *, pItem), Q_ARG(int, i));
            items.push_back(pItem);
        }
        return items;
    }
    // The leading :: picks the free function; the plain name would find this member instead.
    void waitForFrame() { ::waitForFrame(*m_pWindow); }

    // Members are destroyed in reverse order, so the controller and sidebars go before the window,
    // and the engine goes last. For the same reason of order, m_Maker must stand before
    // m_pSession, whose initialiser uses it.
    QQmlEngine m_Engine;
    std::unique_ptr<QQuickWindow> m_pWindow;
    testsupport::TReplayTestSessionMaker m_Maker;
    std::shared_ptr<testsupport::TReplayTestSession> m_pSession = m_Maker.makeSession();
    std::shared_ptr<gamewindow::TSidebarManager> m_pSidebars;
    std::unique_ptr<gamewindow::TContainerStorageController> m_pController;
};

void openFullBackpackUntilShown(benchmark::State &state)
{
    TContainerScreen screen;
    // The window's first frame is drawn here, so that it does not count towards the first opening.
    screen.waitForFrame();
    int mostFrames = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        screen.handler().handleContainerMessage(containerMessage(0, SlotsPerPage, false));
        int frames = 0;
        // At least one frame is always waited for, so 1 is the best result. The limit of 10 keeps
        // the loop from running on forever; a count of 10 can therefore also mean that the slots
        // were not shown.
        do {
            screen.waitForFrame();
            ++frames;
        } while (!screen.allSlotsShown() && frames < 10);
        // Google Benchmark expects seconds: 16,000,000 ns become 0.016. The time is taken before
        // the container is closed, so the closing and its frame stay out of the figure.
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        // Keeps the worst iteration, so a single slow opening shows in the counter.
        mostFrames = std::max(mostFrames, frames);
        proto::GameserverMessageCloseContainer close;
        close.set_container_id(0);
        screen.handler().handleCloseContainerMessage(close);
        screen.waitForFrame();
    }
    state.counters["mostFramesUntilShown"] = benchmark::Counter(mostFrames);
}
BENCHMARK(openFullBackpackUntilShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

void flipPageOfPagedContainer(benchmark::State &state)
{
    TContainerScreen screen;
    screen.handler().handleContainerMessage(containerMessage(0, 3 * SlotsPerPage, true));
    screen.waitForFrame();
    quint32 first = 0;
    int recreated = 0;
    for (auto _ : state) {
        // Goes round the three pages: 36, 72, 0, then 36 again. The container was opened at 0, so
        // the first flip already changes the page.
        first = (first + SlotsPerPage) % (3 * SlotsPerPage);
        const std::vector<QQuickItem *> before = screen.slotItems();
        QElapsedTimer timer;
        timer.start();
        screen.handler().handleContainerMessage(containerMessage(first, 3 * SlotsPerPage, true));
        screen.waitForFrame();
        state.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        // Compares the number of items and each pointer in order, after the time is taken. A flip
        // counts once however many items differ, so the counter lies between 0, the goal, and 50.
        recreated += screen.slotItems() == before ? 0 : 1;
    }
    state.counters["flipsWithNewSlotItems"] = benchmark::Counter(recreated);
}
BENCHMARK(flipPageOfPagedContainer)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace
