#pragma once
#include <memory>
#include <QObject>
#include "input/TKeyWithKeypadFlag.h"
namespace velmo::chat { class TChatModeManager; }
namespace velmo::config { class TClientOptions; }
namespace velmo::input {
class TKeyboardStatusStorage;

/// Reads from the held keys what the player wants: walk in one of eight directions, or turn
/// in one of four with a modifier held. The arrow and keypad keys always walk; the hotkey set
/// of the current chat mode may add keys for the walking actions. While the chat mode is on,
/// Shift with an arrow belongs to the input line and turns nothing.
class TPlayerMovementInputInterpreter : public QObject
{
    Q_OBJECT
public:
    /// The chat mode manager may be null; the hotkeys of chat mode off then apply.
    TPlayerMovementInputInterpreter(std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage,
                                    std::shared_ptr<config::TClientOptions> pClientOptions,
                                    std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                                    QObject *parent = nullptr);

    /// A movement key is held and no modifier.
    virtual bool isMovementKeyPressed() const;
    virtual bool isGoNorthPressed() const;
    virtual bool isGoEastPressed() const;
    virtual bool isGoSouthPressed() const;
    virtual bool isGoWestPressed() const;
    virtual bool isGoNorthEastPressed() const;
    virtual bool isGoSouthEastPressed() const;
    virtual bool isGoSouthWestPressed() const;
    virtual bool isGoNorthWestPressed() const;
    virtual bool isRotateNorthPressed() const;
    virtual bool isRotateEastPressed() const;
    virtual bool isRotateSouthPressed() const;
    virtual bool isRotateWestPressed() const;

public Q_SLOTS:
    /// Rebuilds the key lists from the current hotkey set; also after a chat mode change.
    void onHotkeyOptionsChanged();

private:
    bool isAnyModifierPressed() const;
    bool isMostRecentMovementKeyIn(const TKeyWithKeypadFlagList &keys) const;
    bool isChatModeOn() const;
    bool isGoPressed(const TKeyWithKeypadFlagList &keys) const;
    bool isRotatePressed(const TKeyWithKeypadFlagList &keys) const;

    TKeyWithKeypadFlagList m_West;
    TKeyWithKeypadFlagList m_East;
    TKeyWithKeypadFlagList m_North;
    TKeyWithKeypadFlagList m_South;
    TKeyWithKeypadFlagList m_NorthWest;
    TKeyWithKeypadFlagList m_NorthEast;
    TKeyWithKeypadFlagList m_SouthWest;
    TKeyWithKeypadFlagList m_SouthEast;
    TKeyWithKeypadFlagList m_AllMovementKeys;
    std::shared_ptr<TKeyboardStatusStorage> m_pKeyboardStatusStorage;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<chat::TChatModeManager> m_pChatModeManager;
};

} // namespace velmo::input
