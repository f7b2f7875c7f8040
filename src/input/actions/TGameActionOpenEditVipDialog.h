#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionVip.h"
namespace velmo::input {

/// Opens the dialog that edits a VIP.
class TGameActionOpenEditVipDialog : public TGameActionVip
{
public:
    explicit TGameActionOpenEditVipDialog(const QString &characterName) : TGameActionVip(characterName, GameActionTypeOpenEditVipDialog) {}
};

} // namespace velmo::input
