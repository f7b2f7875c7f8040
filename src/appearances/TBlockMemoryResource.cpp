#include "TBlockMemoryResource.h"
#include <algorithm>

namespace velmo::appearances {

TBlockMemoryResource::TBlockMemoryResource(size_t blockSize) : m_BlockSize(blockSize) {}

void *TBlockMemoryResource::do_allocate(size_t bytes, size_t alignment)
{
    void *pNext = m_pNext;
    if (!m_pNext || !std::align(alignment, bytes, pNext, m_Left)) {
        // new[] aligns for any fundamental type; a larger request gets a block of its own.
        const size_t size = std::max(m_BlockSize, bytes + alignment);
        m_Blocks.emplace_back(new std::byte[size]);
        pNext = m_Blocks.back().get();
        m_Left = size;
        std::align(alignment, bytes, pNext, m_Left);
    }
    m_pNext = static_cast<std::byte *>(pNext) + bytes;
    m_Left -= bytes;
    return pNext;
}

} // namespace velmo::appearances
