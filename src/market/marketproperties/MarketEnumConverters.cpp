/*
 * Checks catalogue professions and narrows them to bytes, keeping their order and any duplicates.
 */
#include "MarketEnumConverters.h"
#include <stdexcept>

namespace velmo::market {

std::vector<quint8> convertProfessionsFromProtobuf(const std::vector<int> &professions)
{
    std::vector<quint8> result;
    result.reserve(professions.size());
    for (const int profession : professions) {
        // The check must come before the cast, which would turn 256 into 0.
        if (profession < 0 || profession > 4) {
            throw std::runtime_error("unhandled enum value");
        }
        result.push_back(static_cast<quint8>(profession));
    }
    return result;
}

} // namespace velmo::market
