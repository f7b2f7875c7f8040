// What the battle list costs a frame with 200 creatures in view: collecting, filtering and
// sorting them and refreshing the rows' objects. The budget is 0.3 ms a frame. A frame in which
// nothing changed must announce nothing: the counters report the row announcements and model
// replacements per frame, which must both be 0 for the unchanged frames.
#include <memory>
#include <benchmark/benchmark.h>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include "support/TGameSessionDouble.h"
#include "config/TClientOptions.h"
#include "creatures/TBattleListGameActionProvider.h"
#include "creatures/TBattleListRenderProvider.h"
#include "creatures/TCreature.h"
#include "creatures/TCreatureStorage.h"
#include "gamewindow/sidebar/TBattleListController.h"
#include "input/TMouseInputToGameActionMapper.h"
#include "worldmap/TWorldMapViewport.h"

namespace {

using namespace velmo;

// More than the 15 x 11 = 165 visible fields, so the last 35 creatures share a field with an
// earlier one.
constexpr int CreatureCount = 200;
// Must stay outside the creature ids, which run from 1000 to 1199, so that the player keeps an
// entry of its own.
constexpr quint32 PlayerId = 1;

/// The player at (100, 100, 7) and 200 creatures of every kind on the 15 x 11 visible fields.
struct TCrowd
{
    // The members' initialisers below run before this body, so the session, storage and viewport
    // already exist here and only need filling and linking.
    TCrowd()
    {
        pSession->m_pCreatureStorage = pStorage;
        pStorage->setPlayerCreatureId(PlayerId);
        pStorage->createCreature(PlayerId)->setPosition({100, 100, 7});
        pStorage->markCreatureOnMap(PlayerId);
        for (int i = 0; i < CreatureCount; ++i) {
            const quint32 id = 1000 + static_cast<quint32>(i);
            auto pCreature = pStorage->createCreature(id);
            pCreature->setName(QStringLiteral("Creature %1").arg(i % 37));
            pCreature->setCreatureType(static_cast<quint8>(i % 3));
            pCreature->setHealthPercent(static_cast<quint8>(1 + i % 100));
            // Fills row by row, x from 93 to 107 and y from 95 to 105, seven and five fields
            // either side of the centre. Index 82 lands on the player's own field (100, 100), and
            // index 165 starts over at (93, 95).
            pCreature->setPosition({93 + i % 15, 95 + (i / 15) % 11, 7});
            pStorage->markCreatureOnMap(id);
        }
        pViewport->setCenterField({100, 100, 7});
        pSession->m_pBattleListRenderProvider =
            std::make_shared<creatures::TBattleListRenderProvider>(pStorage, pViewport);
        pSession->m_pBattleListGameActionProvider = std::make_shared<creatures::TBattleListGameActionProvider>(nullptr);
    }

    std::shared_ptr<testsupport::TGameSessionDouble> pSession = std::make_shared<testsupport::TGameSessionDouble>();
    std::shared_ptr<creatures::TCreatureStorage> pStorage = std::make_shared<creatures::TCreatureStorage>();
    std::shared_ptr<worldmap::TWorldMapViewport> pViewport = std::make_shared<worldmap::TWorldMapViewport>();
};

// Each call builds a fresh crowd and controller outside the timed loop. The engine and the window
// item are declared before the controller, so they outlive it.
void runFrames(benchmark::State &State, const std::vector<int> &SortOrder, bool HealthChanges)
{
    QQmlEngine engine;
    QQuickItem gameWindow;
    TCrowd crowd;
    auto pOptions = std::make_shared<config::TClientOptions>(nullptr);
    config::TBattleListWidgetOptions options;
    options.m_BattleListSortOrder = SortOrder;
    pOptions->setBattleListWidgetOptions(options);
    gamewindow::TBattleListController controller(&gameWindow, &engine, pOptions,
                                                 std::make_shared<input::TMouseInputToGameActionMapper>());
    controller.setGameSession(crowd.pSession);
    // Fills the list once before the spies attach, so the first build of the rows is not counted
    // and the row objects exist to be watched.
    controller.triggerUpdate();
    // The signal is matched by its text at run time, so this name must follow the signal's.
    QSignalSpy replaced(controller.getWidgetQuickItem(), SIGNAL(battleListObjectsModelChanged()));
    std::vector<std::unique_ptr<QSignalSpy>> announced;
    for (QObject *pEntry : controller.getEntryObjects())
        announced.push_back(std::make_unique<QSignalSpy>(pEntry, SIGNAL(valuesChanged())));
    auto pChanging = crowd.pStorage->getCreature(1000);
    quint8 health = 1;
    for (auto _ : State) {
        if (HealthChanges) {
            // Steps 1, 2, ... 99 and back to 1 (99 % 99 + 1), so the value differs on every frame
            // and never reaches 0 or 100. The setter runs inside the timed loop and is part of the
            // measured frame.
            health = static_cast<quint8>(health % 99 + 1);
            pChanging->setHealthPercent(health);
        }
        controller.triggerUpdate();
    }
    int announcements = 0;
    for (const auto &pSpy : announced)
        announcements += pSpy->count();
    State.counters["rows"] = static_cast<double>(controller.getEntryObjects().size());
    State.counters["announcementsPerFrame"] =
        benchmark::Counter(announcements, benchmark::Counter::kAvgIterations);
    State.counters["modelReplacementsPerFrame"] =
        benchmark::Counter(replaced.count(), benchmark::Counter::kAvgIterations);
}

void BM_BattleListUnchangedFrameByAge(benchmark::State &State)
{
    runFrames(State, {0}, false);
}
BENCHMARK(BM_BattleListUnchangedFrameByAge)->Unit(benchmark::kMicrosecond);

void BM_BattleListUnchangedFrameByNameThenHealth(benchmark::State &State)
{
    // Names repeat every 37 creatures, so the second criterion has ties to settle: the six called
    // "Creature 0" have health 1, 38, 75, 12, 49 and 86.
    runFrames(State, {6, 4}, false);
}
BENCHMARK(BM_BattleListUnchangedFrameByNameThenHealth)->Unit(benchmark::kMicrosecond);

void BM_BattleListFrameWithOneWoundedCreatureByHealth(benchmark::State &State)
{
    // Creature 1000 climbs past the fixed health values of the others and then drops back to 1, so
    // its place among them keeps shifting.
    runFrames(State, {4, 0}, true);
}
BENCHMARK(BM_BattleListFrameWithOneWoundedCreatureByHealth)->Unit(benchmark::kMicrosecond);

} // namespace
