#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionVipGroup.h"
namespace velmo::input {

/// Opens the dialog that renames a VIP group.
class TGameActionOpenEditVipGroupDialog : public TGameActionVipGroup
{
public:
    explicit TGameActionOpenEditVipGroupDialog(const QString &groupName) : TGameActionVipGroup(GameActionTypeOpenEditVipGroupDialog, groupName) {}
};

} // namespace velmo::input
