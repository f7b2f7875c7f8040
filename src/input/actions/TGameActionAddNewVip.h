#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionVip.h"
namespace velmo::input {

/// Adds a character to the VIP list.
class TGameActionAddNewVip : public TGameActionVip
{
public:
    explicit TGameActionAddNewVip(const QString &characterName) : TGameActionVip(characterName, GameActionTypeAddNewVip) {}
};

} // namespace velmo::input
