#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Opens the dialog that adds a VIP.
class TGameActionOpenAddVipDialog : public TGameActionSimple
{
public:
    TGameActionOpenAddVipDialog() : TGameActionSimple(GameActionTypeOpenAddVipDialog) {}
};

} // namespace velmo::input
