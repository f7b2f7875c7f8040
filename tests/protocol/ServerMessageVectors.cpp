#include "ServerMessageVectors.h"

namespace velmo::protocol::test {

std::vector<TServerMessageVector> allServerMessageVectors()
{
    std::vector<TServerMessageVector> all;
    for (const auto &table : {loginMessageVectors(), mapMessageVectors(), creatureMessageVectors(),
                              playerMessageVectors()}) {
        all.insert(all.end(), table.begin(), table.end());
    }
    return all;
}

} // namespace velmo::protocol::test
