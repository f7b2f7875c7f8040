#pragma once
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
namespace velmo::shared {
class TCancellation;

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

    /// Waits until the bytes fit beside what others hold. False, reserving nothing, at once when
    /// they exceed the whole capacity and so never could, and as soon as the work is cancelled:
    /// it leaves the line then, and those behind it move up.
    bool reserve(std::uint64_t bytes, const TCancellation *pCancellation = nullptr);
    /// False for more than is reserved: whoever asks has released twice or what another holds, a
    /// fault of the bookkeeping that is logged as critical. Nothing is released then: the holders
    /// keep their shares and give them back as they would, and the count never wraps. Never
    /// throws: reservations are released by destructors.
    bool release(std::uint64_t bytes) noexcept;

    std::uint64_t reserved() const;
    /// The reservations waiting for room.
    std::size_t waiting() const;

private:
    const std::uint64_t m_Capacity;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::uint64_t m_Reserved = 0;
    std::list<std::uint64_t> m_Line; ///< What each waiting reservation asks for, first come first.
};

} // namespace velmo::shared
