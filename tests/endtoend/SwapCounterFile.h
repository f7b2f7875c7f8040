#pragma once
#include <cstdint>
namespace velmo::endtoend {

/// What the swap counter keeps in its file: the frames swapped so far and, when it compares,
/// how many of them showed the same picture as the frame before.
struct TSwapCounts
{
    std::uint64_t m_Swapped = 0;
    std::uint64_t m_Repeated = 0;
};

} // namespace velmo::endtoend
