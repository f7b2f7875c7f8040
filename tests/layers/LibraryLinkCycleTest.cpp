/*
 * Parses a text that lists which library links which, and searches it for a cycle. The text
 * becomes a map from library to links; a depth-first search starts from each library not yet
 * visited, and the first cycle found comes back as text. One test runs this on small made-up
 * graphs, the other on the graph file the build names.
 */
#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace {

using TLinkGraph = std::map<std::string, std::vector<std::string>>;

/// Lines "library: linked linked ..."; a library without links has nothing after the colon.
TLinkGraph parseLinkGraph(std::istream &input)
{
    TLinkGraph graph;
    std::string line;
    while (std::getline(input, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) {
            continue;
        }
        // The entry is made even if nothing follows the colon, so a library without links still
        // counts as present; two lines for one library add up.
        std::vector<std::string> &links = graph[line.substr(0, colon)];
        std::istringstream rest(line.substr(colon + 1));
        for (std::string link; rest >> link;) {
            links.push_back(link);
        }
    }
    return graph;
}

// A library not yet in the map is unvisited; Open means it is on the current path, Done that the
// search through it met no cycle.
enum class EVisit { Open, Done };

// Expects a library without a visit yet. On true, path holds the cycle with its first library
// repeated at the end; on false, path is as it was before the call.
bool searchCycle(const TLinkGraph &graph, const std::string &library, std::map<std::string, EVisit> &visits,
                 std::vector<std::string> &path)
{
    visits[library] = EVisit::Open;
    path.push_back(library);
    const auto found = graph.find(library);
    if (found != graph.end()) {
        for (const std::string &link : found->second) {
            const auto visit = visits.find(link);
            if (visit != visits.end() && visit->second == EVisit::Open) {
                // Keep only the cycle itself, from the library that closes it.
                path.erase(path.begin(), std::find(path.begin(), path.end(), link));
                // With a -> b -> c -> d and d linking b, the path a b c d is cut to b c d, and b
                // is added.
                path.push_back(link);
                return true;
            }
            if (visit == visits.end() && searchCycle(graph, link, visits, path)) {
                return true;
            }
        }
    }
    // In the diamond, d is Done once b has been searched, so the link from c to d is passed over
    // and not taken for a cycle.
    visits[library] = EVisit::Done;
    path.pop_back();
    return false;
}

/// The first cycle met in name order, as "a -> b -> a"; empty when there is none.
std::string findCycle(const TLinkGraph &graph)
{
    std::map<std::string, EVisit> visits;
    for (const auto &entry : graph) {
        std::vector<std::string> path;
        if (visits.count(entry.first) == 0 && searchCycle(graph, entry.first, visits, path)) {
            std::string text;
            for (const std::string &library : path) {
                text += (text.empty() ? "" : " -> ") + library;
            }
            return text;
        }
    }
    return {};
}

struct TCycleCase
{
    const char *m_Description;
    const char *m_Graph;
    const char *m_Cycle;
};

TEST(LibraryLinkCycleSearchTest, NamesTheCycleItFindsAndOnlyThat)
{
    const std::vector<TCycleCase> cases{
        {"layered", "a: b c\nb: c\nc:\n", ""},
        {"diamond, no cycle", "a: b c\nb: d\nc: d\nd:\n", ""},
        {"two libraries", "a: b\nb: a\n", "a -> b -> a"},
        {"self link", "a: a\n", "a -> a"},
        {"cycle below an acyclic entry", "a: b\nb: c\nc: d\nd: b\n", "b -> c -> d -> b"},
        {"link to a library without a line", "a: x\nb: a\n", ""},
    };
    for (const TCycleCase &row : cases) {
        std::istringstream input(row.m_Graph);
        EXPECT_EQ(findCycle(parseLinkGraph(input)), row.m_Cycle) << row.m_Description;
    }
}

TEST(LibraryLinkCycleTest, TheLibrariesLinkWithoutACycle)
{
    std::ifstream input(VELMO_LINK_GRAPH_FILE);
    ASSERT_TRUE(input) << "no link graph at " << VELMO_LINK_GRAPH_FILE << "; configure the build again";
    const TLinkGraph graph = parseLinkGraph(input);
    // The graph is read from the build, so a fault in writing it must not look like success.
    ASSERT_GT(graph.count("velmo_shared"), 0u);
    ASSERT_GT(graph.count("velmo_client"), 0u);

    EXPECT_EQ(findCycle(graph), "") << "a library links one above it; cut the cycle by moving the class down "
                                       "or by an interface the lower library declares";
}

} // namespace
