/*
 * Tests the editor that shows the hotkeys of the current preset and chat mode as rows, one per
 * action with up to two keys, and writes edited rows back to the options. The fixture fills a
 * preset called Mine and builds its rows. Tests then work on two sides: row() looks at the table,
 * stored() at the options behind it. A test that binds a key of the shown preset directly in the
 * options has to call rebuildRows before it looks at the rows again.
 */
#include <gtest/gtest.h>
#include "HotkeyTestSettings.h"
#include "config/DefaultHotkeySets.h"
#include "gamewindow/options/THotkeyTableEditor.h"
#include "gamewindow/options/TVelmoHotkeyActionSettingQmlWrapper.h"
using namespace velmo;
using namespace velmo::gamewindow;
using config::THotkeyActionSetting;
using testsupport::hotkeyAction;
using testsupport::hotkeyChat;
using testsupport::keys;

namespace {

using TRow = TVelmoHotkeyActionSettingQmlWrapper;

class THotkeyTableEditorTest : public ::testing::Test
{
protected:
    // Names three actions but binds only two of them, so ToggleBattlelist stands for an action
    // without a key. Chat text and Logout have two keys each, and F1 is bound differently in each
    // chat mode. The preset name is set before the rows are built because they come from the
    // current preset.
    THotkeyTableEditorTest()
        : m_Editor({QStringLiteral("Logout"), QStringLiteral("GoNorth"), QStringLiteral("ToggleBattlelist")})
    {
        bind("Mine", false, "F1", hotkeyChat("hello"));
        bind("Mine", false, "F2", hotkeyChat("hello"));
        bind("Mine", false, "Ctrl+L", hotkeyAction("Logout"));
        bind("Mine", false, "Ctrl+Q", hotkeyAction("Logout"));
        bind("Mine", false, "Up", hotkeyAction("GoNorth"));
        bind("Mine", true, "F1", hotkeyChat("chat mode text"));
        m_Editor.getOptions().setCurrentHotkeySetName(QStringLiteral("Mine"));
        m_Editor.rebuildRows();
    }

    // Writes to the options only and leaves the rows as they are. A preset name not used before
    // creates that preset, as Alpha and Zulu do below.
    void bind(const char *Set, bool ChatModeOn, const char *Key, const THotkeyActionSetting &Setting)
    {
        m_Editor.getOptions().setHotkey(QString::fromLatin1(Set), ChatModeOn, keys(Key), Setting);
    }
    // Finds a row by its whole setting, so a row whose chat text was edited is no longer found
    // under the old text. Returns null if no row matches.
    TRow *row(const THotkeyActionSetting &Setting) const
    {
        for (QObject *object : m_Editor.getRows()) {
            auto *candidate = static_cast<TRow *>(object);
            if (candidate->getSetting() == Setting) {
                return candidate;
            }
        }
        return nullptr;
    }
    // Looks in the current preset, whichever that is at the time of the call, and gives null for a
    // key not bound in that chat mode.
    const config::THotkeyActionSetting *stored(bool ChatModeOn, const char *Key) const
    {
        const auto &options = m_Editor.getOptions();
        return options.getHotkeySets().at(options.getCurrentHotkeySetName()).findBinding(ChatModeOn, keys(Key));
    }
    QString current() const { return m_Editor.getOptions().getCurrentHotkeySetName(); }

