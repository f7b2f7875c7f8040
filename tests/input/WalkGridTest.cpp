#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <gtest/gtest.h>
#include "TGridWalk.h"
#include "TWalkGridTable.h"

namespace velmo::input {
namespace {

using namespace test;

/// One class of line against one kind of world: a shard of the grid, which CTest runs beside the
/// others.
struct TGridShard
{
    EGridLine m_Line;
    EGridWorld m_World;
    int m_Walks;
};

/// The seeds of a shard: its own ten thousand, so that a seed names its shard too.
constexpr quint32 SeedsPerShard = 10000;

quint32 shardIndex(const TGridShard &Shard)
{
    return static_cast<quint32>(Shard.m_Line) * 4 + static_cast<quint32>(Shard.m_World);
}

std::string shardName(const TGridShard &Shard)
{
    return std::string(nameOf(Shard.m_Line)) + "_" + nameOf(Shard.m_World);
}

void PrintTo(const TGridShard &Shard, std::ostream *pStream)
{
    *pStream << shardName(Shard);
}

/// A single walk to replay, with what happened on its way: VELMO_WALK_GRID_SEED=<seed>.
std::optional<quint32> replayedSeed()
{
    const char *pSeed = std::getenv("VELMO_WALK_GRID_SEED");
    if (!pSeed || !*pSeed) {
        return std::nullopt;
    }
    return static_cast<quint32>(std::strtoul(pSeed, nullptr, 10));
}

class TWalkGridTest : public ::testing::TestWithParam<TGridShard>
{
};

/// Thousands of walks over the line model, each with its figures and moments drawn from its seed;
/// every walk is held to the invariants its line allows.
TEST_P(TWalkGridTest, everyWalkShouldKeepTheWalkingInvariants)
{
    const TGridShard &shard = GetParam();
    const quint32 firstSeed = shardIndex(shard) * SeedsPerShard;
    quint32 from = firstSeed;
    quint32 to = firstSeed + static_cast<quint32>(shard.m_Walks);
    const std::optional<quint32> replay = replayedSeed();
    if (replay) {
        if (*replay < firstSeed || *replay >= firstSeed + SeedsPerShard) {
            GTEST_SKIP() << "replaying another shard's walk";
        }
        from = *replay;
        to = *replay + 1;
    }
    TWalkGridTable table;
    for (quint32 seed = from; seed < to; ++seed) {
        const TGridWalkCase walk = drawGridWalk(shard.m_Line, shard.m_World, seed);
        if (replay) {
            std::cout << describe(walk) << "\n";
        }
        table.add(walk, TGridWalk(walk, replay.has_value()).run());
    }
    table.print(std::cout, shardName(shard));
    for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
        const auto which = static_cast<EGridInvariant>(invariant);
        if (table.broken(which) == 0) {
            continue;
        }
        std::string examples;
        for (const std::string &example : table.examples(which)) {
            examples += "\n    " + example;
        }
        ADD_FAILURE() << table.broken(which) << " walks broke \"" << nameOf(which) << "\", among them:" << examples
                      << "\n  replay one with VELMO_WALK_GRID_SEED=<seed>";
    }
}

// About 40 ms a walk on a busy core: each shard stays well under the test time-out.
INSTANTIATE_TEST_SUITE_P(
    Grid, TWalkGridTest,
    ::testing::Values(TGridShard{EGridLine::Steady, EGridWorld::Late5, 200},
                      TGridShard{EGridLine::Steady, EGridWorld::LateAtRandom, 200},
                      TGridShard{EGridLine::Steady, EGridWorld::OnTicks, 200},
                      TGridShard{EGridLine::Steady, EGridWorld::LateAtRandomJittery, 200},
                      TGridShard{EGridLine::StepChange, EGridWorld::Late5, 200},
                      TGridShard{EGridLine::StepChange, EGridWorld::LateAtRandom, 200},
                      TGridShard{EGridLine::StepChange, EGridWorld::OnTicks, 200},
                      TGridShard{EGridLine::StepChange, EGridWorld::LateAtRandomJittery, 200},
                      TGridShard{EGridLine::Ramp, EGridWorld::Late5, 200},
                      TGridShard{EGridLine::Ramp, EGridWorld::LateAtRandom, 200},
                      TGridShard{EGridLine::Ramp, EGridWorld::OnTicks, 200},
                      TGridShard{EGridLine::Ramp, EGridWorld::LateAtRandomJittery, 200},
                      TGridShard{EGridLine::Stall, EGridWorld::Late5, 200},
                      TGridShard{EGridLine::Stall, EGridWorld::LateAtRandom, 200},
                      TGridShard{EGridLine::Stall, EGridWorld::OnTicks, 200},
                      TGridShard{EGridLine::Stall, EGridWorld::LateAtRandomJittery, 200},
                      TGridShard{EGridLine::HeldUp, EGridWorld::Late5, 200},
                      TGridShard{EGridLine::HeldUp, EGridWorld::LateAtRandom, 200},
                      TGridShard{EGridLine::HeldUp, EGridWorld::OnTicks, 200},
                      TGridShard{EGridLine::HeldUp, EGridWorld::LateAtRandomJittery, 200}),
    [](const ::testing::TestParamInfo<TGridShard> &Info) { return shardName(Info.param); });

} // namespace
} // namespace velmo::input
