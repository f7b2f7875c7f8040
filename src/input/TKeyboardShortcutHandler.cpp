/*
 * Turns key sequences into game actions and switches between hotkey sets. The bindings of the
 * current set for the present chat mode are kept in a map, rebuilt when the client options or the
 * chat mode signal a change, and the event filter is given the same sequences. A pressed shortcut
 * is looked up there, made into an action, checked against a repeat interval if it is an
 * auto-repeat, and published. Switching a set writes edited options back to the client options and
 * publishes messages that name the new set.
 */
#include "TKeyboardShortcutHandler.h"
#include <exception>
#include <limits>
#include <set>
#include <QtDebug>
#include "config/DefaultHotkeySets.h"
#include "config/OptionValueNames.h"
#include "config/TClientOptions.h"
#include "shared/IClockService.h"
#include "velmoshared/ClientColors.h"
#include "velmoshared/HotkeySetNames.h"
#include "chat/TChatModeManager.h"
#include "input/actions/EGameActionType.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionSetCurrentChatChannelInputText.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionTryToEquip.h"
#include "input/actions/TGameActionUse.h"
#include "input/actions/TGameActionUseOnTarget.h"
#include "input/actions/TGameActionUseOnYourself.h"
#include "input/actions/TGameActionUseWith.h"
#include "input/THotkeyActionTable.h"
#include "input/TKeyboardShortcutHandlerEventFilter.h"
#include "input/actions/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/actions/TLocationUnknownContext.h"
#include "input/actions/TObjectApperanceTypeGameActionContext.h"

