/*
 * Joins the separate message tables into a single list, keeping the order in which they are
 * called.
 */
#include "ServerMessageVectors.h"

namespace velmo::protocol::test {

std::vector<TServerMessageVector> allServerMessageVectors()
{
    std::vector<TServerMessageVector> all;
    // The braced list keeps its tables alive until the loop ends, so each can be bound by
    // reference.
    for (const auto &table : {loginMessageVectors(), mapMessageVectors(), creatureMessageVectors(),
                              playerMessageVectors(), chatMessageVectors(), itemMessageVectors(),
                              marketMessageVectors(), storeMessageVectors(), serviceMessageVectors(),
                              dialogMessageVectors()}) {
        all.insert(all.end(), table.begin(), table.end());
    }
    return all;
}

} // namespace velmo::protocol::test
