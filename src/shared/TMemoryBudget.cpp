#include "TMemoryBudget.h"
#include <QDebug>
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

bool TMemoryBudget::release(std::uint64_t bytes) noexcept
{
    std::uint64_t reserved = 0;
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        reserved = m_Reserved;
        // Whose share the surplus would take cannot be told: every holder keeps its own, so
        // their releases still balance and what is held together stays within the capacity.
        if (bytes <= m_Reserved) {
            m_Reserved -= bytes;
        }
    }
    if (bytes > reserved) {
        try {
            qCritical().noquote() << "Memory budget fault: releasing" << bytes << "bytes of" << reserved << "reserved";
        } catch (...) {
            // Only the line is lost when even it cannot be made.
        }
        return false;
    }
    m_Changed.notify_all();
    return true;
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
