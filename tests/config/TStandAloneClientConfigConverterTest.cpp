/*
 * Checks the import of an older client's text configuration into TClientOptions. Each fixture test
 * writes a few lines to a temporary file, converts it and then looks at the option groups it
 * should have filled. The tests cover the exact line format, the starting values used for settings
 * the file lacks, and the translation of hotkeys, dialogs, bars, lists and switches. Options live
 * as long as the fixture, so a test that imports twice also shows that a conversion starts afresh
 * instead of adding to the last one.
 */
#include <map>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "velmoshared/HotkeySetNames.h"
#include "config/DefaultHotkeySets.h"
#include "config/TClientOptions.h"
#include "config/TStandAloneClientConfigConverter.h"

using namespace velmo;
using namespace velmo::config;

namespace {

// These ids get their meaning from the table in converter(): the first has no flag set, the second
// has only the first flag and the third only the second.
constexpr quint16 PlainObject = 3031;
constexpr quint16 RuneObject = 3155;
constexpr quint16 FluidObject = 2874;

class TStandAloneClientConfigConverterTest : public ::testing::Test
{
protected:
    // Writes the text as the older client's file and imports it into fresh options.
    void import(const QString &text)
    {
        const QString path = m_Folder.filePath(QStringLiteral("Velmo.cfg"));
        QFile file(path);
        // A failure here leaves only import(), not the calling test. Truncate makes a second
        // import in one test replace the earlier text.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        // Closing flushes the text to disk before the converter opens the same path.
        file.close();
        converter().convert(path, m_Options);
    }

    static TStandAloneClientConfigConverter converter()
    {
        // Stands in for the object catalogue the converter asks about an id. Ids outside the
        // table, such as 4242, get default flags.
        return TStandAloneClientConfigConverter([](quint16 id) {
            static const std::map<quint16, TObjectTypeFlags> s_Types{
                {PlainObject, {false, false}}, {RuneObject, {true, false}}, {FluidObject, {false, true}}};
            const auto found = s_Types.find(id);
            return found == s_Types.end() ? TObjectTypeFlags() : found->second;
        });
    }

    // Returns null when the key is not bound. The pointer is tied to m_Set, which the next call
    // overwrites, so a test has to finish with one result before it asks for another. The whole
    // set stays in m_Set for further checks.
    const THotkeyActionSetting *hotkey(const QString &setName, const char *keys, bool chatModeOn = false)
    {
        m_Set = m_Options.getHotkeyOptions().getHotkeySet(setName);
        return m_Set.findBinding(chatModeOn, QKeySequence(QString::fromLatin1(keys)));
    }

