/*
 * Keeps a one-way cancel flag and a map of wake-ups, with one mutex ordering registration, removal
 * and cancelling.
 */
#include "TCancellation.h"
#include <utility>

namespace velmo::shared {

void TCancellation::cancel()
{
    const std::lock_guard<std::mutex> lock(m_Mutex);
    // Only the first cancel gets past this, so a registered wake-up runs at most once.
    if (m_Cancelled.exchange(true)) {
        return;
    }
    // Under the lock, so that no waiter's state goes while its wake-up runs.
    for (const auto &wakeUp : m_WakeUps) {
        wakeUp.second();
    }
}

TCancellation::TWakeUp::TWakeUp(const TCancellation *pCancellation, std::function<void()> wake)
    : m_pCancellation(pCancellation)
{
    if (!m_pCancellation) {
        return;
    }
    const std::lock_guard<std::mutex> lock(m_pCancellation->m_Mutex);
    // Checked under the lock, so a concurrent cancel is either seen here or finds the entry.
    if (m_pCancellation->isCancelled()) {
        wake();
        // Leaves the destructor nothing to erase.
        m_pCancellation = nullptr;
        return;
    }
    m_Id = m_pCancellation->m_NextId++;
    m_pCancellation->m_WakeUps.emplace(m_Id, std::move(wake));
}

TCancellation::TWakeUp::~TWakeUp()
{
    if (m_pCancellation) {
        const std::lock_guard<std::mutex> lock(m_pCancellation->m_Mutex);
        m_pCancellation->m_WakeUps.erase(m_Id);
    }
}

} // namespace velmo::shared
