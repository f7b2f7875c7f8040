#pragma once
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Sorts or filters the VIP list: 111 to 113 choose the sort order, 114 and 115 switch one
/// display setting on and off, 116 and 117 the group display.
class TGameActionSortFilterVipList : public TGameActionSimple
{
public:
    using TGameActionSimple::TGameActionSimple;
};

} // namespace velmo::input