    QTemporaryDir m_Folder;
    TClientOptions m_Options{nullptr};
    THotkeySet m_Set;
};

struct TSchemeCase
{
    const char *m_Label;
    const char *m_Text;
    EControlScheme m_Scheme;
};

void PrintTo(const TSchemeCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

// The base fixture takes no parameter, so WithParamInterface adds one for this suite while the
// plain TEST_F tests keep using the base.
class TLegacyLineFormatTest : public TStandAloneClientConfigConverterTest,
                              public ::testing::WithParamInterface<TSchemeCase>
{
};

} // namespace

TEST_P(TLegacyLineFormatTest, lineShouldBeReadOnlyInItsExactForm)
{
    import(QString::fromLatin1(GetParam().m_Text));
    EXPECT_EQ(m_Options.getGeneralOptions()->getControlScheme(), GetParam().m_Scheme);
}

// ControlSchemeLeftSmartClick is the starting value, so cases expecting it show that the line was
// ignored: the separator needs its spaces, # starts a comment, and a second separator spoils the
// line. Once a line is accepted, "yes" in any case gives the classic scheme and any other value
// the legacy one. The "last line wins" text also ends without a line break.
INSTANTIATE_TEST_SUITE_P(
    Lines, TLegacyLineFormatTest,
    ::testing::Values(TSchemeCase{"key in any case", "classiccontrol = no\n", ControlSchemeLegacy},
                      TSchemeCase{"value in any case", "ClassicControl = YES\n", ControlSchemeClassic},
                      TSchemeCase{"blanks around the line", "  \tClassicControl = yes  \r\n", ControlSchemeClassic},
                      TSchemeCase{"separator without spaces", "ClassicControl=no\n", ControlSchemeLeftSmartClick},
                      TSchemeCase{"comment", "  # ClassicControl = no\n", ControlSchemeLeftSmartClick},
                      TSchemeCase{"three parts", "ClassicControl = no = yes\n", ControlSchemeLeftSmartClick},
                      TSchemeCase{"last line wins", "ClassicControl = yes\nClassicControl = no", ControlSchemeLegacy},
                      TSchemeCase{"anything but yes", "ClassicControl = 1\n", ControlSchemeLegacy}));

// The options are first moved away from the starting values. If convert() merely returned on a
// missing file, index 0 and channels 4 and 5 would survive; instead they are reset.
TEST_F(TStandAloneClientConfigConverterTest, missingFileShouldStoreTheStartingValues)
{
    TGeneralOptions general;
    general.setControlSchemeIndex(0);
    m_Options.setGeneralOptions(general);
    TChatOptions chat;
    chat.m_OpenChannels = {4, 5};
    m_Options.setChatOptions(chat);

    converter().convert(m_Folder.filePath(QStringLiteral("missing.cfg")), m_Options);

    EXPECT_EQ(m_Options.getGeneralOptions()->getControlScheme(), ControlSchemeLeftSmartClick);
    EXPECT_FALSE(m_Options.getGeneralOptions()->dragAndDropDefaultActionIsDragAll());
    EXPECT_TRUE(m_Options.getChatOptions().m_OpenChannels.empty());
    EXPECT_TRUE(m_Options.getHotkeyOptions().getHotkeySets().empty());
}

// Number 13 is the second key of the second row of twelve, hence Shift+F2. A line without a preset
// name goes to the set "Default". The escaped line break at the end of the text is taken off and
// turned into sending automatically.
TEST_F(TStandAloneClientConfigConverterTest, hotkeyShouldBindTheFunctionKeyInBothChatModesOfTheDefaultSet)
{
    import(QStringLiteral("Hotkey = (13,\"heal me\\n\",0,0,0)\n"));

    for (bool chatModeOn : {false, true}) {
        const THotkeyActionSetting *setting = hotkey(QStringLiteral("Default"), "Shift+F2", chatModeOn);
        ASSERT_TRUE(setting) << chatModeOn;
        EXPECT_EQ(setting->getChatText(), QStringLiteral("heal me"));
        EXPECT_TRUE(setting->getSendAutomatically());
    }
    // A new set starts from the global shortcuts.
    const THotkeySet global = defaultHotkeySet(shared::hotkeysets::GlobalShortcuts);
    // With no global bindings the loop below would pass without checking anything.
    ASSERT_FALSE(global.getBindings(false).empty());
    for (const THotkeyBinding &binding : global.getBindings(false)) {
        // m_Set was filled by the last hotkey() call above. Only the presence of the key is
        // checked, because an imported hotkey may take over a global one.
        EXPECT_TRUE(m_Set.findBinding(false, binding.m_KeySequence)) << binding.m_KeySequence.toString().toStdString();
    }
}

// Commas inside the quotes do not split the list. Only a line break at the very end means sending:
// the one before "now" stays in the text, and of the two after "two lines" just the last is
// removed.
TEST_F(TStandAloneClientConfigConverterTest, hotkeyTextShouldBeUnescapedAndMayHoldCommas)
{
    import(QStringLiteral("HotkeyPreset = (\"Knight\",0,\"say \\\"hi, there\\\"\\nnow\",%1,0,0)\n"
                          "HotkeyPreset = (\"Knight\",1,\"two lines\\n\\n\",0,0,0)\n")
               .arg(PlainObject));

    const THotkeyActionSetting *text = hotkey(QStringLiteral("Knight"), "F1");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->getChatText(), QStringLiteral("say \"hi, there\"\nnow"));
    EXPECT_FALSE(text->getSendAutomatically());
    EXPECT_EQ(text->getUseObject(), 0) << "a text wins over the object";

    const THotkeyActionSetting *twoLines = hotkey(QStringLiteral("Knight"), "F2");
    ASSERT_TRUE(twoLines);
    EXPECT_EQ(twoLines->getChatText(), QStringLiteral("two lines\n"));
    EXPECT_TRUE(twoLines->getSendAutomatically());
}