    THotkeyTableEditor m_Editor;
};

TEST_F(THotkeyTableEditorTest, RowsGatherUpToTwoKeysPerActionAndEndWithOneEmptyRow)
{
    // The text bound with chat mode on has no row here, as the table covers one chat mode at a
    // time.
    const auto &rows = m_Editor.getRows();
    // Three named actions, the chat text, the empty row.
    ASSERT_EQ(rows.size(), 5);
    // A named action keeps its row even when no key is bound to it.
    EXPECT_EQ(row(hotkeyAction("ToggleBattlelist"))->getFirstKeySequence(), QKeySequence());
    EXPECT_EQ(row(hotkeyAction("GoNorth"))->getFirstKeySequence(), keys("Up"));
    EXPECT_EQ(row(hotkeyAction("Logout"))->getFirstKeySequence(), keys("Ctrl+L"));
    EXPECT_EQ(row(hotkeyAction("Logout"))->getSecondKeySequence(), keys("Ctrl+Q"));
    EXPECT_EQ(row(hotkeyChat("hello"))->getFirstKeySequence(), keys("F1"));
    EXPECT_EQ(row(hotkeyChat("hello"))->getSecondKeySequence(), keys("F2"));
    // Named actions come first by default; the empty row goes last.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(m_Editor.rowAt(i)->isStaticAction()) << i;
    }
    EXPECT_TRUE(m_Editor.rowAt(4)->isEmpty());
    // Five rows have the indexes 0 to 4; beyond them rowAt gives null.
    EXPECT_EQ(m_Editor.rowAt(5), nullptr);

    m_Editor.getOptions().setShowStaticHotkeysFirst(false);
    m_Editor.rebuildRows();
    EXPECT_EQ(m_Editor.rowAt(0)->getSetting(), hotkeyChat("hello"));
    // The empty row closes the chat texts, not the whole table: the text is at 0, the empty row at
    // 1 and the named actions at 2 to 4.
    EXPECT_TRUE(m_Editor.rowAt(1)->isEmpty());
    EXPECT_TRUE(m_Editor.rowAt(4)->isStaticAction());
}

TEST_F(THotkeyTableEditorTest, AThirdKeyOfAnActionIsNotShownAndTheNextStoreDropsIt)
{
    // Logout already has Ctrl+L and Ctrl+Q, which fill both key slots of its row.
    bind("Mine", false, "Ctrl+W", hotkeyAction("Logout"));
    m_Editor.rebuildRows();
    TRow *logout = row(hotkeyAction("Logout"));
    EXPECT_EQ(logout->getFirstKeySequence(), keys("Ctrl+L"));
    EXPECT_EQ(logout->getSecondKeySequence(), keys("Ctrl+Q"));
    m_Editor.storeRows();
    // Storing writes the table anew from the rows, so a binding that found no slot in a row is
    // lost.
    EXPECT_EQ(stored(false, "Ctrl+W"), nullptr);
    ASSERT_NE(stored(false, "Ctrl+Q"), nullptr);
    // The other chat mode's table is left alone.
    ASSERT_NE(stored(true, "F1"), nullptr);
    EXPECT_EQ(*stored(true, "F1"), hotkeyChat("chat mode text"));
}

TEST_F(THotkeyTableEditorTest, AssigningAKeyOfAnotherRowMovesItAndClearingEmptiesOnlyThatSlot)
{
    // The arguments are the key to replace, the row and the new key. An empty first key adds the
    // new one; an empty last key, as further down, clears the slot. F2 was the second key of the
    // chat text and has to leave that row, since a key can trigger one action only.
    m_Editor.assignKey(QKeySequence(), row(hotkeyAction("ToggleBattlelist")), keys("F2"));
    EXPECT_EQ(row(hotkeyAction("ToggleBattlelist"))->getFirstKeySequence(), keys("F2"));
    EXPECT_EQ(row(hotkeyChat("hello"))->getFirstKeySequence(), keys("F1"));
    EXPECT_EQ(row(hotkeyChat("hello"))->getSecondKeySequence(), QKeySequence());
    // The assignment has already reached the options, without a call to storeRows.
    EXPECT_EQ(*stored(false, "F2"), hotkeyAction("ToggleBattlelist"));

    m_Editor.assignKey(keys("Ctrl+L"), row(hotkeyAction("Logout")), QKeySequence());
    // Ctrl+Q moves up from the second slot to the first, so no gap is left.
    EXPECT_EQ(row(hotkeyAction("Logout"))->getFirstKeySequence(), keys("Ctrl+Q"));
    EXPECT_EQ(row(hotkeyAction("Logout"))->getSecondKeySequence(), QKeySequence());
    EXPECT_EQ(stored(false, "Ctrl+L"), nullptr);
    EXPECT_NE(stored(false, "Ctrl+Q"), nullptr);

    // A key given to the empty row binds nothing: its setting is empty.
    TRow *empty = m_Editor.rowAt(m_Editor.getRows().size() - 1);
    m_Editor.assignKey(QKeySequence(), empty, keys("F9"));
    EXPECT_EQ(stored(false, "F9"), nullptr);
}

