#include "TMemoryBudget.h"

namespace velmo::shared {

TMemoryBudget::TMemoryBudget(std::uint64_t capacity) : m_Capacity(capacity) {}

bool TMemoryBudget::reserve(std::uint64_t bytes)
{
    if (bytes > m_Capacity) {
        return false;
    }
    std::unique_lock<std::mutex> lock(m_Mutex);
    const std::uint64_t ticket = m_NextTicket++;
    m_Changed.wait(lock, [&] { return ticket == m_ServedTicket && bytes <= m_Capacity - m_Reserved; });
    m_Reserved += bytes;
    ++m_ServedTicket;
    // The next in line may fit beside this one.
    m_Changed.notify_all();
    return true;
}

void TMemoryBudget::release(std::uint64_t bytes)
{
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_Reserved -= bytes;
    }
    m_Changed.notify_all();
}

} // namespace velmo::shared
