#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "TGridWalk.h"
#include "TGridWalkChecks.h"
#include "TWalkGridTable.h"

// The walk grid's changes of the player's speed, walked wider than its class of them: every change
// against every walk and world, with the world's ping answers on time and late.
namespace velmo::input {
namespace {

using namespace test;

/// A change of the player's speed mid-walk: to this many hundredths of it, after which a step on
/// the usual ground takes this long at the formula and beat the world told the client.
struct TGridSpeedChange
{
    qint64 m_Hundredths;
    qint64 m_StepMs;
    const char *m_Name;
};

constexpr TGridSpeedChange SpeedChanges[] = {{30, 900, "x0.3"}, {50, 550, "x0.5"}, {130, 250, "x1.3"}, {200, 200, "x2.0"}};
constexpr EGridWalk SpeedChangeWalks[] = {EGridWalk::Click16, EGridWalk::Click40, EGridWalk::HeldKey};

/// A world, and whether it answers its pings late.
struct TSpeedShard
{
    EGridWorld m_World;
    bool m_PingsLate;
};

/// The seeds of a shard: its own ten thousand, from two million on, beyond the grid's classes.
constexpr quint32 SpeedSeedsPerShard = 10000;
constexpr quint32 FirstSpeedSeed = 2000000;

quint32 speedShardIndex(const TSpeedShard &Shard)
{
    return static_cast<quint32>(Shard.m_World) * 2 + (Shard.m_PingsLate ? 1 : 0);
}

std::string speedShardName(const TSpeedShard &Shard)
{
    return std::string(nameOf(Shard.m_World)) + (Shard.m_PingsLate ? "_latePings" : "");
}

void PrintTo(const TSpeedShard &Shard, std::ostream *pStream)
{
    *pStream << speedShardName(Shard);
}

const TGridSpeedChange &speedChangeOf(const TGridWalkCase &Walk)
{
    return *std::find_if(std::begin(SpeedChanges), std::end(SpeedChanges),
                         [&Walk](const TGridSpeedChange &Change) { return Change.m_Hundredths == Walk.m_Change; });
}

/// The player's speed the grid's worlds enter the game with.
constexpr qint64 PlayersSpeed = 220;

/// Draws the walk of the seed: the walk, the change of speed and the answer to a stop come round
/// in turn; the line, the moment of the change and the rest at random. A click-walk's speed
/// changes from its first step to three steps before its end; a held key's within 2.5 s of the
/// press, and the key is held long enough after it for four to eight steps at the new speed.
TGridWalkCase drawSpeedChange(const TSpeedShard &Shard, quint32 Seed)
{
    std::mt19937 random(Seed);
    const auto uniform = [&random](qint64 From, qint64 To) {
        return std::uniform_int_distribution<qint64>(From, To)(random);
    };
    TGridWalkCase walk;
    walk.m_Line = EGridLine::Speed;
    walk.m_World = Shard.m_World;
    walk.m_PingsLate = Shard.m_PingsLate;
    walk.m_Seed = Seed;
    walk.m_Walk = SpeedChangeWalks[Seed % std::size(SpeedChangeWalks)];
    const TGridSpeedChange &change = SpeedChanges[(Seed / std::size(SpeedChangeWalks)) % std::size(SpeedChanges)];
    walk.m_Change = change.m_Hundredths;
    walk.m_SnapBackOnStop = Seed / (std::size(SpeedChangeWalks) * std::size(SpeedChanges)) % 2 == 0;
    walk.m_IdleMs = uniform(1000, 2500);
    walk.m_DelayEachWay = uniform(0, TGridWalkCase::MaxDelay);
    const qint32 sign = uniform(0, 1) == 0 ? 1 : -1;
    const qint32 dy = static_cast<qint32>(uniform(-3, 3));
    switch (walk.m_Walk) {
    case EGridWalk::HeldKey:
        walk.m_Start = {sign > 0 ? 84 : 124, static_cast<qint32>(uniform(92, 107)), 7};
        walk.m_Target = {walk.m_Start.getX() + sign, walk.m_Start.getY(), 7};
        walk.m_EventAfter = uniform(300, 2500);
        walk.m_HoldMs = walk.m_EventAfter + 2 * walk.m_DelayEachWay + uniform(4, 8) * change.m_StepMs;
        break;
    default: {
        const qint32 fields = walk.m_Walk == EGridWalk::Click16 ? 16 : 40;
        const qint32 dx = sign * (fields - std::abs(dy));
        walk.m_Start = {static_cast<qint32>(sign > 0 ? uniform(82, 127 - std::abs(dx)) : uniform(82 + std::abs(dx), 127)),
                        static_cast<qint32>(uniform(96, 103)), 7};
        walk.m_Target = {walk.m_Start.getX() + dx, walk.m_Start.getY() + dy, 7};
        walk.m_EventAfter = uniform(TGridWalkCase::StepMs, (fields - 3) * TGridWalkCase::StepMs);
        break;
    }
    }
    if (std::getenv("VELMO_WALK_GRID_SPEED_FROM_THE_START")) {
        // The same walk at the new speed all along, to hold the walks with a change against.
        walk.m_Line = EGridLine::Steady;
        walk.m_Speed = static_cast<quint16>(PlayersSpeed * change.m_Hundredths / 100);
        walk.m_PaceMs = change.m_StepMs;
    }
    return walk;
}

/// Walks in each shard: about 50 ms each on a busy core. Where the world answers its pings late,
/// fewer: deeper, a walk breaks now and then as the same walks do at their new speed from the
/// start, no change of speed's doing (seeds 2070067 and 2050293 break at a constant speed too: a
/// stretch aimed by the round trip the late answers leave replaces a step).
/// VELMO_WALK_GRID_WALKS=<n> walks n in each instead, for a deeper look;
/// VELMO_WALK_GRID_SPEED_FROM_THE_START=1 walks each at its new speed from the start instead.
int speedWalksPerShard(const TSpeedShard &Shard)
{
    if (const char *walks = std::getenv("VELMO_WALK_GRID_WALKS")) {
        return std::clamp(std::atoi(walks), 1, static_cast<int>(SpeedSeedsPerShard));
    }
    return Shard.m_PingsLate ? 60 : 250;
}

std::vector<std::string> speedRowNames()
{
    std::vector<std::string> names;
    for (const TGridSpeedChange &change : SpeedChanges) {
        for (const EGridWalk walk : SpeedChangeWalks) {
            names.push_back(std::string(change.m_Name) + " " + nameOf(walk));
        }
    }
    return names;
}

std::size_t speedRowOf(const TGridWalkCase &Walk)
{
    const auto change = static_cast<std::size_t>(&speedChangeOf(Walk) - SpeedChanges);
    const auto walk = static_cast<std::size_t>(
        std::find(std::begin(SpeedChangeWalks), std::end(SpeedChangeWalks), Walk.m_Walk) - SpeedChangeWalks);
    return change * std::size(SpeedChangeWalks) + walk;
}

class TWalkSpeedGridTest : public ::testing::TestWithParam<TSpeedShard>
{
};

/// The world changes the player's speed while the player walks; every walk is held to the
/// invariants of the grid's class of speed changes: the drawing and the stretches follow the
/// world at its new step time as they do at a constant speed.
TEST_P(TWalkSpeedGridTest, everyWalkShouldKeepTheWalkingInvariants)
{
    const TSpeedShard &shard = GetParam();
    const quint32 firstSeed = FirstSpeedSeed + speedShardIndex(shard) * SpeedSeedsPerShard;
    quint32 from = firstSeed;
    quint32 to = firstSeed + static_cast<quint32>(speedWalksPerShard(shard));
    const std::optional<quint32> replay = replayedGridSeed();
    if (replay) {
        if (*replay < firstSeed || *replay >= firstSeed + SpeedSeedsPerShard) {
            GTEST_SKIP() << "replaying another shard's walk";
        }
        from = *replay;
        to = *replay + 1;
    }
    TWalkGridTable table(speedRowNames());
    for (quint32 seed = from; seed < to; ++seed) {
        const TGridWalkCase walk = drawSpeedChange(shard, seed);
        if (replay) {
            std::cout << describe(walk) << "\n";
        }
        const TGridWalkOutcome outcome = TGridWalk(walk, replay.has_value()).run();
        table.add(speedRowOf(walk), walk, outcome);
        listWhereBroken(walk, outcome);
    }
    table.print(std::cout, "speed changes, " + speedShardName(shard));
    expectNoWalkBroken(table);
}

/// Walks beyond those a run of the suite reaches, found broken by a deeper run and mended since:
/// each is walked on every run, by its seed, which names its shard.
TEST(TWalkSpeedGridRows, walksOnceBrokenShouldKeepTheWalkingInvariants)
{
    static constexpr quint32 seeds[] = {
        // Slowed while a stretch went out, before the news of it came: the stretch reached the
        // world before it began the last step sent before it, and replaced it. The world walked a
        // field less than the walk reckoned and waited for the next stretch, and the last field
        // was drawn and taken back; on every world, its pings answered on time or late.
        2010016, 2031771, 2031820, 2050984, 2051221, 2051977, 2061216, 2070423, 2071731,
        // Hasted to twice the speed: a stretch reached the world before it began the last step
        // sent before it, and the answer to a ping behind the stretch came before that step.
        2061046,
    };
    for (const quint32 seed : seeds) {
        const quint32 shard = (seed - FirstSpeedSeed) / SpeedSeedsPerShard;
        expectTheInvariants(drawSpeedChange({static_cast<EGridWorld>(shard / 2), shard % 2 == 1}, seed));
    }
}

std::vector<TSpeedShard> everySpeedShard()
{
    std::vector<TSpeedShard> shards;
    for (const EGridWorld world : EveryGridWorld) {
        shards.push_back({world, false});
        shards.push_back({world, true});
    }
    return shards;
}

INSTANTIATE_TEST_SUITE_P(
    SpeedGrid, TWalkSpeedGridTest, ::testing::ValuesIn(everySpeedShard()),
    [](const ::testing::TestParamInfo<TSpeedShard> &Info) { return speedShardName(Info.param); });

} // namespace
} // namespace velmo::input
