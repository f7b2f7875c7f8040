/*
 * Checks how hotkey settings turn into published game actions and how key presses are taken or let
 * through before that. The first fixture shares options, chat mode and a manual clock with a
 * handler built on first use, so a test can change the options before the handler sees them. Tests
 * bind keys through the options, set the time and call the handler directly; what it publishes is
 * collected and turned into text for comparison. The second fixture passes key events straight to
 * the two event filters and compares both their return values and the key sequences they signal.
 * The rows of a table share one handler, so state left by one row can reach the next.
 */
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QKeyEvent>
#include "FakeInputHandlers.h"
#include "chat/THelpChannelIdentifier.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TLootChannelIdentifier.h"
#include "chat/TNpcChatChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "config/OptionValueNames.h"
#include "config/TClientOptions.h"
#include "support/TIdTextsTranslation.h"
#include "support/TManualClock.h"
#include "chat/TChatModeManager.h"
#include "input/actions/TGameActionAddTextMessage.h"
#include "input/actions/TGameActionSetCurrentChatChannelInputText.h"
#include "input/actions/TGameActionSetStatusLine.h"
#include "input/actions/TGameActionTryToEquip.h"
#include "input/actions/TGameActionTryToSwitchHotkeySet.h"
#include "input/actions/TGameActionOnObject.h"
#include "input/THotkeyActionTable.h"
#include "input/TKeyboardShortcutHandler.h"
#include "input/TKeyboardShortcutHandlerEventFilter.h"
#include "input/actions/TLiquidObjectApperanceTypeGameActionContext.h"
#include "input/TRecordKeyboardShortcutHandler.h"

namespace velmo::input {
namespace {

/// The parts of an action that a hotkey decides, as one line.
std::string describe(const std::shared_ptr<IGameAction> &action)
{
    // A null action gets a text of its own, so a published null shows up as "none" and can't be
    // mistaken for "nothing", which pressAt() gives when no action came.
    if (!action) {
        return "none";
    }
    // The type number comes first and stands alone for an action that none of the branches below
    // recognises, which is why a named hotkey such as "Logout" is expected as plain "56".
    std::string text = std::to_string(action->getType());
    if (const auto chat = std::dynamic_pointer_cast<TGameActionSetCurrentChatChannelInputText>(action)) {
        text += " '" + chat->getText().toStdString() + (chat->getFlag() ? "' sent" : "' typed");
    } else if (const auto equip = std::dynamic_pointer_cast<TGameActionTryToEquip>(action)) {
        text += " type " + std::to_string(equip->getAppearanceTypeId()) + " data " +
                std::to_string(equip->getHasData()) + "/" + std::to_string(equip->getData());
    } else if (const auto onObject = std::dynamic_pointer_cast<TGameActionOnObject>(action)) {
        // The expected texts in these tests all say "somewhere", so a hotkey action that carried a
        // known location would fail them as "placed".
        text += onObject->getLocationContext()->getType() == GameActionContextUnknown ? " somewhere" : " placed";
        const auto object =
            std::dynamic_pointer_cast<TObjectApperanceTypeGameActionContext>(onObject->getObjectContext());
        // Type 0 stands for an object context of another kind, so the mismatch appears in the text
        // and no null pointer is followed.
        text += " type " + std::to_string(object ? object->getAppearanceTypeId() : 0);
        // The liquid context is a kind of object context, so the type is already written and only
        // the liquid is added: type 2874 with liquid 7 ends as "type 2874 liquid 7". A null object
        // casts to null and adds nothing.
        if (const auto liquid = std::dynamic_pointer_cast<TLiquidObjectApperanceTypeGameActionContext>(object)) {
            text += " liquid " + std::to_string(liquid->getLiquidData());
        }
    } else if (const auto message = std::dynamic_pointer_cast<TGameActionAddTextMessage>(action)) {
        text += " " + message->getText().toStdString();
    } else if (const auto status = std::dynamic_pointer_cast<TGameActionSetStatusLine>(action)) {
        text += " " + status->getText().toStdString();
    }
    return text;
}

config::THotkeyActionSetting named(const char *actionName)
{
    // Only the name is set, so the choice among text, name and object falls to the name.
    config::THotkeyActionSetting setting;
    setting.setActionName(QString::fromLatin1(actionName));
    return setting;
}

config::THotkeyActionSetting chatText(const char *text, bool send)
{
    config::THotkeyActionSetting setting;
    setting.setChatText(QString::fromLatin1(text));
    setting.setSendAutomatically(send);
    return setting;
}

config::THotkeyActionSetting objectUse(quint16 type, int useType, int liquid = -1)
{
    config::THotkeyActionSetting setting;
    setting.setUseObject(type);
    setting.setUseType(useType);
    // A negative liquid leaves the setting without one, while 0 is stored as a real value. The
    // binding cases depend on that difference: 0 gives "liquid 0" in the text, and -1 gives no
    // liquid part.
    if (liquid >= 0) {
        setting.setLiquidType(static_cast<quint8>(liquid));
    }
    return setting;
}

/// The handler as the client makes it, with the player's own presets "Hunt" and "Trade".
class TKeyboardShortcutHandlerTest : public ::testing::Test
{
protected:
    TKeyboardShortcutHandlerTest()
    {
        // Both presets bind F1 but to different actions, so one press of F1 tells which preset is
        // active: "56" for "Hunt", "126" for "Trade".
        config::THotkeyOptions options;
        options.setHotkey("Trade", false, QKeySequence(Qt::Key_F1), named("ShowQuestlog"));
        options.setHotkey("Hunt", false, QKeySequence(Qt::Key_F1), named("Logout"));
        options.setCurrentHotkeySetName("Hunt");
        m_pOptions->setHotkeyOptions(options);
    }

