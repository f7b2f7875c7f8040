#include "TMemoryBudget.h"
#include <utility>
#include "shared/TCancellation.h"

namespace velmo::shared {

TMemoryBudget::TMemoryBudget(std::uint64_t capacity) : m_Capacity(capacity) {}

bool TMemoryBudget::reserve(std::uint64_t bytes, const TCancellation *pCancellation)
{
    if (bytes > m_Capacity) {
        return false;
    }
    // Declared before the lock, so that it is dropped after the lock is released (see TWakeUp).
    const TCancellation::TWakeUp wakeUp(pCancellation, [this] {
        { const std::lock_guard<std::mutex> lock(m_Mutex); }
        m_Changed.notify_all();
    });
    std::unique_lock<std::mutex> lock(m_Mutex);
    const auto place = m_Line.insert(m_Line.end(), bytes);
    const auto cancelled = [pCancellation] { return pCancellation && pCancellation->isCancelled(); };
    m_Changed.wait(lock, [&] { return cancelled() || (place == m_Line.begin() && bytes <= m_Capacity - m_Reserved); });
    m_Line.erase(place);
    // The next in line may fit beside this one, or now be first.
    m_Changed.notify_all();
    if (cancelled()) {
        return false;
    }
    m_Reserved += bytes;
    return true;
}

void TMemoryBudget::release(std::uint64_t bytes) noexcept
{
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        // Every share gives back only what it holds, so the shares together never hand back
        // more than is reserved.
        m_Reserved -= bytes;
    }
    m_Changed.notify_all();
}

bool TMemoryBudget::TShare::reserve(std::uint64_t bytes, const TCancellation *pCancellation)
{
    if (!m_Budget.reserve(bytes, pCancellation)) {
        return false;
    }
    m_Bytes += bytes;
    return true;
}

void TMemoryBudget::TShare::release() noexcept
{
    if (m_Bytes > 0) {
        m_Budget.release(std::exchange(m_Bytes, 0));
    }
}

std::uint64_t TMemoryBudget::reserved() const
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Reserved;
}

std::size_t TMemoryBudget::waiting() const
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    return m_Line.size();
}

} // namespace velmo::shared
