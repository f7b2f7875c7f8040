#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Opens the dialog that adds a VIP group.
class TGameActionOpenAddVipGroupDialog : public TGameActionSimple
{
public:
    TGameActionOpenAddVipGroupDialog() : TGameActionSimple(GameActionTypeOpenAddVipGroupDialog) {}
};

} // namespace velmo::input