// Each hotkey line breaks one rule: five elements instead of six, neither text nor object, a
// number past 35, a negative one, one that is no number, and missing brackets. A skipped hotkey
// does not even create its set, yet the active preset name is stored without a set to match.
TEST_F(TStandAloneClientConfigConverterTest, unusableHotkeysShouldBeSkipped)
{
    import(QStringLiteral("HotkeyPreset = (\"Knight\",0,\"five elements\",0,0)\n"
                          "HotkeyPreset = (\"Knight\",0,\"\",0,0,0)\n"
                          "HotkeyPreset = (\"Knight\",36,\"too far\",0,0,0)\n"
                          "HotkeyPreset = (\"Knight\",-1,\"no F0\",0,0,0)\n"
                          "HotkeyPreset = (\"Knight\",x,\"no number\",0,0,0)\n"
                          "HotkeyPreset = \"Knight\",0,\"no brackets\",0,0,0\n"
                          "HotkeyActivePreset = \"Knight\"\n"
                          "AutoSwitchPreset = no\n"));

    const THotkeyOptions &hotkeys = m_Options.getHotkeyOptions();
    EXPECT_TRUE(hotkeys.getHotkeySets().empty());
    EXPECT_EQ(hotkeys.getCurrentHotkeySetName(), QStringLiteral("Knight"));
    EXPECT_FALSE(hotkeys.getAutoSwitchHotkeyPreset());
}

TEST(TStandAloneClientHotkeyConverterTest, functionKeyNumbersShouldCoverThreeRowsOfTwelve)
{
    // The number divided by 12 picks the row (plain, Shift, Ctrl) and the remainder plus one the
    // key: 23 is row 1, remainder 11, so Shift+F12. Outside 0 to 35 the sequence is empty.
    const std::pair<int, const char *> cases[] = {{0, "F1"},         {11, "F12"},     {12, "Shift+F1"},
                                                  {23, "Shift+F12"}, {24, "Ctrl+F1"}, {35, "Ctrl+F12"},
                                                  {36, ""},          {-1, ""},        {99, ""}};
    for (const auto &[number, keys] : cases) {
        EXPECT_EQ(TStandAloneClientHotkeyConverter::functionKeySequence(number),
                  QKeySequence(QString::fromLatin1(keys)))
            << number;
    }
}

// Modes 1 to 3 fix the use type whatever the object is, as F6 shows for the rune. With mode 0 the
// object's kind decides. Object 4242 and mode 7 are both unknown and end as plain use.
TEST_F(TStandAloneClientConfigConverterTest, objectHotkeysShouldTakeTheUseModeOrTheObjectsKind)
{
    struct TCase
    {
        const char *m_Keys;
        quint16 m_Object;
        int m_UseMode;
        int m_UseType;
        bool m_HasLiquid;
    };
    const TCase cases[] = {
        {"F1", PlainObject, 1, UseTypeUseOnTarget, false},
        {"F2", PlainObject, 2, UseTypeUseOnYourself, false},
        {"F3", PlainObject, 3, UseTypeEquip, false},
        {"F4", PlainObject, 0, UseTypeUse, false},
        {"F5", RuneObject, 0, UseTypeSelectUseTarget, false},
        {"F6", RuneObject, 2, UseTypeUseOnYourself, false},
        {"F7", FluidObject, 0, UseTypeUse, true},
        {"F8", 4242, 7, UseTypeUse, false},
    };
    QString text;
    int functionKey = 0;
    for (const TCase &c : cases) {
        // The counter numbers the lines from 0, so the cases must stay in the order F1 to F8 for
        // m_Keys to match. Each line carries liquid 7, but only the fluid object may keep it.
        text += QStringLiteral("HotkeyPreset = (\"Druid\",%1,\"\",%2,7,%3)\n")
                    .arg(functionKey++)
                    .arg(c.m_Object)
                    .arg(c.m_UseMode);
    }
    import(text);

    for (const TCase &c : cases) {
        const THotkeyActionSetting *setting = hotkey(QStringLiteral("Druid"), c.m_Keys);
        ASSERT_TRUE(setting) << c.m_Keys;
        EXPECT_EQ(setting->getUseObject(), c.m_Object) << c.m_Keys;
        EXPECT_EQ(setting->getUseType(), c.m_UseType) << c.m_Keys;
        EXPECT_EQ(setting->hasLiquidType(), c.m_HasLiquid) << c.m_Keys;
        // Without a stored liquid the getter answers 0.
        EXPECT_EQ(setting->getLiquidType(), c.m_HasLiquid ? 7 : 0) << c.m_Keys;
    }
}

