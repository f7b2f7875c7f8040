/*
 * Turns an int into an EEditListType, checking before it narrows, so 256 throws instead of
 * becoming 0.
 */
#include "EEditListType.h"
#include <stdexcept>

namespace velmo::game {

EEditListType toEditListType(int Value)
{
    if (Value < EditListType0 || Value > EditListType3) {
        throw std::invalid_argument("Invalid enum value");
    }
    return static_cast<EEditListType>(Value);
}

} // namespace velmo::game
