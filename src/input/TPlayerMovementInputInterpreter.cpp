/*
 * Turns the state of the keyboard into answers about walking and turning. The constructor and each
 * change of the hotkeys or the chat mode rebuild one key list per direction and their union. A
 * query then asks the keyboard storage for the most recent key of that union, looks it up in the
 * list of its direction, and lets the held modifiers decide between a walk and a turn. Nothing is
 * remembered between queries except the lists, so they must be current before the first one.
 */
#include "TPlayerMovementInputInterpreter.h"
#include <algorithm>
#include "config/TClientOptions.h"
#include "chat/TChatModeManager.h"
#include "input/TKeyboardStatusStorage.h"
#include "velmoshared/GameTables.h"

namespace velmo::input {
namespace {

// The same key code counts with and without the keypad flag: Key_Left gives {Left, false} and
// {Left, true}, so an arrow key and its keypad twin land in one list.
TKeyWithKeypadFlagList onAndOffKeypad(int key)
{
    return {{key, false}, {key, true}};
}

bool contains(const TKeyWithKeypadFlagList &keys, const TKeyWithKeypadFlag &key)
{
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

} // namespace

TPlayerMovementInputInterpreter::TPlayerMovementInputInterpreter(
    std::shared_ptr<TKeyboardStatusStorage> pKeyboardStatusStorage,
    std::shared_ptr<config::TClientOptions> pClientOptions, std::shared_ptr<chat::TChatModeManager> pChatModeManager,
    QObject *parent)
    : QObject(parent),
      m_pKeyboardStatusStorage(std::move(pKeyboardStatusStorage)),
      m_pClientOptions(std::move(pClientOptions)),
      m_pChatModeManager(std::move(pChatModeManager))
{
    // Options and chat mode manager may each be null; the lists then simply miss their changes.
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
                &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    }
    if (m_pChatModeManager) {
        // The chat mode selects which bindings of the hotkey set apply, so its change needs the
        // same rebuild.
        connect(m_pChatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
                &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    }
    // No signal announces the state at start, so the first lists are built here.
    onHotkeyOptionsChanged();
}

// Each run assigns the default keys afresh before it appends hotkeys, so bindings of an earlier
// set or chat mode do not linger. The union comes last, as it copies the finished lists.
void TPlayerMovementInputInterpreter::onHotkeyOptionsChanged()
{
    // The diagonals react only to the keypad (with NumLock off), not to the dedicated Home, End,
    // Page Up and Page Down keys.
    m_West = onAndOffKeypad(Qt::Key_Left);
    m_East = onAndOffKeypad(Qt::Key_Right);
    m_North = onAndOffKeypad(Qt::Key_Up);
    m_South = onAndOffKeypad(Qt::Key_Down);
    m_NorthWest = {{Qt::Key_Home, true}};
    m_NorthEast = {{Qt::Key_PageUp, true}};
    m_SouthWest = {{Qt::Key_End, true}};
    m_SouthEast = {{Qt::Key_PageDown, true}};

    if (m_pClientOptions) {
        const std::pair<const char *, TKeyWithKeypadFlagList *> walkingActions[] = {
            {"GoNorth", &m_North},         {"GoWest", &m_West},           {"GoSouth", &m_South},
            {"GoEast", &m_East},           {"GoNorthWest", &m_NorthWest}, {"GoNorthEast", &m_NorthEast},
            {"GoSouthWest", &m_SouthWest}, {"GoSouthEast", &m_SouthEast},
        };
        const config::THotkeyOptions &hotkeys = m_pClientOptions->getHotkeyOptions();
        const bool chatModeOn = isChatModeOn();
        const config::THotkeySet set = hotkeys.getHotkeySet(hotkeys.getCurrentHotkeySetName());
        for (const config::THotkeyBinding &binding : set.getBindings(chatModeOn)) {
            // Held keys are looked up one at a time, so a sequence of several key presses cannot
            // stand for a direction.
            if (binding.m_KeySequence.count() != 1) {
                continue;
            }
            for (const auto &[name, pKeys] : walkingActions) {
                if (binding.m_ActionSetting.getActionName() == QLatin1String(name)) {
                    // Added beside the defaults, which stay in force. A key bound to two walking
                    // actions lands in both lists, and both directions then answer for it.
                    pKeys->push_back({binding.m_KeySequence[0], false});
                }
            }
        }
    }

    m_AllMovementKeys.clear();
    for (const TKeyWithKeypadFlagList *pKeys :
         {&m_West, &m_East, &m_North, &m_South, &m_NorthWest, &m_NorthEast, &m_SouthWest, &m_SouthEast}) {
        m_AllMovementKeys.insert(m_AllMovementKeys.end(), pKeys->begin(), pKeys->end());
    }
    // The storage gets the same union that isMostRecentMovementKeyIn asks about; the two must
    // change together.
    if (m_pKeyboardStatusStorage) {
        m_pKeyboardStatusStorage->setExclusiveGroup(m_AllMovementKeys);
    }
}

// Asked with the union, so the newest movement key matches whatever its direction.
bool TPlayerMovementInputInterpreter::isMovementKeyPressed() const
{
    return isGoPressed(m_AllMovementKeys);
}

// The newest key decides alone: with Left held and Up pressed after it, north is true and west
// false. Two arrows therefore never add up to a diagonal.
bool TPlayerMovementInputInterpreter::isGoNorthPressed() const
{
    return isGoPressed(m_North);
}

bool TPlayerMovementInputInterpreter::isGoEastPressed() const
{
    return isGoPressed(m_East);
}

bool TPlayerMovementInputInterpreter::isGoSouthPressed() const
{
    return isGoPressed(m_South);
}

bool TPlayerMovementInputInterpreter::isGoWestPressed() const
{
    return isGoPressed(m_West);
}

bool TPlayerMovementInputInterpreter::isGoNorthEastPressed() const
{
    return isGoPressed(m_NorthEast);
}

bool TPlayerMovementInputInterpreter::isGoSouthEastPressed() const
{
    return isGoPressed(m_SouthEast);
}

bool TPlayerMovementInputInterpreter::isGoSouthWestPressed() const
{
    return isGoPressed(m_SouthWest);
}

bool TPlayerMovementInputInterpreter::isGoNorthWestPressed() const
{
    return isGoPressed(m_NorthWest);
}

// Turning reads the same list as walking, so a hotkey for GoNorth also turns north when a
// permitted modifier is held.
bool TPlayerMovementInputInterpreter::isRotateNorthPressed() const
{
    return isRotatePressed(m_North);
}

bool TPlayerMovementInputInterpreter::isRotateEastPressed() const
{
    return isRotatePressed(m_East);
}

bool TPlayerMovementInputInterpreter::isRotateSouthPressed() const
{
    return isRotatePressed(m_South);
}

bool TPlayerMovementInputInterpreter::isRotateWestPressed() const
{
    return isRotatePressed(m_West);
}

// Uses the keyboard storage without a null check: callers must have passed
// isMostRecentMovementKeyIn first.
bool TPlayerMovementInputInterpreter::isAnyModifierPressed() const
{
    const auto &modifiers = shared::tables::ModifierKeys;
    return std::any_of(modifiers.begin(), modifiers.end(), [this](const shared::tables::TKeyEntry &key) {
        return m_pKeyboardStatusStorage->isKeyPressed({key.first, key.second});
    });
}

// False without a storage or when it names no key, which makes every walk and turn query false as
// well.
bool TPlayerMovementInputInterpreter::isMostRecentMovementKeyIn(const TKeyWithKeypadFlagList &keys) const
{
    if (!m_pKeyboardStatusStorage) {
        return false;
    }
    const auto mostRecent = m_pKeyboardStatusStorage->mostRecentlyPressedOf(m_AllMovementKeys);
    return mostRecent && contains(keys, *mostRecent);
}

// Any mode other than ChatModeOff counts as on; a missing manager counts as off.
bool TPlayerMovementInputInterpreter::isChatModeOn() const
{
    return m_pChatModeManager && m_pChatModeManager->chatMode() != chat::TChatModeManager::ChatModeOff;
}

bool TPlayerMovementInputInterpreter::isGoPressed(const TKeyWithKeypadFlagList &keys) const
{
    // The order matters: the left side is false for a null storage and keeps the modifier check
    // from reaching it.
    return isMostRecentMovementKeyIn(keys) && !isAnyModifierPressed();
}

// With the Ctrl switch on and the Shift switch off, Ctrl+Up turns north, Ctrl+Shift+Up does
// nothing, and Up alone is no turn.
bool TPlayerMovementInputInterpreter::isRotatePressed(const TKeyWithKeypadFlagList &keys) const
{
    if (!isMostRecentMovementKeyIn(keys)) {
        return false;
    }
    // These values hold when there are no options: Ctrl turns, Shift and Alt block.
    bool withCtrl = true;
    bool withShift = false;
    bool withAlt = false;
    if (m_pClientOptions) {
        const config::TGeneralOptions *pGeneral = m_pClientOptions->getGeneralOptions();
        withCtrl = pGeneral->rotateWithCtrl();
        // With the chat mode on the input line holds the keys, and Shift with an arrow is its own
        // (the history and the cursor): Shift then blocks the turn as a modifier switched off.
        withShift = pGeneral->rotateWithShift() && !isChatModeOn();
        withAlt = pGeneral->rotateWithAlt();
    }
    const std::pair<int, bool> switches[] = {
        {Qt::Key_Control, withCtrl}, {Qt::Key_Shift, withShift}, {Qt::Key_Alt, withAlt}};
    // A held modifier whose switch is off blocks the turn; otherwise one whose switch is on allows it.
    bool allowed = false;
    for (const auto &[key, isSwitchOn] : switches) {
        if (m_pKeyboardStatusStorage->isKeyPressed({key, false})) {
            if (!isSwitchOn) {
                // Leaves at once, so a blocking modifier wins even if an earlier one in the array
                // has already allowed the turn.
                return false;
            }
            allowed = true;
        }
    }
    // Still false when none of the three is held: a bare movement key is left to isGoPressed.
    return allowed;
}

} // namespace velmo::input
