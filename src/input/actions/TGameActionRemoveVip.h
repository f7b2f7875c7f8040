#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionVip.h"
namespace velmo::input {

/// Removes a character from the VIP list.
class TGameActionRemoveVip : public TGameActionVip
{
public:
    explicit TGameActionRemoveVip(const QString &characterName) : TGameActionVip(characterName, GameActionTypeRemoveVip) {}
};

} // namespace velmo::input
