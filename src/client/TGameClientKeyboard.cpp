// The game client's keyboard input: held movement keys become published movement intents.
#include "TGameClient.h"
#include <QGuiApplication>
#include <QTimer>
#include "config/TClientOptions.h"
#include "game/TGameActionRouter.h"
#include "input/TEventFilterManager.h"
#include "input/TGameActionPlayerMovementIntent.h"
#include "input/TKeyEventHandler.h"
#include "input/TKeyboardInputToGameActionConverter.h"
#include "input/TKeyboardStatusStorage.h"
#include "input/TPlayerMovementInputInterpreter.h"
#include "chat/TChatModeManager.h"

namespace velmo::client {

void TGameClient::createKeyboardServices()
{
    m_pKeyboardStatusStorage = std::make_shared<input::TKeyboardStatusStorage>();
    m_pKeyEventHandler = std::make_shared<input::TKeyEventHandler>(m_pKeyboardStatusStorage);
    if (const auto *pApplication = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(pApplication, &QGuiApplication::applicationStateChanged, m_pKeyboardStatusStorage.get(),
                &input::TKeyboardStatusStorage::onApplicationStateChanged);
        connect(pApplication, &QGuiApplication::applicationStateChanged, m_pKeyEventHandler.get(),
                &input::TKeyEventHandler::onApplicationStateChanged);
    }
    // The shortcut and recording handlers join the filter manager here with the hotkey module.
    m_pEventFilterManager = std::make_shared<input::TEventFilterManager>();
    m_pEventFilterManager->setKeyEventHandler(m_pKeyEventHandler.get(),
                                              [storage = m_pKeyboardStatusStorage] { storage->clear(); });
    m_pMovementInputInterpreter = std::make_shared<input::TPlayerMovementInputInterpreter>(
        m_pKeyboardStatusStorage, m_pClientOptions, m_pChatModeManager);
    m_pKeyboardInputConverter = std::make_shared<input::TKeyboardInputToGameActionConverter>(m_pMovementInputInterpreter);
    connect(m_pKeyboardStatusStorage.get(), &input::TKeyboardStatusStorage::checkForChangeAfterDelay, this,
            &TGameClient::checkKeyboardStatusStorageAfterDelay);
}

void TGameClient::checkKeyboardStatusStorageAfterDelay(shared::TMilliseconds Delay)
{
    QTimer::singleShot(static_cast<int>(Delay.count()), this, &TGameClient::onKeyboardStatusStorageChanged);
}

void TGameClient::onKeyboardStatusStorageChanged()
{
    if (const auto pIntent = m_pKeyboardInputConverter->changedIntent()) {
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionPlayerMovementIntent>(pIntent));
    }
}

} // namespace velmo::client
