#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Opens the dialog that invites a player to the own private channel.
class TGameActionOpenInviteToChatChannelDialog : public TGameActionSimple
{
public:
    TGameActionOpenInviteToChatChannelDialog() : TGameActionSimple(GameActionTypeOpenInviteToChatChannelDialog) {}
};

} // namespace velmo::input
