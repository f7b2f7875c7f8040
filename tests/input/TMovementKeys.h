#pragma once
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <utility>
#include <QObject>
#include "chat/TChatModeManager.h"
#include "config/TClientOptions.h"
#include "input/IKeyboardState.h"
#include "input/TEventFilterManager.h"
#include "input/TKeyEventHandler.h"
#include "input/TKeyboardInputToGameActionConverter.h"
#include "input/TKeyboardStatusStorage.h"
#include "input/TPlayerMovementInputInterpreter.h"
#include "input/actions/TMovementIntentDirection.h"
#include "input/actions/TMovementIntentRotate.h"

namespace velmo::input::test {

/// The keyboard itself, as the window system tells of it: the keys down now, whatever key events
/// are still on their way to the client.
struct TKeyboardAtHand : IKeyboardState
{
    std::optional<bool> isKeyDown(quint32 NativeScanCode) override
    {
        ++m_Asks;
        return std::find(m_Down.begin(), m_Down.end(), NativeScanCode) != m_Down.end();
    }
    void press(quint32 NativeScanCode)
    {
        if (std::find(m_Down.begin(), m_Down.end(), NativeScanCode) == m_Down.end()) {
            m_Down.push_back(NativeScanCode);
        }
    }
    void letGo(quint32 NativeScanCode) { m_Down.erase(std::remove(m_Down.begin(), m_Down.end(), NativeScanCode), m_Down.end()); }

    std::vector<quint32> m_Down;
    /// How often the client asked, each a round trip to the window system.
    int m_Asks = 0;
};

/// The keyboard as the client wires it: the key handler installed by the filter manager while
/// key tracking is on, feeding the storage that the interpreter and the converter read, and
/// asking the keyboard whether a key held is still down.
struct TMovementKeys
{
    explicit TMovementKeys(std::shared_ptr<config::TClientOptions> pOptions) : m_pOptions(std::move(pOptions))
    {
        m_Manager.setKeyEventHandler(&m_KeyHandler, [this] { m_pStorage->clear(); });
        m_Manager.setKeyTrackingEnabled(true);
        m_KeyHandler.setKeyboardState(m_pKeyboard);
    }

    /// "walk 6", "turn 0" or "stop": what an intent asks for.
    static std::string describe(const std::shared_ptr<TPlayerMovementIntent> &pIntent)
    {
        if (!pIntent) {
            return "unchanged";
        }
        if (const auto pWalk = std::dynamic_pointer_cast<TMovementIntentDirection>(pIntent)) {
            return "walk " + std::to_string(pWalk->getDirection());
        }
        if (const auto pTurn = std::dynamic_pointer_cast<TMovementIntentRotate>(pIntent)) {
            return "turn " + std::to_string(pTurn->getDirection());
        }
        return pIntent->getType() == PlayerMovementIntentStop ? "stop" : "other";
    }

    std::shared_ptr<config::TClientOptions> m_pOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatMode = std::make_shared<chat::TChatModeManager>();
    std::shared_ptr<TKeyboardStatusStorage> m_pStorage = std::make_shared<TKeyboardStatusStorage>();
    std::shared_ptr<TKeyboardAtHand> m_pKeyboard = std::make_shared<TKeyboardAtHand>();
    TKeyEventHandler m_KeyHandler{m_pStorage};
    std::shared_ptr<TPlayerMovementInputInterpreter> m_pInterpreter =
        std::make_shared<TPlayerMovementInputInterpreter>(m_pStorage, m_pOptions, m_pChatMode);
    TKeyboardInputToGameActionConverter m_Converter{m_pInterpreter};
    TEventFilterManager m_Manager;
    QObject m_View;
};

} // namespace velmo::input::test
