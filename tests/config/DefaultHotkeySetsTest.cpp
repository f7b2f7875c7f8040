/*
 * Checks the built-in hotkey sets, the merging of two sets, and the clean-up of key sequence text.
 * A parameterised test counts the bindings of each named set with chat mode off and on, while the
 * plain tests look up single keys, many of them through bindingOf, which turns a missing binding
 * into an empty one. Each test builds its own sets, so the order of the tests does not matter.
 */
#include <gtest/gtest.h>
#include "config/DefaultHotkeySets.h"
#include "config/OptionValueNames.h"

using namespace velmo::config;

namespace {

// Adding or removing a default binding means changing the counts of each set that holds it,
// separately for chat mode off and on.
struct TSetSizeCase
{
    const char *m_Name;
    size_t m_ChatOff;
    size_t m_ChatOn;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of TSetSizeCase;
// without it a failing case is shown as raw bytes.
void PrintTo(const TSetSizeCase &c, std::ostream *os)
{
    *os << c.m_Name;
}

class TDefaultHotkeySetSizeTest : public ::testing::TestWithParam<TSetSizeCase>
{
};

// A key without a binding gives an empty setting, so a lookup that fails shows up as a failed
// comparison and not as a null dereference. Keep the set alive while the reference is in use.
const THotkeyActionSetting &bindingOf(const THotkeySet &set, bool chatModeOn, const char *key)
{
    const THotkeyActionSetting *setting = set.findBinding(chatModeOn, QKeySequence(QString::fromLatin1(key)));
    // Static, because the reference returned must outlive the call.
    static const THotkeyActionSetting s_None;
    return setting ? *setting : s_None;
}

} // namespace

TEST_P(TDefaultHotkeySetSizeTest, builtInSetShouldHaveItsBindingCounts)
{
    const THotkeySet set = defaultHotkeySet(QString::fromLatin1(GetParam().m_Name));
    EXPECT_EQ(set.getBindings(false).size(), GetParam().m_ChatOff);
    EXPECT_EQ(set.getBindings(true).size(), GetParam().m_ChatOn);
}

// Each built-in set has nine bindings fewer with chat mode on, such as 48 against 39. A name that
// is not built in gives an empty set.
INSTANTIATE_TEST_SUITE_P(Sets, TDefaultHotkeySetSizeTest,
                         ::testing::Values(TSetSizeCase{"GlobalShortcuts", 48, 39}, TSetSizeCase{"Knight", 51, 42},
                                           TSetSizeCase{"Paladin", 52, 43}, TSetSizeCase{"Druid", 53, 44},
                                           TSetSizeCase{"Sorcerer", 53, 44}, TSetSizeCase{"MyOwnSet", 0, 0}));

TEST(DefaultHotkeySetsTest, chatModesShouldDifferInReturnAndLetterKeys)
{
    const THotkeySet global = defaultHotkeySet(QStringLiteral("GlobalShortcuts"));
    EXPECT_EQ(bindingOf(global, false, "Return").getActionName(), QStringLiteral("ChatModeTemporaryOn"));
    EXPECT_EQ(bindingOf(global, true, "Return").getActionName(), QStringLiteral("PressEnterInChat"));
    EXPECT_EQ(bindingOf(global, true, "Num+Enter").getActionName(), QStringLiteral("PressEnterInChat"));
    EXPECT_EQ(bindingOf(global, false, "W").getActionName(), QStringLiteral("GoNorth"));
    // With chat mode on, a plain letter has to stay free for typing.
    EXPECT_TRUE(bindingOf(global, true, "W").isEmpty());
    EXPECT_EQ(bindingOf(global, true, "Ctrl+A").getActionName(), QStringLiteral("SelectAll"));
    EXPECT_EQ(bindingOf(global, false, "Shift+Backtab").getActionName(), QStringLiteral("PreviousChannel"));
}

TEST(DefaultHotkeySetsTest, vocationSetShouldHoldGlobalShortcutsAndItsOwnKeys)
{
    const THotkeySet druid = defaultHotkeySet(QStringLiteral("Druid"));
    EXPECT_TRUE(druid == defaultHotkeySet(QStringLiteral("Druid")));
    for (bool chatModeOn : {false, true}) {
        const THotkeyActionSetting &f1 = bindingOf(druid, chatModeOn, "F1");
        EXPECT_EQ(f1.getUseObject(), 7876);
        EXPECT_EQ(f1.getUseType(), UseTypeUseOnYourself);
        EXPECT_EQ(bindingOf(druid, chatModeOn, "F2").getUseObject(), 268);
        EXPECT_TRUE(bindingOf(druid, chatModeOn, "F5").getSendAutomatically());
        EXPECT_FALSE(bindingOf(druid, chatModeOn, "F5").getChatText().isEmpty());
        EXPECT_EQ(bindingOf(druid, chatModeOn, "Ctrl+L").getActionName(), QStringLiteral("Logout"));
    }
}

TEST(DefaultHotkeySetsTest, mergeShouldLetTheSourceWin)
{
    THotkeyActionSetting copy;
    copy.setActionName(QStringLiteral("Copy"));
    THotkeyActionSetting logout;
    logout.setActionName(QStringLiteral("Logout"));
    THotkeySet source;
    source.setBinding(false, QKeySequence(Qt::Key_F1), copy);
    THotkeySet target;
    target.setBinding(false, QKeySequence(Qt::Key_F1), logout);
    target.setBinding(true, QKeySequence(Qt::Key_F1), logout);
    target.setBinding(false, QKeySequence(Qt::Key_F2), logout);

    // Chat mode and key together name a binding: only F1 with chat mode off is in both sets, so
    // only that one is replaced.
    const THotkeySet merged = mergeHotkeySet(source, target);
    EXPECT_EQ(merged.findBinding(false, QKeySequence(Qt::Key_F1))->getActionName(), QStringLiteral("Copy"));
    EXPECT_EQ(merged.findBinding(true, QKeySequence(Qt::Key_F1))->getActionName(), QStringLiteral("Logout"));
    EXPECT_EQ(merged.findBinding(false, QKeySequence(Qt::Key_F2))->getActionName(), QStringLiteral("Logout"));
}

TEST(DefaultHotkeySetsTest, normalizeKeySequenceTextShouldTurnBacktabIntoTab)
{
    EXPECT_EQ(normalizeKeySequenceText(QStringLiteral("Shift+Backtab")), QStringLiteral("Shift+Tab"));
    // The replacement minds the case of the letters.
    EXPECT_EQ(normalizeKeySequenceText(QStringLiteral("Shift+backtab")), QStringLiteral("Shift+backtab"));
    EXPECT_EQ(normalizeKeySequenceText(QStringLiteral("Ctrl+B")), QStringLiteral("Ctrl+B"));
}
