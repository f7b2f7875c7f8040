/*
 * Keeps the decoded sheets in one container with two views, a list in order of use and a hash
 * index by id.
 */
#include "TSpritesheetCache.h"

namespace velmo::sprites {

TSpritesheetCache::TSpritesheetCache(quint32 capacity) : m_Capacity(capacity) {}

void TSpritesheetCache::put(const TSpritesheetID &id, const TSpritesheetPointer &image)
{
    // The emptiness test matters for capacity 0, where pop_front() would otherwise run on an empty
    // list.
    if (!m_Entries.empty() && m_Entries.size() >= m_Capacity) {
        m_Entries.pop_front();
    }
    m_Entries.push_back(TEntry{id, image});
}

TSpritesheetPointer TSpritesheetCache::get(const TSpritesheetID &id)
{
    auto &byId = m_Entries.get<1>();
    const auto found = byId.find(id);
    if (found == byId.end()) {
        return nullptr;
    }
    // The back is farthest from eviction. Relocating moves no element in memory, so found stays
    // valid for the return below.
    m_Entries.relocate(m_Entries.end(), m_Entries.project<0>(found));
    return found->m_pImage;
}

} // namespace velmo::sprites
