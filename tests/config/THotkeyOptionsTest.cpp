/*
 * Checks the in-memory hotkey options without any JSON: finding the current set by index or name,
 * adding and replacing bindings, and the rules of a single action setting. The fixture starts with
 * three empty sets whose names are chosen to expose the sort order.
 */
#include <gtest/gtest.h>
#include "config/THotkeyOptions.h"

using namespace velmo::config;

namespace {

THotkeyActionSetting action(const QString &name)
{
    THotkeyActionSetting setting;
    setting.setActionName(name);
    return setting;
}

class THotkeyOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Neither inserted in order nor of one case, so insertion order or a case-insensitive sort
        // would give a different list.
        for (const char *name : {"b", "C", "a"}) {
            m_Options.setHotkeySet(QString::fromLatin1(name), THotkeySet());
        }
    }
    THotkeyOptions m_Options;
};

} // namespace

TEST_F(THotkeyOptionsTest, currentIndexShouldFollowTheSortedNames)
{
    // Capitals sort before small letters, so "C" comes first and index 2 is "b".
    EXPECT_EQ(m_Options.getSortedHotkeySetNames(), (QStringList{"C", "a", "b"}));
    m_Options.setCurrentHotkeySetIndex(2);
    EXPECT_EQ(m_Options.getCurrentHotkeySetName(), QStringLiteral("b"));
    EXPECT_EQ(m_Options.getCurrentHotkeySetIndex(), 2);

    // Only 0 to 2 are valid here; 5 and -1 leave the current set as it was.
    m_Options.setCurrentHotkeySetIndex(5);
    m_Options.setCurrentHotkeySetIndex(-1);
    EXPECT_EQ(m_Options.getCurrentHotkeySetName(), QStringLiteral("b"));

    // Setting by name does not check that the set exists, and the index then reads -1.
    m_Options.setCurrentHotkeySetName(QStringLiteral("gone"));
    EXPECT_EQ(m_Options.getCurrentHotkeySetIndex(), -1);
}

TEST_F(THotkeyOptionsTest, setHotkeyShouldCreateTheSetAndReplaceTheKeyInOneModeOnly)
{
    const QKeySequence f1(Qt::Key_F1);
    m_Options.setHotkey(QStringLiteral("new"), false, f1, action(QStringLiteral("Copy")));
    m_Options.setHotkey(QStringLiteral("new"), true, f1, action(QStringLiteral("Copy")));
    // Same set, key and mode as the first call, so it replaces that binding and leaves the chat-on
    // one alone.
    m_Options.setHotkey(QStringLiteral("new"), false, f1, action(QStringLiteral("Logout")));

    const THotkeySet set = m_Options.getHotkeySet(QStringLiteral("new"));
    EXPECT_EQ(set.getBindings(false).size(), 1u);
    EXPECT_EQ(set.findBinding(false, f1)->getActionName(), QStringLiteral("Logout"));
    EXPECT_EQ(set.findBinding(true, f1)->getActionName(), QStringLiteral("Copy"));
    EXPECT_TRUE(m_Options.getHotkeySet(QStringLiteral("unknown")) == THotkeySet());
}

TEST(THotkeyActionSettingTest, nonEmptyChatTextShouldClearTheObject)
{
    THotkeyActionSetting setting;
    setting.setUseObject(268);
    // An empty text must not clear the object; only a real text does.
    setting.setChatText(QString());
    EXPECT_EQ(setting.getUseObject(), 268);
    setting.setChatText(QStringLiteral("hi"));
    EXPECT_EQ(setting.getUseObject(), 0);
    EXPECT_FALSE(setting.isEmpty());
    EXPECT_TRUE(THotkeyActionSetting().isEmpty());
}

TEST(THotkeyActionSettingTest, onlyWalkingAndStopAreMovementActions)
{
    for (const char *name : {"GoNorth", "GoSouthEast", "StopPlayer"}) {
        EXPECT_TRUE(action(QString::fromLatin1(name)).isMovementAction()) << name;
    }
    // Names match as a whole and by case, so starting with "Go" is not enough.
    for (const char *name : {"gonorth", "GoNorthNorth", "Copy", ""}) {
        EXPECT_FALSE(action(QString::fromLatin1(name)).isMovementAction()) << name;
    }
}
