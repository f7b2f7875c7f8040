#pragma once
#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>
#include "TGridWalkCase.h"
#include "TGridWalkOutcome.h"

namespace velmo::input::test {

/// The grid's tally for one class of line and world: by kind of walk, the walks, the largest gap
/// between two steps of the world over the walk's median, the steps taken back, the stops, and the
/// walks that broke each invariant, with a few of them to replay.
class TWalkGridTable
{
public:
    /// Broken walks kept for each invariant, to be named in the failure.
    static constexpr std::size_t ExamplesKept = 4;

    void add(const TGridWalkCase &Case, const TGridWalkOutcome &Outcome)
    {
        for (TRow *pRow : {&m_Rows[static_cast<std::size_t>(Case.m_Walk)], &m_Rows.back()}) {
            TRow &row = *pRow;
            ++row.m_Walks;
            row.m_LargestJoin = std::max(row.m_LargestJoin, Outcome.m_LargestJoin);
            row.m_StepsTakenBack += Outcome.m_StepsTakenBack;
            row.m_Stops += Outcome.m_Stops;
            for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
                row.m_Judged[invariant] += Outcome.m_Judged[invariant] ? 1 : 0;
                row.m_Broken[invariant] += Outcome.isBroken(static_cast<EGridInvariant>(invariant)) ? 1 : 0;
            }
        }
        for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
            if (Outcome.isBroken(static_cast<EGridInvariant>(invariant)) && m_Examples[invariant].size() < ExamplesKept) {
                m_Examples[invariant].push_back(describe(Case) + ":\n      " + Outcome.m_Faults[invariant]);
            }
        }
    }

    int broken(EGridInvariant Invariant) const { return m_Rows.back().m_Broken[Invariant]; }
    const std::vector<std::string> &examples(EGridInvariant Invariant) const { return m_Examples[Invariant]; }

    void print(std::ostream &Stream, const std::string &Title) const
    {
        Stream << "walk grid, " << Title << " (walks broken per invariant; - where not judged)\n";
        char line[400];
        std::snprintf(line, sizeof line, "  %-12s %6s %8s %6s %6s", "walk", "walks", "join/med", "back", "stops");
        Stream << line;
        for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
            Stream << " | " << nameOf(static_cast<EGridInvariant>(invariant));
        }
        Stream << "\n";
        for (std::size_t kind = 0; kind < m_Rows.size(); ++kind) {
            const TRow &row = m_Rows[kind];
            if (row.m_Walks == 0) {
                continue;
            }
            const std::string name = kind + 1 < m_Rows.size() ? nameOf(static_cast<EGridWalk>(kind)) : "all";
            char join[16] = "-";
            if (row.m_LargestJoin > 0) {
                std::snprintf(join, sizeof join, "%.2fx", row.m_LargestJoin);
            }
            std::snprintf(line, sizeof line, "  %-12s %6d %8s %6d %6d", name.c_str(), row.m_Walks, join,
                          row.m_StepsTakenBack, row.m_Stops);
            Stream << line;
            for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
                const std::string cell = row.m_Judged[invariant] > 0 ? std::to_string(row.m_Broken[invariant]) : "-";
                const std::size_t width = std::string(nameOf(static_cast<EGridInvariant>(invariant))).size();
                Stream << " | " << std::string(width > cell.size() ? width - cell.size() : 0, ' ') << cell;
            }
            Stream << "\n";
        }
        Stream.flush();
    }

private:
    struct TRow
    {
        int m_Walks = 0;
        double m_LargestJoin = 0;
        int m_StepsTakenBack = 0;
        int m_Stops = 0;
        std::array<int, InvariantCount> m_Judged{};
        std::array<int, InvariantCount> m_Broken{};
    };
    /// One row for each kind of walk, and the last for all of them.
    std::array<TRow, 5> m_Rows{};
    std::array<std::vector<std::string>, InvariantCount> m_Examples;
};

} // namespace velmo::input::test
