#pragma once
#include <memory>
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChatChannel.h"
namespace velmo::input {

/// Opens a private conversation with a named player.
class TGameActionOpenMessageToChatChannel : public TGameActionChatChannel
{
public:
    explicit TGameActionOpenMessageToChatChannel(const QString &name);
};

} // namespace velmo::input
