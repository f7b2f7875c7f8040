#pragma once
#include "input/EGameActionType.h"
#include "input/TGameActionSimple.h"
namespace velmo::input {

/// Asks the server for the guild message.
class TGameActionGetGuildMessage : public TGameActionSimple
{
public:
    TGameActionGetGuildMessage() : TGameActionSimple(GameActionTypeGetGuildMessage) {}
};

} // namespace velmo::input
