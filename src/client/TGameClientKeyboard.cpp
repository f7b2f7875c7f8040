/*
 * Builds the client's keyboard input objects, wires them to each other and turns key state into
 * movement actions. The key event handler and the movement interpreter share one status storage.
 * When that storage asks for a delayed check, a one-shot timer leads to
 * onKeyboardStatusStorageChanged, which asks the converter for a changed intent and publishes it
 * if there is one.
 */
#include "TGameClient.h"
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include "chat/THelpChannelIdentifier.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TLootChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "input/TEventFilterManager.h"
#include "input/THotkeyActionTable.h"
#include "input/TKeyEventHandler.h"
#include "input/TKeyboardInputToGameActionConverter.h"
#include "input/TKeyboardShortcutHandler.h"
#include "input/TKeyboardShortcutHandlerEventFilter.h"
#include "input/TKeyboardStatusStorage.h"
#include "input/TPlayerMovementInputInterpreter.h"
#include "input/TRecordKeyboardShortcutHandler.h"
#include "input/actions/TGameActionPlayerMovementIntent.h"
#include "shared/TClockService.h"
#include "TX11KeyboardFocus.h"
#include "TX11KeyboardState.h"

namespace velmo::client {

// The order follows the constructors: later objects take earlier ones. The client options, chat
// mode manager and clock service are passed on as they stand at this moment, so they have to be
// set before this call.
void TGameClient::createKeyboardServices()
{
    m_pKeyboardStatusStorage = std::make_shared<input::TKeyboardStatusStorage>();
    m_pKeyEventHandler = std::make_shared<input::TKeyEventHandler>(m_pKeyboardStatusStorage);
    auto *pApplication = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        // The walk asks the keyboard before a held key's step goes out: the key's release may
        // be read only after the step would have left.
        const auto pKeyboardState = std::make_shared<TX11KeyboardState>();
        m_pKeyEventHandler->setKeyboardState(pKeyboardState);
        // The cast gives null when the application is no QGuiApplication; the focus filter and the
        // application state connections are then left out.
        if (pApplication) {
            m_pX11KeyboardFocus = std::make_shared<TX11KeyboardFocus>();
            pKeyboardState->setFocusTest(
                [focus = std::weak_ptr<TX11KeyboardFocus>(m_pX11KeyboardFocus)](quint32 FocusWindow) {
                    // The weak pointer keeps the test from prolonging the focus object's life.
                    // Once that is gone the answer is nullopt, neither yes nor no.
                    const auto pFocus = focus.lock();
                    return pFocus ? pFocus->isTheProgramsWindow(FocusWindow) : std::nullopt;
                });
            // The application takes no ownership of a native event filter; the member keeps it
            // alive.
            pApplication->installNativeEventFilter(m_pX11KeyboardFocus.get());
            connect(m_pX11KeyboardFocus.get(), &TX11KeyboardFocus::keyboardFocusChanged, m_pKeyEventHandler.get(),
                    &input::TKeyEventHandler::onKeyboardFocusChanged);
        }
    }
    if (pApplication) {
        // Directly connected slots run in the order of connection, so the storage hears of a state
        // change before the key event handler does.
        connect(pApplication, &QGuiApplication::applicationStateChanged, m_pKeyboardStatusStorage.get(),
                &input::TKeyboardStatusStorage::onApplicationStateChanged);
        connect(pApplication, &QGuiApplication::applicationStateChanged, m_pKeyEventHandler.get(),
                &input::TKeyEventHandler::onApplicationStateChanged);
    }
    // Each channel-opening hotkey needs an identifier of its own.
    m_pHotkeyActionTable = std::make_shared<input::THotkeyActionTable>(input::THotkeyActionTable::TChannelIdentifiers{
        std::make_shared<chat::THelpChannelIdentifier>(), std::make_shared<chat::TLocalChatChannelIdentifier>(),
        std::make_shared<chat::TServerLogChannelIdentifier>(), std::make_shared<chat::TNpcChatChannelIdentifier>(),
        std::make_shared<chat::TLootChannelIdentifier>()});
    m_pKeyboardShortcutHandler = std::make_shared<input::TKeyboardShortcutHandler>(
        m_pClientOptions, m_pChatModeManager, m_pClockService, m_pHotkeyActionTable);
    m_pRecordKeyboardShortcutHandler = std::make_shared<input::TRecordKeyboardShortcutHandler>();
    m_pEventFilterManager = std::make_shared<input::TEventFilterManager>();
    m_pEventFilterManager->setKeyboardShortcutHandler(m_pKeyboardShortcutHandler->getEventFilter(),
                                                      m_pKeyboardShortcutHandler.get());
    m_pEventFilterManager->setRecordShortcutHandler(m_pRecordKeyboardShortcutHandler.get());
    // The callback holds the storage by shared pointer, so the storage lives at least as long as
    // the callback.
    m_pEventFilterManager->setKeyEventHandler(m_pKeyEventHandler.get(),
                                              [storage = m_pKeyboardStatusStorage] { storage->clear(); });
    // A key press the hotkey filter takes is that hotkey's alone; the filter sees it only while
    // it is installed.
    m_pKeyEventHandler->setHotkeyTest([filters = std::weak_ptr<input::TEventFilterManager>(m_pEventFilterManager),
                                       hotkeys = std::weak_ptr<input::TKeyboardShortcutHandler>(
                                           m_pKeyboardShortcutHandler)](const QKeyEvent &KeyPress) {
        const auto pFilters = filters.lock();
        const auto pHotkeys = hotkeys.lock();
        // The pointers are tested before they are used; with either object gone the press does not
        // count as a hotkey.
        return pFilters && pHotkeys && pFilters->isKeyboardShortcutFilterInstalled() &&
               pHotkeys->isHotkeyOfAnAction(KeyPress);
    });
    m_pMovementInputInterpreter = std::make_shared<input::TPlayerMovementInputInterpreter>(
        m_pKeyboardStatusStorage, m_pClientOptions, m_pChatModeManager);
    m_pKeyboardInputConverter = std::make_shared<input::TKeyboardInputToGameActionConverter>(m_pMovementInputInterpreter);
    // This connection does not depend on a session, unlike the one for the changed signal, which
    // is made for a live session and dropped with it.
    connect(m_pKeyboardStatusStorage.get(), &input::TKeyboardStatusStorage::checkForChangeAfterDelay, this,
            &TGameClient::checkKeyboardStatusStorageAfterDelay);
}

// Requests are not merged: two of them start two timers and lead to two checks. The client as
// context object keeps a timer from calling it after its destruction.
void TGameClient::checkKeyboardStatusStorageAfterDelay(shared::TMilliseconds Delay)
{
    QTimer::singleShot(static_cast<int>(Delay.count()), this, &TGameClient::onKeyboardStatusStorageChanged);
}

void TGameClient::onKeyboardStatusStorageChanged()
{
    // A null intent means there is nothing to publish, so a check that finds no change sends no
    // action.
    if (const auto pIntent = m_pKeyboardInputConverter->changedIntent()) {
        Q_EMIT publishGameAction(std::make_shared<input::TGameActionPlayerMovementIntent>(pIntent));
    }
}

} // namespace velmo::client
