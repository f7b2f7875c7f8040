#pragma once
#include <map>
#include <memory>
#include <QKeySequence>
#include <QObject>
#include "config/THotkeyActionSetting.h"
class QKeyEvent;
#include "input/actions/IGameAction.h"
#include "input/actions/TGameActionTryToSwitchHotkeySet.h"
namespace velmo::chat {
class TChatModeManager;
}
namespace velmo::config {
class TClientOptions;
}
namespace velmo::shared {
class IClockService;
}
namespace velmo::input {
class THotkeyActionTable;
class TKeyboardShortcutHandlerEventFilter;

/// Turns the hotkeys of the current preset and chat mode into game actions, repeats some of
/// them while the key is held, and switches presets on request, telling the player which one
/// became current. With no preset at all the four class presets are created, "Knight" current.
class TKeyboardShortcutHandler : public QObject
{
    Q_OBJECT
public:
    /// `actionTable`: the named actions a hotkey can run.
    TKeyboardShortcutHandler(std::shared_ptr<config::TClientOptions> pClientOptions,
                             std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                             std::shared_ptr<shared::IClockService> pClock,
                             std::shared_ptr<const THotkeyActionTable> pActionTable, QObject *parent = nullptr);
    ~TKeyboardShortcutHandler() override;

    /// Reports the bound sequences; the event filter manager installs it.
    TKeyboardShortcutHandlerEventFilter *getEventFilter() const { return m_pEventFilter; }
    /// Whether the key press is bound to an action other than walking in the current preset and
    /// chat mode: the event filter takes it for that action.
    bool isHotkeyOfAnAction(const QKeyEvent &KeyPress) const;

public Q_SLOTS:
    /// Picks the preset switches (158 to 160); others are ignored.
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    /// Nothing happens for the current preset or an unknown name.
    virtual void tryToSwitchHotkeySet(std::shared_ptr<velmo::input::TGameActionTryToSwitchHotkeySet> pAction);
    /// In name order, wrapping around; nothing without presets.
    virtual void switchToNextHotkeySet();
    virtual void switchToPreviousHotkeySet();
    /// Takes the bindings of the current preset and chat mode.
    void onHotkeyOptionsChanged();
    void onShortcutPressed(QKeySequence KeySequence, bool IsAutoRepeat);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);

private:
    std::shared_ptr<IGameAction> createGameAction(const config::THotkeyActionSetting &setting) const;
    bool isRepeatDue(const QKeySequence &keySequence, int actionType, bool isAutoRepeat);
    void switchToHotkeySetAt(quint32 index);
    void announceHotkeySet(const QString &setName, bool showInStatusLine);

    TKeyboardShortcutHandlerEventFilter *m_pEventFilter;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
    std::shared_ptr<shared::IClockService> m_pClock;
    std::shared_ptr<const THotkeyActionTable> m_pActionTable;
    std::map<QKeySequence, qint64> m_LastTriggerMs;
    std::map<QKeySequence, config::THotkeyActionSetting> m_ActiveShortcuts;
};

} // namespace velmo::input
