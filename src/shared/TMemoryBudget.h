#pragma once
#include <condition_variable>
#include <cstdint>
#include <list>
#include <mutex>
namespace velmo::shared {
class TCancellation;

/// Memory that threads share out: each holder reserves what it is about to allocate and
/// releases it once it has freed it, and what is reserved at once never exceeds the capacity. A
/// reservation that does not fit waits for room; they are served in the order they came, so a
/// large one is not passed over for ever by small ones.
class TMemoryBudget
{
public:
    /// One holder's part of the budget. It gives back exactly what it took, once, however often
    /// it is released: a count of bytes handed back by anyone could take another holder's
    /// part, and what is held together would then pass the capacity.
    class TShare
    {
    public:
        explicit TShare(TMemoryBudget &budget) : m_Budget(budget) {}
        ~TShare() { release(); }
        TShare(const TShare &) = delete;
        TShare &operator=(const TShare &) = delete;

        /// Waits until the bytes fit beside what all holders hold, and adds them to this
        /// share. False, adding nothing, at once when they exceed the whole capacity and so
        /// never could, and as soon as the work is cancelled.
        bool reserve(std::uint64_t bytes, const TCancellation *pCancellation = nullptr);
        /// Gives back all this share holds; nothing more when it holds nothing. Never throws:
        /// shares are released by destructors.
        void release() noexcept;
        std::uint64_t held() const { return m_Bytes; }

    private:
        TMemoryBudget &m_Budget;
        std::uint64_t m_Bytes = 0;
    };

    explicit TMemoryBudget(std::uint64_t capacity);
    TMemoryBudget(const TMemoryBudget &) = delete;
    TMemoryBudget &operator=(const TMemoryBudget &) = delete;

    std::uint64_t reserved() const;
    /// The reservations waiting for room.
    std::size_t waiting() const;

private:
    /// A cancelled reservation leaves the line, and those behind it move up.
    bool reserve(std::uint64_t bytes, const TCancellation *pCancellation);
    void release(std::uint64_t bytes) noexcept;

    const std::uint64_t m_Capacity;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::uint64_t m_Reserved = 0;
    std::list<std::uint64_t> m_Line; ///< What each waiting reservation asks for, first come first.
};

} // namespace velmo::shared
