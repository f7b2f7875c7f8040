/*
 * Passes the group name to its base under a fixed action type and adds no state of its own.
 */
#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionVipGroup.h"
namespace velmo::input {

/// Adds a VIP group.
class TGameActionAddNewVipGroup : public TGameActionVipGroup
{
public:
    explicit TGameActionAddNewVipGroup(const QString &groupName) : TGameActionVipGroup(GameActionTypeAddNewVipGroup, groupName) {}
};

} // namespace velmo::input
