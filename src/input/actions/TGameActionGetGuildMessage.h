#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Asks the server for the guild message.
class TGameActionGetGuildMessage : public TGameActionSimple
{
public:
    TGameActionGetGuildMessage() : TGameActionSimple(GameActionTypeGetGuildMessage) {}
};

} // namespace velmo::input
