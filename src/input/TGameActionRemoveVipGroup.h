/*
 * Identifies the group to remove by name alone, passed to the base with a fixed type code.
 */
#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionVipGroup.h"
namespace velmo::input {

/// Removes a VIP group.
class TGameActionRemoveVipGroup : public TGameActionVipGroup
{
public:
    explicit TGameActionRemoveVipGroup(const QString &groupName) : TGameActionVipGroup(GameActionTypeRemoveVipGroup, groupName) {}
};

} // namespace velmo::input