TEST_F(TStandAloneClientConfigConverterTest, frameRateAndBrightnessShouldBeConverted)
{
    struct TCase
    {
        const char *m_Value;
        quint8 m_Limit;
        bool m_Enabled;
    };
    // Limits are held between 10 and 200: 5 is raised to 10, while 250 is cut to 200 and also
    // switches the limit off, which exactly 200 does not. A text that is no number leaves 60.
    const TCase cases[] = {{"5", 10, true},     {"120", 120, true}, {"200", 200, true},
                           {"250", 200, false}, {"fast", 60, true}, {"266", 10, true}}; // 266 is kept in 8 bits: 10
    for (const TCase &c : cases) {
        import(QStringLiteral("ConfineFramerate = %1\nBasicBrightness = 64\nNoStretching = yes\n").arg(c.m_Value));
        const TGraphicsOptions graphics = m_Options.getGraphicsOptions();
        EXPECT_EQ(graphics.m_FrameRateLimit, c.m_Limit) << c.m_Value;
        EXPECT_EQ(graphics.m_FrameRateLimitEnabled, c.m_Enabled) << c.m_Value;
        EXPECT_FLOAT_EQ(graphics.m_AmbientLight, 0.5f);
        EXPECT_TRUE(graphics.m_GameWindowFixedSize);
    }
}

// Repeated OpenDialogs lines add up, unlike ClassicControl, where the last one wins. The numbers
// are split between widgets and panels, and "none" adds nothing.
TEST_F(TStandAloneClientConfigConverterTest, openDialogsShouldOpenWidgetsAndPanels)
{
    import(QStringLiteral("OpenDialogs = 7\nOpenDialogs = 2\nOpenDialogs = 8\nOpenDialogs = 3\nOpenDialogs = 13\n"
                          "OpenDialogs = 5\nOpenDialogs = none\n"));

    const auto &sidebars = m_Options.getSidebarWidgetsManagerOptions().m_OpenWidgetsOrderPerSidebar;
    // All opened widgets go into one sidebar; the check is fatal because front() needs an element.
    ASSERT_EQ(sidebars.size(), 1u);
    EXPECT_EQ(sidebars.front(), (std::vector<EWidgetType>{WidgetTypeBattleList, WidgetTypeUnjustifiedPoints}));
    // inventory and status, minimap, buttons
    EXPECT_EQ(m_Options.getSidebarPanelsManagerOptions().m_PanelsOrder, (std::vector<int>{1, 0, 3}));
    EXPECT_TRUE(m_Options.getPlayerOptions().m_MinimizeInventory);
}

// The file lists the bars to show, while the option holds those to hide, so the list is inverted
// within 10 to 16. Entries 0 and 2 take 15 and 13 out of that range; 9 and x are ignored.
// "LevelBar = yes" hides nothing.
TEST_F(TStandAloneClientConfigConverterTest, skillBarsShouldListTheFightingBarsToShow)
{
    import(QStringLiteral("SkillBars = {0,2,9,x}\nExperienceBar = no\nLevelBar = yes\nStaminaBar = no\n"));
    // fist 15 and sword 13 stay visible; experience 1 and stamina 19 are switched off
    EXPECT_EQ(m_Options.getSkillsWidgetOptions().m_InvisibleProgressBars, (std::set<int>{1, 10, 11, 12, 14, 16, 19}));

    import(QStringLiteral("SkillBars = [0,1]\n"));
    // Bars 1 and 19, hidden by the first import, are visible again because the second text does
    // not mention them.
    EXPECT_EQ(m_Options.getSkillsWidgetOptions().m_InvisibleProgressBars, (std::set<int>{10, 11, 12, 13, 14, 15, 16}))
        << "a list in the wrong brackets is empty: no fighting bar to show";
}

