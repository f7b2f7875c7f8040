#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionVipGroup.h"
namespace velmo::input {

/// Opens the dialog that renames a VIP group.
class TGameActionOpenEditVipGroupDialog : public TGameActionVipGroup
{
public:
    explicit TGameActionOpenEditVipGroupDialog(const QString &groupName) : TGameActionVipGroup(GameActionTypeOpenEditVipGroupDialog, groupName) {}
};

} // namespace velmo::input
