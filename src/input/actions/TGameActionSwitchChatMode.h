#pragma once
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSimple.h"
namespace velmo::input {

/// Switches the chat mode: 0 off, 1 on, 2 temporarily on.
class TGameActionSwitchChatMode : public TGameActionSimple
{
public:
    explicit TGameActionSwitchChatMode(int chatMode)
        : TGameActionSimple(GameActionTypeSwitchChatMode), m_ChatMode(chatMode)
    {
    }
    int getChatMode() const { return m_ChatMode; }

private:
    int m_ChatMode;
};

} // namespace velmo::input
