#pragma once
#include <memory>
#include <QHash>
namespace velmo::shared {

/// A cache of shared values bounded by the sum of their costs, dropping the least recently used
/// entries first. Unlike QCache it hands out shared pointers, so a value a caller still holds
/// outlives its eviction. Not thread-safe.
template <typename Key, typename T> class TLeastRecentlyUsedCache
{
public:
    explicit TLeastRecentlyUsedCache(int MaxCost) : m_MaxCost(MaxCost) {}
    virtual ~TLeastRecentlyUsedCache() { clear(); }
    TLeastRecentlyUsedCache(const TLeastRecentlyUsedCache &) = delete;
    TLeastRecentlyUsedCache &operator=(const TLeastRecentlyUsedCache &) = delete;

    /// Null when absent; a hit becomes the most recently used entry.
    virtual std::shared_ptr<T> object(const Key &key)
    {
        const auto it = m_Nodes.find(key);
        if (it == m_Nodes.end())
            return nullptr;
        TNode *pNode = it.value();
        unlink(pNode);
        pushFront(pNode);
        return pNode->m_Value;
    }

    /// False, caching nothing, when the cost alone exceeds the maximum; an entry under the same
    /// key is replaced either way.
    virtual bool insert(const Key &key, std::shared_ptr<T> value, int cost)
    {
        remove(key);
        if (cost > m_MaxCost)
            return false;
        trim(m_MaxCost - cost);
        auto *pNode = new TNode{key, std::move(value), cost};
        m_Nodes.insert(key, pNode);
        pushFront(pNode);
        m_TotalCost += cost;
        return true;
    }

    virtual int maxCost() const { return m_MaxCost; }
    virtual void setMaxCost(int MaxCost)
    {
        m_MaxCost = MaxCost;
        trim(MaxCost);
    }
    virtual int count() const { return m_Nodes.size(); }
    int totalCost() const { return m_TotalCost; }

private:
    struct TNode
    {
        Key m_Key;
        std::shared_ptr<T> m_Value;
        int m_Cost = 0;
        TNode *m_pPrevious = nullptr; ///< Towards the most recently used end.
        TNode *m_pNext = nullptr;
    };

    void trim(int Bound)
    {
        while (m_TotalCost > Bound && m_pLeastRecentlyUsed)
            remove(m_pLeastRecentlyUsed->m_Key);
    }

    void remove(const Key &key)
    {
        const auto it = m_Nodes.find(key);
        if (it == m_Nodes.end())
            return;
        TNode *pNode = it.value();
        m_Nodes.erase(it);
        unlink(pNode);
        m_TotalCost -= pNode->m_Cost;
        delete pNode;
    }

    void clear()
    {
        while (m_pLeastRecentlyUsed)
            remove(m_pLeastRecentlyUsed->m_Key);
    }

    void pushFront(TNode *pNode)
    {
        pNode->m_pPrevious = nullptr;
        pNode->m_pNext = m_pMostRecentlyUsed;
        if (m_pMostRecentlyUsed)
            m_pMostRecentlyUsed->m_pPrevious = pNode;
        m_pMostRecentlyUsed = pNode;
        if (!m_pLeastRecentlyUsed)
            m_pLeastRecentlyUsed = pNode;
    }

    void unlink(TNode *pNode)
    {
        (pNode->m_pPrevious ? pNode->m_pPrevious->m_pNext : m_pMostRecentlyUsed) = pNode->m_pNext;
        (pNode->m_pNext ? pNode->m_pNext->m_pPrevious : m_pLeastRecentlyUsed) = pNode->m_pPrevious;
        pNode->m_pPrevious = pNode->m_pNext = nullptr;
    }

    TNode *m_pMostRecentlyUsed = nullptr;
    TNode *m_pLeastRecentlyUsed = nullptr;
    QHash<Key, TNode *> m_Nodes;
    int m_MaxCost = 0;
    int m_TotalCost = 0;
};

} // namespace velmo::shared
