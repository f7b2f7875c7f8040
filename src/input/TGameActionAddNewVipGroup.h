/*
 * Passes the group name and a fixed type code to the shared VIP group base, adding no state.
 */
#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionVipGroup.h"
namespace velmo::input {

/// Adds a VIP group.
class TGameActionAddNewVipGroup : public TGameActionVipGroup
{
public:
    explicit TGameActionAddNewVipGroup(const QString &groupName) : TGameActionVipGroup(GameActionTypeAddNewVipGroup, groupName) {}
};

} // namespace velmo::input
