#pragma once
#include <memory>
#include <QString>
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionChatChannel.h"
namespace velmo::chat {

/// Opens a private conversation with a named player.
class TGameActionOpenMessageToChatChannel : public input::TGameActionChatChannel
{
public:
    explicit TGameActionOpenMessageToChatChannel(const QString &name);
};

} // namespace velmo::chat
