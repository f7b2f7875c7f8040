#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "TGridWalk.h"
#include "TGridWalkChecks.h"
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
};

/// The seeds of a shard: its own ten thousand, so that a seed names its shard too.
constexpr quint32 SeedsPerShard = 10000;
/// Walks in each shard: about 20 ms each on a busy core, so that a shard stays well under the
/// test time-out, and the grid takes about two minutes of two busy cores. The classes of the line
/// walk 400 each; the others, whose walks take longer (slowed to a third, or a busy world's), 150;
/// but keys let go, whose walks are short, 500.
int walksPerShard(EGridLine Line)
{
    // VELMO_WALK_GRID_WALKS=<n> walks n in each shard instead, for a deeper look than a run of
    // the suite can afford; no more than a shard's seeds.
    if (const char *walks = std::getenv("VELMO_WALK_GRID_WALKS")) {
        return std::clamp(std::atoi(walks), 1, static_cast<int>(SeedsPerShard));
    }
    if (Line == EGridLine::KeysLetGo) {
        return 500;
    }
    return static_cast<int>(Line) <= static_cast<int>(EGridLine::HeldUp) ? 400 : 150;
}

quint32 shardIndex(EGridLine Line, EGridWorld World)
{
    return static_cast<quint32>(Line) * 4 + static_cast<quint32>(World);
}

std::string shardName(const TGridShard &Shard)
{
    return std::string(nameOf(Shard.m_Line)) + "_" + nameOf(Shard.m_World);
}

void PrintTo(const TGridShard &Shard, std::ostream *pStream)
{
    *pStream << shardName(Shard);
}

std::vector<std::string> walkNames()
{
    std::vector<std::string> names;
    for (int walk = 0; walk <= static_cast<int>(LastGridWalk); ++walk) {
        names.emplace_back(nameOf(static_cast<EGridWalk>(walk)));
    }
    return names;
}

std::vector<std::string> lineNames()
{
    std::vector<std::string> names;
    for (const EGridLine line : EveryGridLine) {
        names.emplace_back(nameOf(line));
    }
    return names;
}

/// Where the test program runs several shards at once (a developer's whole run), the tally of all
/// of them by class of line, printed as the program ends.
class TWalkGridSummary : public ::testing::Environment
{
public:
    void add(const TGridWalkCase &Case, const TGridWalkOutcome &Outcome)
    {
        m_Table.add(static_cast<std::size_t>(Case.m_Line), Case, Outcome);
        m_Shards.insert(shardIndex(Case.m_Line, Case.m_World));
    }
    void TearDown() override
    {
        if (m_Shards.size() > 1) {
            m_Table.print(std::cout, "every shard run, by class of line");
        }
    }

private:
    TWalkGridTable m_Table{lineNames()};
    std::set<quint32> m_Shards;
};

// Registered before the tests run: an environment added later is never torn down. GoogleTest owns it.
TWalkGridSummary *const pSummary =
    static_cast<TWalkGridSummary *>(::testing::AddGlobalTestEnvironment(new TWalkGridSummary));

class TWalkGridTest : public ::testing::TestWithParam<TGridShard>
{
};

/// Thousands of walks over the line model, each with its figures and moments drawn from its seed;
/// every walk is held to the invariants its line allows.
TEST_P(TWalkGridTest, everyWalkShouldKeepTheWalkingInvariants)
{
    const TGridShard &shard = GetParam();
    const quint32 firstSeed = shardIndex(shard.m_Line, shard.m_World) * SeedsPerShard;
    quint32 from = firstSeed;
    quint32 to = firstSeed + static_cast<quint32>(walksPerShard(shard.m_Line));
    const std::optional<quint32> replay = replayedGridSeed();
    if (replay) {
        if (*replay < firstSeed || *replay >= firstSeed + SeedsPerShard) {
            GTEST_SKIP() << "replaying another shard's walk";
        }
        from = *replay;
        to = *replay + 1;
    }
    TWalkGridTable table(walkNames());
    for (quint32 seed = from; seed < to; ++seed) {
        const TGridWalkCase walk = drawGridWalk(shard.m_Line, shard.m_World, seed);
        if (replay) {
            std::cout << describe(walk) << "\n";
        }
        const TGridWalkOutcome outcome = TGridWalk(walk, replay.has_value()).run();
        table.add(static_cast<std::size_t>(walk.m_Walk), walk, outcome);
        pSummary->add(walk, outcome);
        listWhereBroken(walk, outcome);
    }
    table.print(std::cout, shardName(shard));
    expectNoWalkBroken(table);
}

