/*
 * Keeps the queued nodes ordered by priority and writes each node's current slot back into the
 * node. All moves go through place(), so entry and stored position cannot drift apart. push() and
 * lowerPriority() repair the order upwards, pop() downwards.
 */
#include "TPathNodeHeap.h"
#include <climits>
#include "shared/TMyException.h"
#include "input/pathsearch/TPathNode.h"

namespace velmo::input {

TPathNodeHeap::TPathNodeHeap() : m_Entries(InitialCapacity + 1)
{
}

void TPathNodeHeap::push(TPathNode &Node, int Priority)
{
    const int capacity = static_cast<int>(m_Entries.size()) - 1;
    if (m_Size == capacity) {
        // Extending by the present capacity doubles it: 800, 1600, 3200.
        grow(capacity);
    }
    ++m_Size;
    place(m_Size, {Priority, &Node});
    siftUp(m_Size);
}

void TPathNodeHeap::lowerPriority(TPathNode &Node, int Priority)
{
    // Only the upward repair follows, so a raised priority would leave the node above smaller
    // children.
    m_Entries[Node.m_HeapPosition].first = Priority;
    siftUp(Node.m_HeapPosition);
}

TPathNode &TPathNodeHeap::pop()
{
    // Slot 1 is read without a test, so the caller must check isEmpty() first.
    TPathNode &top = *m_Entries[1].second;
    top.m_HeapPosition = 0;
    // When the last node leaves, nothing is placed: that would write position 1 back into the node
    // just marked as not queued.
    if (--m_Size > 0) {
        place(1, m_Entries[m_Size + 1]);
        siftDown(1);
    }
    return top;
}

void TPathNodeHeap::grow(int Extend)
{
    const int space = static_cast<int>(m_Entries.size()) - 1;
    if (Extend < 0 || space > INT_MAX - 1 - Extend) {
        throw shared::TMyException(__FILE__, __LINE__, "assertion failed", "space", space, "extend", Extend,
                                   "space+extend>=0");
    }
    m_Entries.resize(static_cast<std::size_t>(space + Extend) + 1);
}

void TPathNodeHeap::siftUp(int Position)
{
    // The moving entry is held aside while larger parents slide down, and is written once at the
    // end; equal priorities stop the climb.
    const std::pair<int, TPathNode *> entry = m_Entries[Position];
    while (Position > 1 && m_Entries[Position / 2].first > entry.first) {
        place(Position, m_Entries[Position / 2]);
        Position /= 2;
    }
    place(Position, entry);
}

void TPathNodeHeap::siftDown(int Position)
{
    const std::pair<int, TPathNode *> entry = m_Entries[Position];
    for (;;) {
        int child = 2 * Position;
        if (child > m_Size) {
            break;
        }
        if (child < m_Size && m_Entries[child + 1].first < m_Entries[child].first) {
            ++child;
        }
        if (m_Entries[child].first >= entry.first) {
            break;
        }
        place(Position, m_Entries[child]);
        Position = child;
    }
    place(Position, entry);
}

void TPathNodeHeap::place(int Position, std::pair<int, TPathNode *> Entry)
{
    m_Entries[Position] = Entry;
    Entry.second->m_HeapPosition = Position;
}

} // namespace velmo::input