// An empty list adds no name and does not disturb the one that follows. Channel 12 and sort method
// 7 are dropped, while the accepted values keep their order in the file, so 0 stays behind 3.
TEST_F(TStandAloneClientConfigConverterTest, listsChannelsAndZoomShouldBeConverted)
{
    import(QStringLiteral("White = {\"Alice\",\"Bob Smith\"}\nIgnore = {}\nIgnore = {\"Mallory\"}\n"
                          "OpenChannel = 3\nOpenChannel = 12\nOpenChannel = 0\n"
                          "BuddySortmethods = (2,7,0)\nBuddyHideOffline = yes\n"
                          "AutomapZoom = 8\nAutomapZoom = 0\nAutomapZoom = -4\n"));

    EXPECT_EQ(m_Options.getWhiteBlacklistOptions().m_WhitelistedNames,
              (QStringList{QStringLiteral("Alice"), QStringLiteral("Bob Smith")}));
    EXPECT_EQ(m_Options.getWhiteBlacklistOptions().m_BlacklistedNames, QStringList{QStringLiteral("Mallory")});
    EXPECT_EQ(m_Options.getChatOptions().m_OpenChannels, (std::vector<quint16>{3, 0}));
    EXPECT_EQ(m_Options.getVipWidgetOptions().m_VipSortOrder, (std::vector<int>{2, 0}));
    EXPECT_TRUE(m_Options.getVipWidgetOptions().m_HideOfflineVips);
    // The valid 8 comes first, so this also shows that a rejected line leaves the earlier value
    // alone.
    EXPECT_FLOAT_EQ(m_Options.getGameWindowOptions().m_MinimapZoomLevel, 2.0f) << "zoom 0 and below are ignored";

    // Each doubling of the zoom raises the level by one, with 2 as level 0; the 8 above fits as
    // level 2. Only the first element spells out std::pair, and the type of the others is deduced
    // from it.
    for (const auto &[zoom, level] : {std::pair{1, -1.0f}, {2, 0.0f}, {4, 1.0f}}) {
        import(QStringLiteral("AutomapZoom = %1\n").arg(zoom));
        EXPECT_FLOAT_EQ(m_Options.getGameWindowOptions().m_MinimapZoomLevel, level) << zoom;
    }
}

TEST_F(TStandAloneClientConfigConverterTest, behaviourSettingsShouldBeConverted)
{
    import(QStringLiteral("AutoChaseOff = no\nCooldownBar = no\nInfoMessages = no\nTimeStamps = no\n"
                          "CreatureInfo = 1\nCreatureMarks = no\nCreaturePvPFrames = no\nCreatureIcons = no\n"
                          "ChaseMode = 0\nAttackMode = 3\nSecureMode = 1\n"
                          "SortOrderBuy = 2\nSortOrderSell = 5\nSellEquipped = yes\n"));

    const TGeneralOptions &general = *m_Options.getGeneralOptions();
    // The file's switch is the negative of the option: "AutoChaseOff = no" turns chasing on.
    EXPECT_TRUE(general.autoChase());
    EXPECT_FALSE(general.showCooldownBar());
    EXPECT_FALSE(m_Options.getMessagesOptions()->showInfoMessagesInConsole());
    EXPECT_FALSE(m_Options.getMessagesOptions()->showTimestampsInConsole());
    // Not mentioned in the text, so it keeps its starting value and shows that the neighbouring
    // message switches do not affect it.
    EXPECT_TRUE(m_Options.getMessagesOptions()->showEventMessagesInConsole());

    const TStatusOptions &status = *m_Options.getStatusOptions();
    // "CreatureInfo = 1" turns the names off but leaves the health and mana displays on, for the
    // player and for creatures alike.
    EXPECT_FALSE(status.playerShowName());
    EXPECT_FALSE(status.creatureShowName());
    EXPECT_TRUE(status.playerShowHealth());
    EXPECT_TRUE(status.playerShowMana());
    EXPECT_TRUE(status.creatureShowHealth());
    EXPECT_FALSE(status.creatureShowMarks());
    EXPECT_FALSE(status.showFrames());
    EXPECT_FALSE(status.showFramesPvp());
    EXPECT_FALSE(status.npcShowIcon());

    EXPECT_FALSE(m_Options.getPlayerOptions().m_ChaseModeEnabled);
    EXPECT_EQ(m_Options.getPlayerOptions().m_CombatMode, 3);
    EXPECT_EQ(m_Options.getNpcTradeOptions().m_SortFieldWhenBuying, 2);
    // A sell order of 5 comes out as 3, whereas the buy order of 2 is taken over as it is.
    EXPECT_EQ(m_Options.getNpcTradeOptions().m_SortFieldWhenSelling, 3);
    EXPECT_TRUE(m_Options.getNpcTradeOptions().m_AllowSellingEquippedItems);
}
