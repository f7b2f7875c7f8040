/*
 * Holds the current chat mode and changes it on direct calls, on switch requests among the game
 * actions and when the session disconnects. The methods here only decide which mode comes next;
 * setChatMode stores it and signals when the value really differs.
 */
#include "TChatModeManager.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionSwitchChatMode.h"

namespace velmo::chat {

TChatModeManager::TChatModeManager(QObject *parent) : QObject(parent) {}

void TChatModeManager::setChatMode(int mode)
{
    if (m_ChatMode != mode) {
        m_ChatMode = mode;
        Q_EMIT chatModeChanged();
    }
}

void TChatModeManager::toggleChatMode()
{
    setChatMode(m_ChatMode == ChatModeOff ? ChatModeOn : ChatModeOff);
}

void TChatModeManager::endTemporaryChatMode()
{
    if (m_ChatMode == ChatModeTemporarilyOn) {
        setChatMode(ChatModeOff);
    }
}

void TChatModeManager::switchChatModeOnIfOff()
{
    if (m_ChatMode == ChatModeOff) {
        setChatMode(ChatModeOn);
    }
}

void TChatModeManager::applySwitchChatModeAction(const std::shared_ptr<input::IGameAction> &pAction)
{
    const auto pSwitch = std::dynamic_pointer_cast<input::TGameActionSwitchChatMode>(pAction);
    if (!pSwitch) {
        return;
    }
    switch (pSwitch->getChatMode()) {
    case ChatModeOff:
    case ChatModeOn:
        setChatMode(pSwitch->getChatMode());
        break;
    case ChatModeTemporarilyOn:
        // A permanent on is left alone: turned into temporarily on, it would be switched off by
        // the next endTemporaryChatMode.
        if (m_ChatMode == ChatModeOff) {
            setChatMode(ChatModeTemporarilyOn);
        }
        break;
    default:
        break;
    }
}

void TChatModeManager::handleGameAction(std::shared_ptr<input::IGameAction> pGameAction)
{
    // The null test has to come first, because the type is read through the pointer.
    if (pGameAction && pGameAction->getType() == input::GameActionTypeSwitchChatMode) {
        applySwitchChatModeAction(pGameAction);
    }
}

void TChatModeManager::onCurrentGamesessionDisconnected()
{
    endTemporaryChatMode();
}

} // namespace velmo::chat