TEST_F(THotkeyTableEditorTest, AKeyForARowOfAnOlderTableIsDropped)
{
    // Taken before the rebuild, so it belongs to the earlier table and no longer stands for a row
    // on show.
    TRow *old = row(hotkeyAction("ToggleBattlelist"));
    m_Editor.rebuildRows();
    m_Editor.assignKey(QKeySequence(), old, keys("F2"));
    // F2 stays with the chat text. Given to a current row, the same key would have moved, as in
    // the test above.
    EXPECT_EQ(row(hotkeyChat("hello"))->getSecondKeySequence(), keys("F2"));
}

TEST_F(THotkeyTableEditorTest, PresetOperations)
{
    bind("Alpha", false, "F7", hotkeyChat("alpha"));
    bind("Zulu", false, "F8", hotkeyChat("zulu"));

    // Renaming to nothing changes nothing; renaming keeps the bindings and the unstored edits.
    row(hotkeyChat("hello"))->setSendAutomatically(true);
    // The expected setting, built apart from the row. The flag was set on the row alone, so
    // finding it in the options later shows that renaming stored the rows.
    THotkeyActionSetting sent = hotkeyChat("hello");
    sent.setSendAutomatically(true);
    EXPECT_FALSE(m_Editor.renamePreset(QString()));
    EXPECT_EQ(current(), QStringLiteral("Mine"));
    EXPECT_TRUE(m_Editor.renamePreset(QStringLiteral("Ours")));
    EXPECT_EQ(m_Editor.getOptions().getSortedHotkeySetNames(),
              (QStringList{"Alpha", "Ours", "Zulu"}));
    EXPECT_EQ(current(), QStringLiteral("Ours"));
    EXPECT_EQ(*stored(false, "F1"), sent);

    // A copy takes the current table; adding under an existing name replaces that preset with
    // the built-in global shortcuts.
    m_Editor.clonePreset(QStringLiteral("Copy"));
    // The copy also becomes the current preset, while Ours stays in the list.
    EXPECT_EQ(current(), QStringLiteral("Copy"));
    EXPECT_EQ(*stored(false, "F1"), sent);
    m_Editor.addPreset(QStringLiteral("Alpha"));
    EXPECT_EQ(current(), QStringLiteral("Alpha"));
    // The F7 binding that Alpha had before is gone, as the whole set is compared.
    EXPECT_EQ(m_Editor.getOptions().getHotkeySet(QStringLiteral("Alpha")),
              config::defaultHotkeySet(QStringLiteral("GlobalShortcuts")));

    // Removing picks the next name in order, or the last name after the last one.
    EXPECT_TRUE(m_Editor.removeCurrentPreset());
    // The names were Alpha, Copy, Ours and Zulu, so Copy follows the removed Alpha.
    EXPECT_EQ(current(), QStringLiteral("Copy"));
    ASSERT_TRUE(m_Editor.selectPreset(QStringLiteral("Zulu")));
    // Selecting a preset also rebuilds the rows; the test does not do it itself.
    EXPECT_EQ(row(hotkeyChat("zulu"))->getFirstKeySequence(), keys("F8"));
    EXPECT_TRUE(m_Editor.removeCurrentPreset());
    // Nothing follows Zulu, so the last remaining name is taken. Removing Ours next leaves only
    // Copy.
    EXPECT_EQ(current(), QStringLiteral("Ours"));
    EXPECT_TRUE(m_Editor.removeCurrentPreset());
    EXPECT_EQ(current(), QStringLiteral("Copy"));
    // The last preset cannot be removed, so there is a current one at all times.
    EXPECT_FALSE(m_Editor.removeCurrentPreset());
    EXPECT_EQ(m_Editor.getOptions().getSortedHotkeySetNames(), QStringList{"Copy"});

    // Selecting nothing, the current or an unknown name keeps the preset.
    EXPECT_FALSE(m_Editor.selectPreset(QString()));
    EXPECT_FALSE(m_Editor.selectPreset(QStringLiteral("Copy")));
    // True does not mean that the preset changed: for an unknown name the current one stays, as
    // the next line shows.
    EXPECT_TRUE(m_Editor.selectPreset(QStringLiteral("Nobody")));
    EXPECT_EQ(current(), QStringLiteral("Copy"));
}