    static std::shared_ptr<const THotkeyActionTable> actionTable()
    {
        // Static and independent of the fixture's members, so it can serve as the initialiser of
        // m_pTable. The identifiers are passed by position.
        return std::make_shared<THotkeyActionTable>(THotkeyActionTable::TChannelIdentifiers{
            std::make_shared<chat::THelpChannelIdentifier>(), std::make_shared<chat::TLocalChatChannelIdentifier>(),
            std::make_shared<chat::TServerLogChannelIdentifier>(), std::make_shared<chat::TNpcChatChannelIdentifier>(),
            std::make_shared<chat::TLootChannelIdentifier>()});
    }

    TKeyboardShortcutHandler &handler()
    {
        // Built on the first call and kept for the rest of the test. A test that needs other
        // options at construction must set them before anything calls handler(), and pressAt()
        // counts as such a call.
        if (!m_pHandler) {
            m_pHandler = std::make_unique<TKeyboardShortcutHandler>(m_pOptions, m_pChatMode, m_pClock, m_pTable);
            // The handler is also the connection's context object, so the connection ends with it.
            // Sender and receiver are the same object in one thread, so the lambda runs during the
            // emit and m_Published is filled by the time the call under test returns.
            QObject::connect(m_pHandler.get(), &TKeyboardShortcutHandler::publishGameAction, m_pHandler.get(),
                             [this](std::shared_ptr<IGameAction> action) { m_Published.push_back(action); });
        }
        return *m_pHandler;
    }

    void bind(const QKeySequence &keys, const config::THotkeyActionSetting &setting, bool chatModeOn = false)
    {
        // Works on a copy and stores it back whole, which is how a handler that already exists
        // gets to see the new binding. The key goes into whichever preset is current, for one chat
        // mode state only; binding the same key again replaces its setting.
        config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
        options.setHotkey(options.getCurrentHotkeySetName(), chatModeOn, keys, setting);
        m_pOptions->setHotkeyOptions(options);
    }

