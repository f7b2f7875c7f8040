#pragma once
#include <map>
#include "container/TItemCountKey.h"
namespace velmo::container {

/// How many objects of each type the player owns, as the server last reported.
class TItemCountStorage
{
public:
    virtual ~TItemCountStorage() = default;
    virtual void clear() { m_Counts.clear(); }
    virtual void setCount(const TItemCountKey &Key, quint16 Count) { m_Counts[Key] = Count; }
    /// 0 for a key never reported.
    virtual quint16 getCount(const TItemCountKey &Key) const
    {
        const auto found = m_Counts.find(Key);
        return found == m_Counts.end() ? 0 : found->second;
    }

private:
    std::map<TItemCountKey, quint16> m_Counts;
};

} // namespace velmo::container
