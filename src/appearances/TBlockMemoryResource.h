#pragma once
#include <cstddef>
#include <memory>
#include <memory_resource>
#include <vector>
namespace velmo::appearances {

/// Memory handed out from blocks of one size, one after the other, and given back only when the
/// resource goes. For the tens of thousands of catalogue types, made once and kept for the run:
/// an allocation each cost more than converting them.
class TBlockMemoryResource : public std::pmr::memory_resource
{
public:
    explicit TBlockMemoryResource(size_t blockSize);
    TBlockMemoryResource(const TBlockMemoryResource &) = delete;
    TBlockMemoryResource &operator=(const TBlockMemoryResource &) = delete;

private:
    void *do_allocate(size_t bytes, size_t alignment) override;
    void do_deallocate(void *, size_t, size_t) override {}
    bool do_is_equal(const std::pmr::memory_resource &other) const noexcept override { return this == &other; }

    size_t m_BlockSize;
    std::vector<std::unique_ptr<std::byte[]>> m_Blocks;
    std::byte *m_pNext = nullptr;
    size_t m_Left = 0;
};

} // namespace velmo::appearances
