#pragma once
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <gtest/gtest.h>
#include "TGridWalk.h"
#include "TWalkGridTable.h"

namespace velmo::input::test {

/// A single walk to replay, with what happened on its way: VELMO_WALK_GRID_SEED=<seed>.
inline std::optional<quint32> replayedGridSeed()
{
    const char *pSeed = std::getenv("VELMO_WALK_GRID_SEED");
    if (!pSeed || !*pSeed) {
        return std::nullopt;
    }
    return static_cast<quint32>(std::strtoul(pSeed, nullptr, 10));
}

/// VELMO_WALK_GRID_LIST=1 names every broken walk as it is walked, not only a few at the end.
inline void listWhereBroken(const TGridWalkCase &Walk, const TGridWalkOutcome &Outcome)
{
    if (!std::getenv("VELMO_WALK_GRID_LIST")) {
        return;
    }
    for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
        if (Outcome.isBroken(static_cast<EGridInvariant>(invariant))) {
            std::cout << "broken \"" << nameOf(static_cast<EGridInvariant>(invariant)) << "\": " << describe(Walk)
                      << ": " << Outcome.m_Faults[invariant] << "\n";
        }
    }
}

/// A failure for each invariant a walk of the table broke, with a few of those walks to replay.
inline void expectNoWalkBroken(const TWalkGridTable &Table)
{
    for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
        const auto which = static_cast<EGridInvariant>(invariant);
        if (Table.broken(which) == 0) {
            continue;
        }
        std::string examples;
        for (const std::string &example : Table.examples(which)) {
            examples += "\n    " + example;
        }
        ADD_FAILURE() << Table.broken(which) << " walks broke \"" << nameOf(which) << "\", among them:" << examples
                      << "\n  replay one with VELMO_WALK_GRID_SEED=<seed>";
    }
}

/// Walks the walk and holds it to every invariant its line allows.
inline void expectTheInvariants(const TGridWalkCase &Walk)
{
    const TGridWalkOutcome outcome = TGridWalk(Walk, false).run();
    for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
        EXPECT_FALSE(outcome.isBroken(static_cast<EGridInvariant>(invariant)))
            << describe(Walk) << ": broke \"" << nameOf(static_cast<EGridInvariant>(invariant))
            << "\": " << outcome.m_Faults[invariant];
    }
}

} // namespace velmo::input::test