    /// What one press (or auto-repeat) at that time publishes.
    std::string pressAt(qint64 ms, const QKeySequence &keys, bool autoRepeat)
    {
        // The time is set before the press because the handler judges auto-repeats by this clock.
        // It may also be set back, as the repeat cases do.
        m_pClock->setMilliseconds(ms);
        // Drops what earlier calls published, such as the message of a preset switch, so that the
        // result speaks for this press alone.
        m_Published.clear();
        // Goes to the handler without passing its event filter, so a key the filter would let
        // through still reaches the handler, which must itself ignore it.
        handler().onShortcutPressed(keys, autoRepeat);
        // More than one action for a press is reported as a text no case expects, so a double
        // publish fails instead of hiding behind its first action.
        if (m_Published.size() > 1) {
            return "several";
        }
        return m_Published.empty() ? "nothing" : describe(m_Published.front());
    }

    std::vector<std::string> publishedTexts() const
    {
        std::vector<std::string> texts;
        for (const auto &action : m_Published) {
            texts.push_back(describe(action));
        }
        return texts;
    }

    testsupport::TIdTextsTranslation m_Texts;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>(nullptr);
    std::shared_ptr<chat::TChatModeManager> m_pChatMode = std::make_shared<chat::TChatModeManager>();
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    // Kept by the fixture as well as the handler, so a test can compare a published action with
    // the table's own entry.
    std::shared_ptr<const THotkeyActionTable> m_pTable = actionTable();
    // Stays empty until handler() is first called.
    std::unique_ptr<TKeyboardShortcutHandler> m_pHandler;
    std::vector<std::shared_ptr<IGameAction>> m_Published;
};

TEST_F(TKeyboardShortcutHandlerTest, heldHotkeysShouldRepeatOnlyAtTheIntervalOfTheirAction)
{
    struct TRepeatCase
    {
        config::THotkeyActionSetting m_Setting;
        qint64 m_IntervalMs; // 0: never repeats
        // Expected for the press and for every repeat that counts; it also labels the case in
        // failure messages.
        const char *m_Published;
    };
    const TRepeatCase cases[] = {
        {objectUse(3031, config::UseTypeUse), 100, "3 somewhere type 3031"},
        {objectUse(3031, config::UseTypeEquip), 100, "8 type 3031 data 0/0"},
        {objectUse(3160, config::UseTypeSelectUseTarget), 500, "4 somewhere type 3160"},
        {objectUse(3160, config::UseTypeUseOnTarget), 500, "6 somewhere type 3160"},
        {objectUse(7876, config::UseTypeUseOnYourself), 500, "7 somewhere type 7876"},
        {chatText("hi", false), 1000, "57 'hi' typed"},
        {named("MinimapScrollNorth"), 1, "78"},
        {named("MinimapScrollWest"), 1, "81"},
        {named("Logout"), 0, "56"},
        {named("MinimapZoomIn"), 0, "76"},
    };
    // Each case on a key of its own: the time of a key's last repeat outlives its release.
    int keyCode = Qt::Key_F13;
    for (const TRepeatCase &c : cases) {
        // The ten cases take F13 to F22 in turn.
        const QKeySequence key(keyCode++);
        bind(key, c.m_Setting);
        const std::string name = c.m_Published;
        // The clock goes back to 10000 for each case. The chat text case has its last repeat at
        // 12001, so on a shared key the next case's first repeat at 10001 would come before it.
        EXPECT_EQ(pressAt(10000, key, false), c.m_Published);
        if (c.m_IntervalMs == 0) {
            // An hour after the press a repeat still gives nothing, which sets "never" apart from
            // a merely long interval.
            EXPECT_EQ(pressAt(10000 + 3600000, key, true), "nothing") << name;
            continue;
        }
        // The keyboard's repeat delay lies between the press and the first repeat; the first
        // repeat goes out whenever it comes.
        const qint64 first = 10001;
        EXPECT_EQ(pressAt(first, key, true), c.m_Published) << name << ": the first repeat";
        // Both sides of the limit are tried. With 100 ms, a repeat at 10100 gives nothing and one
        // at 10101 counts; with 1 ms, the first of the two falls in the same millisecond as the
        // repeat before it.
        EXPECT_EQ(pressAt(first + c.m_IntervalMs - 1, key, true), "nothing") << name;
        EXPECT_EQ(pressAt(first + c.m_IntervalMs, key, true), c.m_Published) << name;
        // A new press always counts, however soon; its repeats are timed from the last repeat.
        const qint64 last = first + c.m_IntervalMs;
        // Falls on the very moment of the last repeat, so no time has passed and only its being a
        // new press lets it through. With 100 ms this is 10101, after which a repeat at 10200
        // gives nothing and one at 10201 counts.
        EXPECT_EQ(pressAt(last, key, false), c.m_Published) << name;
        EXPECT_EQ(pressAt(last + c.m_IntervalMs - 1, key, true), "nothing") << name;
        EXPECT_EQ(pressAt(last + c.m_IntervalMs, key, true), c.m_Published) << name;
    }
}

TEST_F(TKeyboardShortcutHandlerTest, bindingShouldDecideWhichActionIsPublished)
{
    struct TBindingCase
    {
        const char *m_Name;
        config::THotkeyActionSetting m_Setting;
        const char *m_Published;
    };
    // Carries a text and an action name at once to show which one is used; the next setting does
    // the same with an action name and an object.
    config::THotkeyActionSetting textAndAction = chatText("sell all", true);
    textAndAction.setActionName("Logout");
    config::THotkeyActionSetting actionAndObject = named("ShowQuestlog");
    actionAndObject.setUseObject(3031);
    const TBindingCase cases[] = {
        {"text wins over action", textAndAction, "57 'sell all' sent"},
        {"action wins over object", actionAndObject, "126"},
        {"liquid object", objectUse(2874, config::UseTypeUseOnYourself, 7), "7 somewhere type 2874 liquid 7"},
        {"equip with data", objectUse(2874, config::UseTypeEquip, 5), "8 type 2874 data 1/5"},
        {"liquid 0 is still data", objectUse(2874, config::UseTypeUse, 0), "3 somewhere type 2874 liquid 0"},
        {"unknown use mode", objectUse(3031, 9), "nothing"},
        {"no object", objectUse(0, config::UseTypeUse), "nothing"},
        {"unknown action", named("FlyAway"), "nothing"},
        {"walking is the movement keys' job", named("GoNorth"), "nothing"},
    };
    const QKeySequence key(Qt::CTRL + Qt::Key_F5);
    for (const TBindingCase &c : cases) {
        // The cases reuse one key, so each binding must fully replace the one before: "nothing"
        // for an unknown use mode also shows that the previous case's object is no longer used.
        bind(key, c.m_Setting);
        // The clock can stay at 0 for all cases because new presses are not held to an interval.
        EXPECT_EQ(pressAt(0, key, false), c.m_Published) << c.m_Name;
    }
    EXPECT_EQ(pressAt(0, QKeySequence(Qt::Key_F9), false), "nothing") << "unbound key";

    // A named hotkey hands out the table's one action every time.
    bind(key, named("Logout"));
    // Called directly because pressAt() would clear the list between the two presses. The list
    // starts empty here, since the F9 press above cleared it and published nothing.
    handler().onShortcutPressed(key, false);
    handler().onShortcutPressed(key, false);
    // Stops the test on a wrong count, as the lines below index both entries.
    ASSERT_EQ(m_Published.size(), 2u);
    // Compares pointers, not contents: both presses must hand out the same object, and the next
    // line checks that it is the one the table holds.
    EXPECT_EQ(m_Published[0], m_Published[1]);
    EXPECT_EQ(m_Published[0], m_pTable->findGameAction("Logout"));
}

TEST_F(TKeyboardShortcutHandlerTest, chatModeAndPresetShouldReplaceTheActiveBindingsAtOnce)
{
    // F2 is bound for chat mode off and F3 for chat mode on, both in "Hunt", so the two sets have
    // no key in common and a leftover from the other mode would show.
    bind(QKeySequence(Qt::Key_F2), named("ShowQuestlog"), false);
    bind(QKeySequence(Qt::Key_F3), named("ShowPrey"), true);
    // Fetched once and used throughout: the handler must update this same filter on each change,
    // without a press or any other call in between.
    TKeyboardShortcutHandlerEventFilter *filter = handler().getEventFilter();
    EXPECT_EQ(filter->getKeySequences(), (std::set<QKeySequence>{Qt::Key_F1, Qt::Key_F2}));

    m_pChatMode->setChatMode(chat::TChatModeManager::ChatModeTemporarilyOn);
    EXPECT_EQ(filter->getKeySequences(), std::set<QKeySequence>{Qt::Key_F3});
    // The filter no longer lists F2, and the handler, reached here without the filter, must ignore
    // it too.
    EXPECT_EQ(pressAt(0, Qt::Key_F2, false), "nothing");
    EXPECT_EQ(pressAt(0, Qt::Key_F3, false), "67");

    m_pChatMode->setChatMode(chat::TChatModeManager::ChatModeOff);
    EXPECT_EQ(pressAt(0, Qt::Key_F1, false), "56");
    // "Trade" has only F1, so F2 must leave the filter's set. The switch also publishes a message,
    // which the next pressAt() clears before it counts.
    handler().handleGameAction(std::make_shared<TGameActionTryToSwitchHotkeySet>("Trade", false));
    EXPECT_EQ(filter->getKeySequences(), std::set<QKeySequence>{Qt::Key_F1});
    EXPECT_EQ(pressAt(0, Qt::Key_F1, false), "126");
}

TEST_F(TKeyboardShortcutHandlerTest, presetsShouldSwitchByNameAndWrapAroundInNameOrder)
{
    bind(QKeySequence(Qt::Key_F2), named("ShowQuestlog")); // "Hunt" stays current
    config::THotkeyOptions options = m_pOptions->getHotkeyOptions();
    // An empty preset can be switched to as well; its name sorts first, which puts the wrap-around
    // between "Trade" and "Arena".
    options.setHotkeySet("Arena", config::THotkeySet());
    m_pOptions->setHotkeyOptions(options); // Arena, Hunt, Trade
    // Reads the options anew on each call, because the handler records a switch there.
    auto current = [this] { return m_pOptions->getHotkeyOptions().getCurrentHotkeySetName().toStdString(); };
    handler();

    struct TSwitchCase
    {
        std::shared_ptr<IGameAction> m_Action;
        const char *m_Current;
        std::vector<std::string> m_Shown;
    };
    // Both helpers spell out what describe() makes of the message: type number, then text. Only
    // the preset's name is filled in, and "%2" stays as it is.
    const auto shown = [](const char *name) { return "83 hotkey_preset_switched " + std::string(name) + " %2"; };
    const auto logged = [](const char *name) { return "132 hotkey_preset_switched " + std::string(name) + " %2"; };
    const TSwitchCase cases[] = {
        {std::make_shared<TGameActionSimple>(GameActionTypeNextHotkeyPreset),
         "Trade",
         {shown("Trade"), logged("Trade")}},
        {std::make_shared<TGameActionSimple>(GameActionTypeNextHotkeyPreset),
         "Arena",
         {shown("Arena"), logged("Arena")}},
        {std::make_shared<TGameActionSimple>(GameActionTypePreviousHotkeyPreset),
         "Trade",
         {shown("Trade"), logged("Trade")}},
        {std::make_shared<TGameActionSimple>(GameActionTypePreviousHotkeyPreset),
         "Hunt",
         {shown("Hunt"), logged("Hunt")}},
        {std::make_shared<TGameActionTryToSwitchHotkeySet>("Hunt", true), "Hunt", {}},
        {std::make_shared<TGameActionTryToSwitchHotkeySet>("hunt", true), "Hunt", {}},
        {std::make_shared<TGameActionTryToSwitchHotkeySet>("Trade", false), "Trade", {logged("Trade")}},
        {std::make_shared<TGameActionTryToSwitchHotkeySet>("Arena", true), "Arena", {shown("Arena"), logged("Arena")}},
        {std::make_shared<TGameActionSimple>(GameActionTypeSetStatusLine), "Arena", {}},
    };
    for (const TSwitchCase &c : cases) {
        m_Published.clear();
        handler().handleGameAction(c.m_Action);
        EXPECT_EQ(current(), c.m_Current) << c.m_Action->getType();
        // Compares the whole list, so an extra, missing or reordered message fails.
        EXPECT_EQ(publishedTexts(), c.m_Shown) << c.m_Current;
    }
    // The two are F1 from the fixture and F2 bound above; several switches away from "Hunt" and
    // back must not lose either.
    EXPECT_EQ(m_pOptions->getHotkeyOptions().getHotkeySet("Hunt").getBindings(false).size(), 2u)
        << "switching keeps every preset's bindings";
}

TEST_F(TKeyboardShortcutHandlerTest, withoutPresetsTheClassPresetsShouldBeCreatedAndSwitchingShouldNotFail)
{
    // Must come before the first handler() call: the class presets are created when a handler is
    // built and finds no presets.
    m_pOptions->setHotkeyOptions(config::THotkeyOptions());
    handler();
    const config::THotkeyOptions &options = m_pOptions->getHotkeyOptions();
    EXPECT_EQ(options.getSortedHotkeySetNames(), (QStringList{"Druid", "Knight", "Paladin", "Sorcerer"}));
    // "Druid" sorts first, so the current preset is not simply the first name in order.
    EXPECT_EQ(options.getCurrentHotkeySetName(), "Knight");
    EXPECT_EQ(pressAt(0, Qt::Key_F1, false), "7 somewhere type 7876") << "the Knight's first hotkey";

    m_Published.clear();
    handler().handleGameAction(std::make_shared<TGameActionTryToSwitchHotkeySet>("Druid", true));
    EXPECT_EQ(publishedTexts(),
              (std::vector<std::string>{"83 hotkey_preset_switched Druid %2", "132 hotkey_preset_switched Druid %2"}));

    // The player removed every preset while playing: the switch hotkeys do nothing.
    m_pOptions->setHotkeyOptions(config::THotkeyOptions());
    m_Published.clear();
    handler().switchToNextHotkeySet();
    handler().switchToPreviousHotkeySet();
    EXPECT_TRUE(m_Published.empty());
    EXPECT_TRUE(handler().getEventFilter()->getKeySequences().empty());
}

/// What the filters do with one key press sent to a view. A modifier key's own press carries
/// the modifiers held before it, as the window system reports it.
class TKeyFilterTest : public ::testing::Test
{
protected:
    bool consumed(QObject &filter, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false)
    {
        // The event is handed straight to the filter, with no event loop involved. A true result
        // means the filter keeps the press from the view, false that it lets it through.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
        return filter.eventFilter(&m_View, &event);
    }
    QObject m_View;
};

TEST_F(TKeyFilterTest, hotkeyFilterShouldTakeOnlyBoundCombinations)
{
    TKeyboardShortcutHandlerEventFilter filter;
    std::vector<std::pair<QKeySequence, bool>> reported;
    QObject::connect(&filter, &TKeyboardShortcutHandlerEventFilter::shortcutPressed, &filter,
                     [&](QKeySequence keys, bool autoRepeat) { reported.emplace_back(keys, autoRepeat); });
    EXPECT_FALSE(consumed(filter, Qt::Key_F1, Qt::NoModifier)) << "nothing bound";
    // Control alone is put in the set on purpose, so the checks on modifier keys below show that
    // even a listed modifier is not taken.
    filter.setKeySequences({QKeySequence(Qt::Key_F1), QKeySequence(Qt::CTRL + Qt::Key_Q),
                            QKeySequence(Qt::KeypadModifier + Qt::Key_5), QKeySequence(Qt::CTRL)});

    EXPECT_TRUE(consumed(filter, Qt::Key_F1, Qt::NoModifier));
    // Sent as an auto-repeat: the filter takes it like a first press and passes the flag on,
    // leaving it to the handler to time repeats.
    EXPECT_TRUE(consumed(filter, Qt::Key_Q, Qt::ControlModifier, true));
    EXPECT_TRUE(consumed(filter, Qt::Key_5, Qt::KeypadModifier));
    EXPECT_FALSE(consumed(filter, Qt::Key_5, Qt::NoModifier)) << "the keypad is a key of its own";
    EXPECT_FALSE(consumed(filter, Qt::Key_F1, Qt::ShiftModifier));
    EXPECT_FALSE(consumed(filter, Qt::Key_Control, Qt::NoModifier)) << "Control alone never triggers";
    // Shift pressed while Control is held must not be read as the listed Control either.
    EXPECT_FALSE(consumed(filter, Qt::Key_Shift, Qt::ControlModifier));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    EXPECT_FALSE(filter.eventFilter(&m_View, &release));
    // Exactly the three presses taken are reported, in order; those let through, and the release,
    // must not signal anything.
    EXPECT_EQ(reported,
              (std::vector<std::pair<QKeySequence, bool>>{{QKeySequence(Qt::Key_F1), false},
                                                          {QKeySequence(Qt::CTRL + Qt::Key_Q), true},
                                                          {QKeySequence(Qt::KeypadModifier + Qt::Key_5), false}}));
}

TEST_F(TKeyFilterTest, recorderShouldTakeEveryPressAndRecordModifiersAlone)
{
    TRecordKeyboardShortcutHandler recorder;
    std::vector<QKeySequence> recorded;
    QObject::connect(&recorder, &TRecordKeyboardShortcutHandler::shortcutPressed, &recorder,
                     [&](QKeySequence keys) { recorded.push_back(keys); });
    // Control's own press arrives with no modifier set, so the recorder has to derive it from the
    // key. The next press shows both sources joined: Alt as the key and Control as the held
    // modifier give Ctrl+Alt.
    EXPECT_TRUE(consumed(recorder, Qt::Key_Control, Qt::NoModifier));
    EXPECT_TRUE(consumed(recorder, Qt::Key_Alt, Qt::ControlModifier));
    EXPECT_TRUE(consumed(recorder, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier));
    // An auto-repeat is taken from the view but not recorded again, so five presses are taken and
    // four sequences recorded.
    EXPECT_TRUE(consumed(recorder, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier, true));
    // Escape is recorded like any other key; the recorder gives it no meaning such as cancelling.
    EXPECT_TRUE(consumed(recorder, Qt::Key_Escape, Qt::NoModifier));
    // A key without a usable code is let through and records nothing, not even the Alt held with
    // it.
    EXPECT_FALSE(consumed(recorder, Qt::Key_unknown, Qt::AltModifier));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_K, Qt::NoModifier);
    EXPECT_FALSE(recorder.eventFilter(&m_View, &release));
    EXPECT_EQ(recorded, (std::vector<QKeySequence>{QKeySequence(Qt::CTRL), QKeySequence(Qt::CTRL + Qt::ALT),
                                                   QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_K),
                                                   QKeySequence(Qt::Key_Escape)}));
}

} // namespace
} // namespace velmo::input
