#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Opens the dialog that adds a VIP.
class TGameActionOpenAddVipDialog : public TGameActionSimple
{
public:
    TGameActionOpenAddVipDialog() : TGameActionSimple(GameActionTypeOpenAddVipDialog) {}
};

} // namespace velmo::input
