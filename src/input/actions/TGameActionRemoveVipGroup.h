/*
 * Ties a group name to one fixed action code and adds no state of its own.
 */
#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionVipGroup.h"
namespace velmo::input {

/// Removes a VIP group.
class TGameActionRemoveVipGroup : public TGameActionVipGroup
{
public:
    // The code goes before the name here, the reverse of the order TGameActionVip takes.
    explicit TGameActionRemoveVipGroup(const QString &groupName) : TGameActionVipGroup(GameActionTypeRemoveVipGroup, groupName) {}
};

} // namespace velmo::input
