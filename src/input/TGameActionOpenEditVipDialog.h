#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionVip.h"
namespace velmo::input {

/// Opens the dialog that edits a VIP.
class TGameActionOpenEditVipDialog : public TGameActionVip
{
public:
    explicit TGameActionOpenEditVipDialog(const QString &characterName) : TGameActionVip(characterName, GameActionTypeOpenEditVipDialog) {}
};

} // namespace velmo::input
