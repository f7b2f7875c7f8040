#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
namespace velmo::shared {

/// A request that work on other threads stop: the work checks it between its steps, and whatever
/// the work waits for, it also waits for this. Once cancelled, it stays cancelled.
class TCancellation
{
public:
    TCancellation() = default;
    TCancellation(const TCancellation &) = delete;
    TCancellation &operator=(const TCancellation &) = delete;

    /// Marks the work cancelled and wakes every waiter that asked to be woken.
    void cancel();
    bool isCancelled() const { return m_Cancelled.load(); }

    /// Has cancel() call the wake-up while the handle lives (at once, when already cancelled).
    /// A waiter makes its wake-up take its own lock before it notifies, so that a cancel between
    /// its check and its wait is not lost, and drops the handle only after releasing that lock:
    /// the wake-up runs under this object's lock.
    class TWakeUp
    {
    public:
        TWakeUp(const TCancellation *pCancellation, std::function<void()> wake);
        ~TWakeUp();
        TWakeUp(const TWakeUp &) = delete;
        TWakeUp &operator=(const TWakeUp &) = delete;

    private:
        const TCancellation *m_pCancellation = nullptr;
        std::uint64_t m_Id = 0;
    };

private:
    std::atomic<bool> m_Cancelled{false};
    // Waiters that may only look at the cancellation still register their wake-ups.
    mutable std::mutex m_Mutex;
    mutable std::map<std::uint64_t, std::function<void()>> m_WakeUps;
    mutable std::uint64_t m_NextId = 0;
};

} // namespace velmo::shared