namespace velmo::input {
namespace {

// A marker rather than a duration: isRepeatDue tests for it before it looks at the clock.
constexpr qint64 NeverRepeat = std::numeric_limits<qint64>::max();

/// How often a held hotkey runs its action again.
qint64 repeatIntervalMs(int actionType)
{
    // These are the shortest gaps between two repeats that run; the keyboard sets the actual pace.
    // With 100 and repeats arriving at 0, 30, 60, 90 and 120 ms, those at 0 and 120 run.
    switch (actionType) {
    case GameActionTypeUse:
    case GameActionTypeTryToEquip:
        return 100;
    case GameActionTypeUseWith:
    case GameActionTypeUseOnCreature:
    case GameActionTypeUseOnTarget:
    case GameActionTypeUseOnYourself:
        return 500;
    case GameActionTypeSetCurrentChatChannelInputText:
        return 1000;
    case GameActionTypeMinimapScrollNorth:
    case GameActionTypeMinimapScrollEast:
    case GameActionTypeMinimapScrollSouth:
    case GameActionTypeMinimapScrollWest:
        // Lets through practically every repeat the keyboard sends, so the map scrolls on while
        // the key is held; only a second repeat within the same millisecond is refused.
        return 1;
    default:
        return NeverRepeat;
    }
}

// Makes a new action for the setting's object. The caller has already ruled out object 0. A use
// type not listed gives an empty pointer, which onShortcutPressed skips.
std::shared_ptr<IGameAction> createObjectUse(const config::THotkeyActionSetting &setting)
{
    std::shared_ptr<IGameActionContext> object;
    if (setting.hasLiquidType()) {
        object = std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(setting.getUseObject(),
                                                                               setting.getLiquidType());
    } else {
        object = std::make_shared<TObjectApperanceTypeGameActionContext>(setting.getUseObject());
    }
    // A hotkey uses an object by its type, wherever the player carries one.
    auto location = std::make_shared<TLocationUnknownContext>();
    switch (setting.getUseType()) {
    case config::UseTypeUse:
        return std::make_shared<TGameActionUse>(location, object);
    case config::UseTypeUseOnYourself:
        return std::make_shared<TGameActionUseOnYourself>(location, object);
    case config::UseTypeUseOnTarget:
        return std::make_shared<TGameActionUseOnTarget>(location, object);
    case config::UseTypeSelectUseTarget:
        return std::make_shared<TGameActionUseWith>(location, object);
    case config::UseTypeEquip:
        // Equipping takes the plain type instead of the two contexts. The second argument says
        // whether a liquid type is set, so that a 0 in the third can be told from a real liquid
        // type of 0.
        return std::make_shared<TGameActionTryToEquip>(setting.getUseObject(), setting.hasLiquidType() ? 1 : 0,
                                                       setting.hasLiquidType() ? setting.getLiquidType() : 0);
    default:
        return nullptr;
    }
}

} // namespace

TKeyboardShortcutHandler::TKeyboardShortcutHandler(std::shared_ptr<config::TClientOptions> pClientOptions,
                                                   std::shared_ptr<chat::TChatModeManager> pChatModeManager,
                                                   std::shared_ptr<shared::IClockService> pClock,
                                                   std::shared_ptr<const THotkeyActionTable> pActionTable,
                                                   QObject *parent)
    : QObject(parent), m_pEventFilter(new TKeyboardShortcutHandlerEventFilter(this)),
      m_pClientOptions(std::move(pClientOptions)), m_pChatModeManager(std::move(pChatModeManager)),
      m_pClock(std::move(pClock)), m_pActionTable(std::move(pActionTable))
{
    // Only options without a single set are filled with the built-in ones; a player who has kept
    // even one set gets nothing added. This runs before the signals are connected, so writing the
    // options does not call the slot halfway through the setup.
    if (m_pClientOptions->getHotkeyOptions().getHotkeySets().empty()) {
        config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
        for (const QString &name : {shared::hotkeysets::Knight, shared::hotkeysets::Paladin,
                                    shared::hotkeysets::Sorcerer, shared::hotkeysets::Druid}) {
            options.setHotkeySet(name, config::defaultHotkeySet(name));
        }
        options.setCurrentHotkeySetName(shared::hotkeysets::DefaultHotkeySetName);
        m_pClientOptions->setHotkeyOptions(options);
    }
    connect(m_pClientOptions.get(), &config::TClientOptions::hotkeyOptionsChanged, this,
            &TKeyboardShortcutHandler::onHotkeyOptionsChanged);
    connect(m_pChatModeManager.get(), &chat::TChatModeManager::chatModeChanged, this,
            &TKeyboardShortcutHandler::onHotkeyOptionsChanged);
    // The connections report later changes only, so the first map is built by hand.
    onHotkeyOptionsChanged();
}

TKeyboardShortcutHandler::~TKeyboardShortcutHandler() = default;

// Acts on the three preset actions and ignores the others. An exception ends here as a warning and
// does not reach the caller.
void TKeyboardShortcutHandler::handleGameAction(std::shared_ptr<IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    try {
        switch (pGameAction->getType()) {
        case GameActionTypeTryToSwitchHotkeySet:
            // The cast gives an empty pointer if the object's class does not match its type
            // number; tryToSwitchHotkeySet then does nothing.
            tryToSwitchHotkeySet(std::dynamic_pointer_cast<TGameActionTryToSwitchHotkeySet>(pGameAction));
            break;
        case GameActionTypeNextHotkeyPreset:
            switchToNextHotkeySet();
            break;
        case GameActionTypePreviousHotkeyPreset:
            switchToPreviousHotkeySet();
            break;
        default:
            break;
        }
    } catch (const std::exception &error) {
        qWarning().noquote() << "Switching the hotkey preset failed:" << error.what();
    }
}

void TKeyboardShortcutHandler::tryToSwitchHotkeySet(std::shared_ptr<TGameActionTryToSwitchHotkeySet> pAction)
{
    if (!pAction) {
        return;
    }
    config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    const QString name = pAction->getHotkeySetName();
    // An unknown name or the set already in use leaves the options unwritten and announces
    // nothing.
    if (!options.hasHotkeySet(name) || options.getCurrentHotkeySetName() == name) {
        return;
    }
    options.setCurrentHotkeySetName(name);
    m_pClientOptions->setHotkeyOptions(options);
    announceHotkeySet(name, pAction->getShowInStatusLine());
}

void TKeyboardShortcutHandler::switchToNextHotkeySet()
{
    const auto count = static_cast<quint32>(m_pClientOptions->getHotkeyOptions().getHotkeySets().size());
    if (count != 0) {
        const auto current = static_cast<quint32>(m_pClientOptions->getHotkeyOptions().getCurrentHotkeySetIndex());
        // Wraps from the last set to the first: with four sets, index 3 gives (3 + 1) % 4 = 0. The
        // check above keeps the remainder from dividing by zero.
        switchToHotkeySetAt((current + 1) % count);
    }
}

void TKeyboardShortcutHandler::switchToPreviousHotkeySet()
{
    const auto count = static_cast<quint32>(m_pClientOptions->getHotkeyOptions().getHotkeySets().size());
    if (count != 0) {
        const auto current = static_cast<quint32>(m_pClientOptions->getHotkeyOptions().getCurrentHotkeySetIndex());
        // The count is added before 1 is taken away because the numbers are unsigned. With three
        // sets, index 0 gives (0 + 3 - 1) % 3 = 2, the last; a bare 0 - 1 would wrap to
        // 4294967295, whose remainder by 3 is 0, and the set would stay the same.
        switchToHotkeySetAt((current + count - 1) % count);
    }
}

// Expects an index below the number of sets, as both callers' remainders ensure. Unlike
// tryToSwitchHotkeySet it does not test for the set already in use: with a single set, the same
// one is written and announced again.
void TKeyboardShortcutHandler::switchToHotkeySetAt(quint32 index)
{
    // A copy is edited; nothing takes effect until it is handed back through setHotkeyOptions.
    config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    options.setCurrentHotkeySetIndex(static_cast<int>(index));
    m_pClientOptions->setHotkeyOptions(options);
    announceHotkeySet(options.getCurrentHotkeySetName(), true);
}

// The chat message is published in either case; the flag decides only about the status line.
void TKeyboardShortcutHandler::announceHotkeySet(const QString &setName, bool showInStatusLine)
{
    const QString text = qtTrId("hotkey_preset_switched").arg(setName);
    if (showInStatusLine) {
        Q_EMIT publishGameAction(createSetStatusLineGameAction(text));
    }
    Q_EMIT publishGameAction(std::make_shared<TGameActionAddTextMessage>(GameActionTypeAddTextMessageToChat, text,
                                                                         shared::colors::DefaultText));
}

// Rebuilds from nothing, so no binding of the former set or chat mode remains. The repeat times in
// m_LastTriggerMs are not cleared here: they belong to key sequences, and a recent repeat still
// counts after a switch.
void TKeyboardShortcutHandler::onHotkeyOptionsChanged()
{
    m_ActiveShortcuts.clear();
    const config::THotkeyOptions &options = m_pClientOptions->getHotkeyOptions();
    // Every mode other than off selects the bindings for chat mode on.
    const bool chatModeOn = m_pChatModeManager->chatMode() != chat::TChatModeManager::ChatModeOff;
    const config::THotkeySet currentSet = options.getHotkeySet(options.getCurrentHotkeySetName());
    std::set<QKeySequence> keySequences;
    for (const config::THotkeyBinding &binding : currentSet.getBindings(chatModeOn)) {
        m_ActiveShortcuts.emplace(binding.m_KeySequence, binding.m_ActionSetting);
        // Filled in the same loop as the map, so that the filter's sequences and the map's keys
        // agree.
        keySequences.insert(binding.m_KeySequence);
    }
    m_pEventFilter->setKeySequences(std::move(keySequences));
}

// False for an unbound key, an empty binding and a movement action. TKeyEventHandler takes a test
// of this form: there, a key press that answers true is not recorded as held and so does not walk.
bool TKeyboardShortcutHandler::isHotkeyOfAnAction(const QKeyEvent &KeyPress) const
{
    const auto found = m_ActiveShortcuts.find(TKeyboardShortcutHandlerEventFilter::keySequenceOf(KeyPress));
    return found != m_ActiveShortcuts.end() && !found->second.isEmpty() && !found->second.isMovementAction();
}

void TKeyboardShortcutHandler::onShortcutPressed(QKeySequence KeySequence, bool IsAutoRepeat)
{
    try {
        const auto found = m_ActiveShortcuts.find(KeySequence);
        if (found == m_ActiveShortcuts.end()) {
            return;
        }
        std::shared_ptr<IGameAction> action = createGameAction(found->second);
        // The action is made first because its type decides the interval. The empty pointer is
        // tested before isRepeatDue, which records a time when it agrees. Walking names end here,
        // since the action table has no object for them.
        if (action && isRepeatDue(KeySequence, action->getType(), IsAutoRepeat)) {
            // A receiver may switch the set and so rebuild the map during this call; the map entry
            // found above must not be used after it.
            Q_EMIT publishGameAction(std::move(action));
        }
    } catch (const std::exception &error) {
        qWarning().noquote() << "The hotkey" << KeySequence.toString() << "failed:" << error.what();
    }
}

std::shared_ptr<IGameAction>
TKeyboardShortcutHandler::createGameAction(const config::THotkeyActionSetting &setting) const
{
    // The first part that is set decides: chat text, then an action name, then an object, where 0
    // means none. Chat and object actions are made anew for each call, while a named action is the
    // table's shared prototype and must not be changed.
    if (!setting.getChatText().isEmpty()) {
        return std::make_shared<TGameActionSetCurrentChatChannelInputText>(setting.getChatText(),
                                                                           setting.getSendAutomatically());
    }
    if (setting.getActionName().isEmpty()) {
        return setting.getUseObject() == 0 ? nullptr : createObjectUse(setting);
    }
    return m_pActionTable ? m_pActionTable->findGameAction(setting.getActionName()) : nullptr;
}

bool TKeyboardShortcutHandler::isRepeatDue(const QKeySequence &keySequence, int actionType, bool isAutoRepeat)
{
    if (!isAutoRepeat) {
        // Only auto-repeats count towards the interval: the keyboard's own repeat delay already
        // separates the press from the first of them.
        return true;
    }
    const qint64 interval = repeatIntervalMs(actionType);
    // Needed as a test of its own: no time is recorded before the first repeat, so the comparison
    // below would let that one through.
    if (interval == NeverRepeat) {
        return false;
    }
    const qint64 now = m_pClock->getMilliseconds().count();
    const auto last = m_LastTriggerMs.find(keySequence);
    if (last != m_LastTriggerMs.end() && now - last->second < interval) {
        return false;
    }
    // Only a repeat that runs moves the time on. If refused ones did too, a key repeating faster
    // than its interval would run once and then not again while held.
    m_LastTriggerMs[keySequence] = now;
    return true;
}

} // namespace velmo::input
