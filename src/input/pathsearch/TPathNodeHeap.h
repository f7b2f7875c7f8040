#pragma once
#include <utility>
#include <vector>
namespace velmo::input {
struct TPathNode;

/// Binary min-heap of (priority, node), 1-based; every node keeps its heap position so that its
/// priority can be lowered in place.
class TPathNodeHeap
{
public:
    static constexpr int InitialCapacity = 800;

    TPathNodeHeap();
    bool isEmpty() const { return m_Size == 0; }
    void push(TPathNode &Node, int Priority);
    /// The node must be queued and the new priority not higher than its current one.
    void lowerPriority(TPathNode &Node, int Priority);
    /// Removes the node with the lowest priority and marks it as not queued.
    TPathNode &pop();

private:
    void grow(int Extend);
    void siftUp(int Position);
    void siftDown(int Position);
    void place(int Position, std::pair<int, TPathNode *> Entry);

    std::vector<std::pair<int, TPathNode *>> m_Entries; ///< Index 0 is unused.
    int m_Size = 0;
};

} // namespace velmo::input
