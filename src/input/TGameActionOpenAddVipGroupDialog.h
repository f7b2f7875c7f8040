#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Opens the dialog that adds a VIP group.
class TGameActionOpenAddVipGroupDialog : public TGameActionSimple
{
public:
    TGameActionOpenAddVipGroupDialog() : TGameActionSimple(GameActionTypeOpenAddVipGroupDialog) {}
};

} // namespace velmo::input
