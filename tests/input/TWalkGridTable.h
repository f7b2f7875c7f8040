/*
 * Sums up the outcomes of many walks in rows, prints them as an aligned text table, and keeps
 * descriptions of the first walks that broke each invariant. The rows are fixed at construction
 * and addressed by index in the order of the names given. Each outcome is counted in its own row
 * and in a last row for the total, from which the broken counts are read.
 */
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

/// The grid's tally, a row for each class of walks and one for all of them: the walks, the largest
/// gap between two steps of the world over the walk's median, the steps taken back, the stops, and
/// the walks that broke each invariant, with a few of them to replay.
class TWalkGridTable
{
public:
    /// Broken walks kept for each invariant, to be named in the failure.
    static constexpr std::size_t ExamplesKept = 4;

    // The total row has to be the last, since add() and broken() reach it through back(). Two
    // names give rows 0 and 1, and the total at 2.
    explicit TWalkGridTable(std::vector<std::string> RowNames)
    {
        RowNames.emplace_back("all");
        for (std::string &name : RowNames) {
            m_Rows.push_back(TRow{std::move(name)});
        }
    }

    void add(std::size_t Row, const TGridWalkCase &Case, const TGridWalkOutcome &Outcome)
    {
        // at() throws for an index out of range while this list is still being built, so neither
        // row has been changed by then.
        for (TRow *pRow : {&m_Rows.at(Row), &m_Rows.back()}) {
            pRow->add(Outcome);
        }
        // Outside the loop over the rows, so a broken walk is described once although two rows
        // count it.
        for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
            if (Outcome.isBroken(static_cast<EGridInvariant>(invariant)) && m_Examples[invariant].size() < ExamplesKept) {
                m_Examples[invariant].push_back(describe(Case) + ":\n      " + Outcome.m_Faults[invariant]);
            }
        }
    }

    // May exceed the number of examples: nine broken walks count as 9 but leave only ExamplesKept
    // descriptions.
    int broken(EGridInvariant Invariant) const { return m_Rows.back().m_Broken[Invariant]; }
    const std::vector<std::string> &examples(EGridInvariant Invariant) const { return m_Examples[Invariant]; }

    void print(std::ostream &Stream, const std::string &Title) const
    {
        Stream << "walk grid, " << Title << " (walks broken per invariant; - where not judged)\n";
        char line[400];
        std::snprintf(line, sizeof line, "  %-22s %6s %8s %6s %6s", "", "walks", "join/med", "back", "stops");
        Stream << line;
        for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
            Stream << " | " << nameOf(static_cast<EGridInvariant>(invariant));
        }
        Stream << "\n";
        for (const TRow &row : m_Rows) {
            if (row.m_Walks == 0) {
                continue;
            }
            // A largest gap of 0 means none was recorded and leaves the dash; 1.234 prints as
            // "1.23x".
            char join[16] = "-";
            if (row.m_LargestJoin > 0) {
                std::snprintf(join, sizeof join, "%.2fx", row.m_LargestJoin);
            }
            // The column widths must match those of the header above. A name longer than 22
            // characters is not cut but shifts its row.
            std::snprintf(line, sizeof line, "  %-22s %6d %8s %6d %6d", row.m_Name.c_str(), row.m_Walks, join,
                          row.m_StepsTakenBack, row.m_Stops);
            Stream << line;
            for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
                // Tells an invariant judged for no walk of the row, "-", from one judged and never
                // broken, "0".
                const std::string cell = row.m_Judged[invariant] > 0 ? std::to_string(row.m_Broken[invariant]) : "-";
                const std::size_t width = std::string(nameOf(static_cast<EGridInvariant>(invariant))).size();
                // Right-aligns the cell under its heading: "12" below a name of 8 characters gets
                // 6 spaces. The comparison keeps the unsigned subtraction from wrapping when the
                // cell is the wider.
                Stream << " | " << std::string(width > cell.size() ? width - cell.size() : 0, ' ') << cell;
            }
            Stream << "\n";
        }
        Stream.flush();
    }

private:
    struct TRow
    {
        std::string m_Name;
        int m_Walks = 0;
        double m_LargestJoin = 0;
        int m_StepsTakenBack = 0;
        int m_Stops = 0;
        std::array<int, InvariantCount> m_Judged{};
        std::array<int, InvariantCount> m_Broken{};

        // The counts add up, while the join keeps the worst walk's value, so a single bad walk
        // stays visible in the total row.
        void add(const TGridWalkOutcome &Outcome)
        {
            ++m_Walks;
            m_LargestJoin = std::max(m_LargestJoin, Outcome.m_LargestJoin);
            m_StepsTakenBack += Outcome.m_StepsTakenBack;
            m_Stops += Outcome.m_Stops;
            for (std::size_t invariant = 0; invariant < InvariantCount; ++invariant) {
                m_Judged[invariant] += Outcome.m_Judged[invariant] ? 1 : 0;
                m_Broken[invariant] += Outcome.isBroken(static_cast<EGridInvariant>(invariant)) ? 1 : 0;
            }
        }
    };
    std::vector<TRow> m_Rows;
    std::array<std::vector<std::string>, InvariantCount> m_Examples;
};

} // namespace velmo::input::test
