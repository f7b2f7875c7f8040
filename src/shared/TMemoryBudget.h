#pragma once
#include <condition_variable>
#include <cstdint>
#include <mutex>
namespace velmo::shared {

/// Memory that threads share out: each reserves what it is about to allocate and releases it
/// once it has freed it, and what is reserved at once never exceeds the capacity. A reservation
/// that does not fit waits for room; they are served in the order they came, so a large one is
/// not passed over for ever by small ones.
class TMemoryBudget
{
public:
    explicit TMemoryBudget(std::uint64_t capacity);
    TMemoryBudget(const TMemoryBudget &) = delete;
    TMemoryBudget &operator=(const TMemoryBudget &) = delete;

    /// Waits until the bytes fit beside what others hold. False at once, reserving nothing, when
    /// they exceed the whole capacity and so never could.
    bool reserve(std::uint64_t bytes);
    void release(std::uint64_t bytes);

private:
    const std::uint64_t m_Capacity;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::uint64_t m_Reserved = 0;
    std::uint64_t m_NextTicket = 0;    ///< Handed to the next reservation that arrives.
    std::uint64_t m_ServedTicket = 0;  ///< The reservation whose turn it is.
};

} // namespace velmo::shared