TEST_F(THotkeyTableEditorTest, SelectingAnotherPresetStoresTheRowsFirst)
{
    bind("Other", false, "F7", hotkeyChat("other"));
    m_Editor.assignKey(QKeySequence(), row(hotkeyAction("ToggleBattlelist")), keys("F5"));
    // Changes only the row. Until the rows are stored, the options still hold "hello" for F1.
    row(hotkeyChat("hello"))->setChatText(QStringLiteral("bye"));
    m_Editor.selectPreset(QStringLiteral("Other"));
    // Asks for Mine by name, because stored() would now look in Other, the new current preset.
    const config::THotkeySet mine = m_Editor.getOptions().getHotkeySet(QStringLiteral("Mine"));
    EXPECT_EQ(*mine.findBinding(false, keys("F1")), hotkeyChat("bye"));
    EXPECT_EQ(*mine.findBinding(false, keys("F5")), hotkeyAction("ToggleBattlelist"));
}

TEST_F(THotkeyTableEditorTest, ResettingReplacesOnlyTheEditedChatModeFromTheMatchingBuiltInSet)
{
    // A preset name, the chat mode being edited and the built-in set the reset is expected to use.
    struct TCase
    {
        const char *m_Name;
        bool m_ChatModeOn;
        const char *m_BuiltIn;
    };
    // Druid has a built-in set of the same name. Mine has none and falls back to GlobalShortcuts,
    // and so does druid, since the names are compared with regard to case.
    for (const TCase &c : {TCase{"Druid", false, "Druid"}, TCase{"Druid", true, "Druid"},
                           TCase{"Mine", false, "GlobalShortcuts"}, TCase{"druid", true, "GlobalShortcuts"}}) {
        SCOPED_TRACE(c.m_Name);
        const QString name = QString::fromLatin1(c.m_Name);
        // Marks both chat modes with different texts, so the checks can tell which table was
        // replaced. The editor is kept for all cases, so the second Druid case starts from what
        // the first one left.
        bind(c.m_Name, false, "F12", hotkeyChat("own off"));
        bind(c.m_Name, true, "F12", hotkeyChat("own on"));
        m_Editor.getOptions().setCurrentHotkeySetName(name);
        m_Editor.setChatModeOn(c.m_ChatModeOn);
        // The preset and the chat mode must be set before this, so that the rows belong to the
        // table about to be reset.
        m_Editor.rebuildRows();
        m_Editor.resetCurrentPreset();
        const config::THotkeySet builtIn = config::defaultHotkeySet(QString::fromLatin1(c.m_BuiltIn));
        const config::THotkeySet reset = m_Editor.getOptions().getHotkeySet(name);
        // Compares the whole table of the edited chat mode, not just one key.
        EXPECT_EQ(reset.getBindings(c.m_ChatModeOn), builtIn.getBindings(c.m_ChatModeOn));
        ASSERT_NE(reset.findBinding(!c.m_ChatModeOn, keys("F12")), nullptr);
        // The other chat mode keeps its own text: when the mode with chat off was reset, F12 with
        // chat on must still give "own on".
        EXPECT_EQ(*reset.findBinding(!c.m_ChatModeOn, keys("F12")), hotkeyChat(c.m_ChatModeOn ? "own off" : "own on"));
    }
}

} // namespace