/// Walks beyond those a run of the suite reaches, found broken by a deeper run and mended since:
/// each is walked on every run, by its seed, which names its shard.
TEST(TWalkGridRows, walksOnceBrokenShouldKeepTheWalkingInvariants)
{
    static constexpr quint32 seeds[] = {
        // A person on a held key's way leaves while the key's step onto their field is on its way.
        280298, 281098, 281498, 290766, 291338, 310430, 310494, 311054,
        // A click onto the field the world stands on while its step onto the next is refused, or
        // while the way round goes to a world that may still keep a wait after its refusal.
        301099, 300595,
        // A refusal of a stretch sent before the way round, heard after a change of mind's stop.
        280803, 281207,
        // A busy world's ping answers held up at random while a click-walk goes on.
        330675, 350169, 350385, 350685, 350993,
        // A busy machine reads a move on time after one it read a frame late.
        380228, 381321, 381436,
        // A change of mind across a band of slow ground, which the path search walks round.
        240155, 240283, 240439, 251243, 251275, 260483, 270407, 271319,
        // A change of mind two steps after the last move heard of, on a world late at random.
        50867, 270971, 430308,
        // Steps drawn on ground or at a speed where the world is late at random or on its beat.
        210920, 230933, 250281, 250282, 250962, 360230, 390886,
        // A held key let go before the news of the step two before its next could come.
        241326, 250882, 271094,
        // A held key's first repeat due at the keyboard's delay, on a world that walks on its beat.
        220170,
        // A second click as the step drawn ahead begins, long after the line's delay rose while a
        // stretch sent before the rise walked on: the pings show the rise, the moves do not.
        40527, 51375, 70927,
        // A refused step while the stretch after it is on its way, which the world walks from where
        // it stands: a creature leaves again, or the world refused for a reason of its own.
        280877, 310380, 310465, 311064, 440253, 441120, 450192, 460344,
        // The same while a change of mind's stop is on its way, or the way after it leads back.
        290895, 451415, 471195,
        // A band of faster or slower ground across the way, drawn at the world's pace there.
        250825, 270534, 270549,
        // A held key's two steps onto a person refused, the second one's news of it taken for the
        // first's: the pings show it untaken, and the key walks on from where the world stands,
        // not round the person.
        670589, 670970,
    };
    // Walks of the class of keys let go, each drawn by a seed of another class's numbers, on the
    // world its number names.
    static constexpr quint32 keysLetGoSeeds[] = {
        // Two arrows pressed in turn while the key's steps sent before are not drawn yet.
        440338, 460489, 471085,
    };
    for (const quint32 seed : seeds) {
        const quint32 shard = seed / SeedsPerShard;
        expectTheInvariants(drawGridWalk(static_cast<EGridLine>(shard / 4), static_cast<EGridWorld>(shard % 4), seed));
    }
    for (const quint32 seed : keysLetGoSeeds) {
        expectTheInvariants(drawGridWalk(EGridLine::KeysLetGo, static_cast<EGridWorld>(seed / SeedsPerShard % 4), seed));
    }
}

std::vector<TGridShard> everyShard()
{
    std::vector<TGridShard> shards;
    for (const EGridLine line : EveryGridLine) {
        for (const EGridWorld world : EveryGridWorld) {
            shards.push_back({line, world});
        }
    }
    return shards;
}

INSTANTIATE_TEST_SUITE_P(
    Grid, TWalkGridTest, ::testing::ValuesIn(everyShard()),
    [](const ::testing::TestParamInfo<TGridShard> &Info) { return shardName(Info.param); });

} // namespace
} // namespace velmo::input
