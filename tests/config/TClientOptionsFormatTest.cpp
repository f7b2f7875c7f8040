/*
 * Checks how the client options are read from JSON and written back. Each read case feeds a small
 * document to fresh options, expects readFromJsonDocument to return something empty, and then has
 * its own lambda look at the values that came out: clamped, replaced by a fallback, or left as
 * they were. The write tests pin the names of the groups, send a full document through reading,
 * writing and reading again, and check that a value without a name is not written.
 */
#include <functional>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "config/TClientOptions.h"

using namespace velmo::config;

namespace {

// A typing error in a case's JSON is reported with its text, but the document is returned all the
// same: GoogleTest's fatal ASSERT macros cannot be used in a function that returns a value.
QJsonDocument parse(const char *json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document;
}

/// The split as the options file would keep it: the map height and the lower pane's height ("-"
/// for a missing member).
std::string writtenSplit(TClientOptions &options)
{
    // Goes through the writer and not the getters, so a case sees what would be stored, after
    // whatever the writer does to the two heights.
    const QJsonObject group = options.writeToJsonDocument().object().value("gameWindowOptions").toObject();
    const auto member = [&](const char *Key) {
        // toInt() gives 0 for a missing member as well, so contains() is what tells "-" from a
        // height stored as 0.
        return group.contains(Key) ? std::to_string(group.value(Key).toInt()) : std::string("-");
    };
    return member("mapWindowHeight") + " " + member("lowerPaneHeight");
}

// One document and what must hold after reading it. The check gets the options by reference and
// not const, so it can also read a second document into them.
struct TReadCase
{
    const char *m_Label;
    const char *m_Json;
    std::function<void(TClientOptions &)> m_Check;
};

// Without this GoogleTest would print the bytes of the struct, as it has no way to show a
// std::function.
void PrintTo(const TReadCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class TClientOptionsReadTest : public ::testing::TestWithParam<TReadCase>
{
};

} // namespace

TEST_P(TClientOptionsReadTest, groupReaderShouldKeepOrReplaceAsStored)
{
    // Fresh options for each case: a value that the document leaves alone is then the
    // constructor's.
    TClientOptions options(nullptr);
    // Holds for the cases with wrong types and unknown names too: such values are settled quietly
    // and do not make the result non-empty. Being an EXPECT, it lets the case's own check run even
    // if it fails.
    EXPECT_TRUE(options.readFromJsonDocument(parse(GetParam().m_Json)).isEmpty());
    GetParam().m_Check(options);
}

// The one-line cases pin these rules. A group that is not an object, like the 5 for
// graphicsOptions, leaves the constructor's values alone. Numbers with a range are pulled to its
// nearer end: a frame rate limit of 5 reads as 10 and one of 500 as 200, a control scheme of 9 as
// 2 and one of -3 as 0. An unknown renderer is not pulled to the nearest known one: 7 reads as 0,
// while 5 is kept.
INSTANTIATE_TEST_SUITE_P(
    Groups, TClientOptionsReadTest,
    ::testing::Values(
        TReadCase{"emptyGraphicsGivesFileDefaults", R"({"graphicsOptions": {}})",
                  [](TClientOptions &o) {
                      // An empty group is still a group: its missing members take defaults of the
                      // reader's own, which are not the constructor's. Ambient light reads as 0
                      // here, though fresh options write it as 25.
                      const TGraphicsOptions g = o.getGraphicsOptions();
                      EXPECT_FALSE(g.m_LightEffects);
                      EXPECT_EQ(g.m_AmbientLight, 0.0f);
                      EXPECT_EQ(g.m_LevelSeparator, 0.0f);
                      EXPECT_EQ(g.m_FrameRateLimit, 50);
                      EXPECT_TRUE(g.m_FrameRateLimitEnabled);
                      EXPECT_TRUE(g.m_VSync);
                  }},
        TReadCase{"missingGraphicsKeepsConstructorValues", R"({"graphicsOptions": 5})",
                  [](TClientOptions &o) { EXPECT_TRUE(o.getGraphicsOptions() == TGraphicsOptions()); }},
        TReadCase{"frameRateLimitClampsLow", R"({"graphicsOptions": {"frameRateLimit": 5}})",
                  [](TClientOptions &o) { EXPECT_EQ(o.getGraphicsOptions().m_FrameRateLimit, 10); }},
        TReadCase{"frameRateLimitClampsHigh", R"({"graphicsOptions": {"frameRateLimit": 500}})",
                  [](TClientOptions &o) { EXPECT_EQ(o.getGraphicsOptions().m_FrameRateLimit, 200); }},
        TReadCase{"unknownRendererFallsBack", R"({"graphicsOptions": {"renderer": 7}})",
                  [](TClientOptions &o) { EXPECT_EQ(o.getGraphicsOptions().m_Renderer, 0); }},
        TReadCase{"lastRendererKept", R"({"graphicsOptions": {"renderer": 5}})",
                  [](TClientOptions &o) { EXPECT_EQ(o.getGraphicsOptions().m_Renderer, 5); }},
        TReadCase{"ambientLightClampsToOne", R"({"graphicsOptions": {"ambientLight": 150, "levelSeparator": 40}})",
                  [](TClientOptions &o) {
                      // The file keeps these two as whole percents and the options as fractions:
                      // 40 becomes 0.4, and 150 would be 1.5 but stops at 1.
                      EXPECT_FLOAT_EQ(o.getGraphicsOptions().m_AmbientLight, 1.0f);
                      EXPECT_FLOAT_EQ(o.getGraphicsOptions().m_LevelSeparator, 0.4f);
                  }},
        TReadCase{"controlSchemeClampsHigh", R"({"generalOptions": {"controlScheme": 9}})",
                  [](TClientOptions &o) { EXPECT_EQ(o.getGeneralOptions()->controlSchemeIndex(), 2u); }},
        TReadCase{"controlSchemeClampsLow", R"({"generalOptions": {"controlScheme": -3}})",
                  [](TClientOptions &o) { EXPECT_EQ(o.getGeneralOptions()->controlSchemeIndex(), 0u); }},
        TReadCase{"generalWrongTypeKeepsValue",
                  R"({"generalOptions": {"rotateWithCtrl": "no", "keyboardDelay": -7, "autoChase": true}})",
                  [](TClientOptions &o) {
                      // The string "no" is not taken for false; the flag stays on.
                      EXPECT_TRUE(o.getGeneralOptions()->rotateWithCtrl());
                      // The delay is unsigned, so -7 has to stop at 0 and not wrap round to a huge
                      // number.
                      EXPECT_EQ(o.getGeneralOptions()->keyboardDelayMillis(), 0u);
                      EXPECT_TRUE(o.getGeneralOptions()->autoChase());
                  }},
        TReadCase{"mapWindowHeightMinimum", R"({"gameWindowOptions": {"mapWindowHeight": 100}})",
                  [](TClientOptions &o) {
                      // A map height under 176 is raised to 176.
                      EXPECT_EQ(o.getGameWindowOptions().m_MapWindowHeight, 176);
                      EXPECT_TRUE(o.getGameWindowOptions().m_ClientWindowGeometry.isNull());
                      // Qt's null rectangle has its right and bottom edges one less than its left
                      // and top, hence the corner at -1, -1. The document gives neither position
                      // nor size, so the geometry must stay exactly that.
                      EXPECT_EQ(o.getGameWindowOptions().m_ClientWindowGeometry, QRect(QPoint(0, 0), QPoint(-1, -1)));
                  }},
        // The split is read as one: the lower pane the player chose; a map height alone is a file
        // from before, whose map height goes with its window; neither keeps the first start's.
        TReadCase{"lowerPaneHeightWithTheMapHeight",
                  R"({"gameWindowOptions": {"mapWindowHeight": 176, "lowerPaneHeight": 468}})",
                  [](TClientOptions &o) {
                      EXPECT_EQ(writtenSplit(o), "176 468");
                      // Read into the same options on purpose: the 468 from the first document is
                      // there to be lost. A map height without a lower pane height sets the latter
                      // to 0.
                      o.readFromJsonDocument(parse(R"({"gameWindowOptions": {"mapWindowHeight": 300}})"));
                      EXPECT_EQ(writtenSplit(o), "300 0");
                  }},
        TReadCase{"lowerPaneHeightWithoutTheMapHeight", R"({"gameWindowOptions": {"lowerPaneHeight": 70000}})",
                  [](TClientOptions &o) { EXPECT_EQ(writtenSplit(o), "352 65535"); }},
        TReadCase{"noSplitKeepsTheFirstStarts", R"({"gameWindowOptions": {"minimapZoomLevel": 50}})",
                  [](TClientOptions &o) { EXPECT_EQ(writtenSplit(o), "352 233"); }},
        TReadCase{"windowGeometryFromFourMembers",
                  R"({"gameWindowOptions": {"clientWindowPositionX": 10, "clientWindowPositionY": -4,
                      "clientWindowWidth": 800, "clientWindowHeight": 600, "clientWindowScreenName": "HDMI-1"}})",
                  [](TClientOptions &o) {
                      // The negative y is raised to 0, while x and the size are kept as given.
                      EXPECT_EQ(o.getGameWindowOptions().m_ClientWindowGeometry, QRect(10, 0, 800, 600));
                      EXPECT_EQ(o.getGameWindowOptions().m_ClientWindowScreenName, QStringLiteral("HDMI-1"));
                      // The map height is not in the document, so it stays at the constructor's
                      // 352.
                      EXPECT_EQ(o.getGameWindowOptions().m_MapWindowHeight, 352);
                  }},
        TReadCase{"minimapZoomClampsHigh", R"({"gameWindowOptions": {"minimapZoomLevel": 300}})",
                  [](TClientOptions &o) { EXPECT_FLOAT_EQ(o.getGameWindowOptions().m_MinimapZoomLevel, 2.0f); }},
        TReadCase{"minimapZoomClampsLow", R"({"gameWindowOptions": {"minimapZoomLevel": -250}})",
                  [](TClientOptions &o) { EXPECT_FLOAT_EQ(o.getGameWindowOptions().m_MinimapZoomLevel, -1.0f); }},
        TReadCase{"minimapZoomScaled", R"({"gameWindowOptions": {"minimapZoomLevel": 50}})",
                  [](TClientOptions &o) { EXPECT_FLOAT_EQ(o.getGameWindowOptions().m_MinimapZoomLevel, 0.5f); }},
        TReadCase{"combatModeBelowOneReadsZero", R"({"playerOptions": {"combatMode": -4, "chaseModeEnabled": 1}})",
                  [](TClientOptions &o) {
                      // A negative mode reads as 0; it is neither kept nor moved up to 1.
                      EXPECT_EQ(o.getPlayerOptions().m_CombatMode, 0);
                      EXPECT_TRUE(o.getPlayerOptions().m_ChaseModeEnabled);
                  }},
        TReadCase{"unknownHudStyleKeepsStyle", R"({"statusOptions": {"playerHudStyle": "round", "showFrames": false}})",
                  [](TClientOptions &o) {
                      // No style is called "round", so the bar of fresh options stays. The bad
                      // name does not stop the rest of the group: showFrames is still read.
                      EXPECT_EQ(o.getStatusOptions()->playerHudStyle(), TStatusOptions::HudStyleBar);
                      EXPECT_FALSE(o.getStatusOptions()->showFrames());
                  }},
        TReadCase{
            "arcHudStyle", R"({"statusOptions": {"playerHudStyle": "arc"}})",
            [](TClientOptions &o) { EXPECT_EQ(o.getStatusOptions()->playerHudStyle(), TStatusOptions::HudStyleArc); }},
        TReadCase{
            "battleListSortFirstKnownThenAge",
            R"({"battleListWidgetOptions": {"battleListSortOrder": ["nope", "byNameDescending", "byHitpointsAscending"]}})",
            [](TClientOptions &o) {
                // Only the first known name counts: "nope" is skipped, "byNameDescending" gives 7,
                // and "byHitpointsAscending" after it is dropped. The second place is filled with
                // 0, which is written as "byAgeAscending".
                EXPECT_EQ(o.getBattleListWidgetOptions().m_BattleListSortOrder, (std::vector<int>{7, 0}));
                EXPECT_TRUE(o.getBattleListWidgetOptions().m_ShowMonsters);
            }},
        TReadCase{"battleListSortFallback",
                  R"({"battleListWidgetOptions": {"battleListSortOrder": "byNameDescending"}})",
                  [](TClientOptions &o) {
                      // A bare string is not taken as a list of one, even though the name in it is
                      // known; both places fall back to 0.
                      EXPECT_EQ(o.getBattleListWidgetOptions().m_BattleListSortOrder, (std::vector<int>{0, 0}));
                  }},
        TReadCase{"channelIdsKeep16Bits", R"({"chatOptions": {"openChannels": [70000, "x", 5], "chatModeOn": "no"}})",
                  [](TClientOptions &o) {
                      // Channel ids keep their low 16 bits and are not clamped: 70000 - 65536 =
                      // 4464. The "x" is not skipped but becomes 0, so the list keeps its length.
                      EXPECT_EQ(o.getChatOptions().m_OpenChannels, (std::vector<quint16>{4464, 0, 5}));
                      EXPECT_TRUE(o.getChatOptions().m_ChatModeOn);
                  }},
        TReadCase{"npcTradeSortNames",
                  R"({"npcTradeOptions": {"sortFieldWhenBuying": "price", "sortFieldWhenSelling": "Price"}})",
                  [](TClientOptions &o) {
                      // Names match by exact case: "price" is 1, but "Price" is unknown and falls
                      // back to 3, the value of "amount".
                      EXPECT_EQ(o.getNpcTradeOptions().m_SortFieldWhenBuying, 1);
                      EXPECT_EQ(o.getNpcTradeOptions().m_SortFieldWhenSelling, 3);
                  }},
        TReadCase{
            "skillNamesSkipUnknown",
            R"({"skillsWidgetOptions": {"invisibleProgressBars": ["stamina", "bogus", "level"], "contentHeight": -9}})",
            [](TClientOptions &o) {
                // The unknown name is dropped. The rest goes into a std::set, so neither the order
                // in the file nor a repeat would survive.
                EXPECT_EQ(o.getSkillsWidgetOptions().m_InvisibleProgressBars, (std::set<int>{2, 19}));
                EXPECT_EQ(o.getSkillsWidgetOptions().m_ContentHeight, 0);
            }},
        TReadCase{"vipSortKeepsOrderAndRepeats",
                  R"({"vipWidgetOptions": {"vipSortOrder": ["byState", "x", "byName", "byState"]}})",
                  [](TClientOptions &o) {
                      // Kept in a vector, unlike the progress bars: "byState" counts both times
                      // and the order stays, with only the unknown "x" left out.
                      EXPECT_EQ(o.getVipWidgetOptions().m_VipSortOrder, (std::vector<int>{2, 0, 2}));
                  }},
        TReadCase{"panelNamesSkipUnknown",
                  R"({"sidebarPanelsMangerOptions": {"panelsOrder": ["buttons", "nope", "minimap"]}})",
                  [](TClientOptions &o) {
                      // The order is the player's, so it must come out as stored, 3 before 0, and
                      // not sorted by value.
                      EXPECT_EQ(o.getSidebarPanelsManagerOptions().m_PanelsOrder, (std::vector<int>{3, 0}));
                  }},
        TReadCase{"widgetsPerSidebarKeepEmptyLists",
                  R"({"sidebarWidgetsMangerOptions": {"openWidgetsOrderPerSidebar": [["vip", "x", "prey"], 5, []]}})",
                  [](TClientOptions &o) {
                      using W = std::vector<EWidgetType>;
                      // Inside a sidebar's list an unknown name is left out, but the 5 that is no
                      // list still yields an empty one. Dropping it would move the sidebars after
                      // it up by one place.
                      EXPECT_EQ(o.getSidebarWidgetsManagerOptions().m_OpenWidgetsOrderPerSidebar,
                                (std::vector<W>{W{WidgetTypeVip, WidgetTypePrey}, W{}, W{}}));
                  }},
        TReadCase{"surveyIdClamped", R"({"survey": {"id": 5000000000}})",
                  [](TClientOptions &o) {
                      // The id is an unsigned 32-bit number and stops at its largest value;
                      // cutting off the high bits would have given 705032704.
                      EXPECT_EQ(o.getSurveyInvitationOptions().m_Id, 4294967295u);
                      EXPECT_EQ(o.getSurveyInvitationOptions().m_Status, 0);
                  }},
        TReadCase{"networkMissingFlagIsOff", R"({"networkOptions": {}})",
                  [](TClientOptions &o) { EXPECT_FALSE(o.getNetworkOptions().m_UseProtectedNetworkRoute); }},
        TReadCase{"blacklistNonStringsBecomeEmpty", R"({"whiteBlacklistOptions": {"blacklistedNames": ["Al", 3]}})",
                  [](TClientOptions &o) {
                      // The 3 leaves an empty string in its place, so the list keeps its length.
                      EXPECT_EQ(o.getWhiteBlacklistOptions().m_BlacklistedNames, (QStringList{"Al", ""}));
                  }},
        TReadCase{"convertedFlagOnlyFromBool", R"({"convertedLegacyConfiguration": "yes"})",
                  [](TClientOptions &o) { EXPECT_FALSE(o.hasConvertedLegacyConfiguration()); }}));

TEST(TClientOptionsWriteTest, documentShouldHoldEveryGroupUnderItsStoredName)
{
    TClientOptions options(nullptr);
    const QJsonObject root = options.writeToJsonDocument().object();
    // QJsonObject gives its keys in sorted order, so a new group goes into this list by the
    // alphabet and not at its end. The spelling "Manger" is part of the stored format, which the
    // reader expects as well: putting it right on one side alone would lose the saved sidebars.
    EXPECT_EQ(root.keys(), (QStringList{"battleListWidgetOptions",
                                        "chatOptions",
                                        "clientOptionsVersion",
                                        "convertedLegacyConfiguration",
                                        "gameWindowOptions",
                                        "generalOptions",
                                        "graphicsOptions",
                                        "hotkeyOptions",
                                        "messagesOptions",
                                        "networkOptions",
                                        "npcTradeOptions",
                                        "panelOptions",
                                        "playerOptions",
                                        "preyWidgetOptions",
                                        "sidebarPanelsMangerOptions",
                                        "sidebarWidgetsMangerOptions",
                                        "skillsWidgetOptions",
                                        "statusOptions",
                                        "survey",
                                        "vipWidgetOptions",
                                        "whiteBlacklistOptions"}));
    EXPECT_EQ(root[QStringLiteral("clientOptionsVersion")].toInt(), 5);
    const QJsonObject graphics = root[QStringLiteral("graphicsOptions")].toObject();
    // The fractions of fresh options are written as whole percents, so 25 stands for an ambient
    // light of 0.25.
    EXPECT_EQ(graphics[QStringLiteral("ambientLight")].toInt(), 25);
    EXPECT_EQ(graphics[QStringLiteral("levelSeparator")].toInt(), 80);
    EXPECT_EQ(graphics[QStringLiteral("noFrameRateLimit")].toBool(), true);
    EXPECT_EQ(root[QStringLiteral("statusOptions")][QStringLiteral("playerHudStyle")].toString(),
              QStringLiteral("bar"));
}

TEST(TClientOptionsWriteTest, writtenValuesShouldReadBackUnchanged)
{
    TClientOptions options(nullptr);
    // Many of these values differ from those of fresh options, such as the map height of 400
    // against 352 and "arc" against "bar", so a member lost on the way shows. Others sit at an
    // edge: channel 65535 is the largest in 16 bits, survey id 4000000000 is too large for a
    // signed 32-bit number, and 33 and 67 percent have no exact float as fractions, so they would
    // show a drift in the conversion.
    options.readFromJsonDocument(parse(R"({
        "graphicsOptions": {"renderer": 3, "ambientLight": 33, "levelSeparator": 67, "frameRateLimit": 75,
                            "noFrameRateLimit": true, "lightEffects": true, "vSync": false},
        "generalOptions": {"controlScheme": 1, "keyboardDelay": 120, "dragAndDropDefaultActionIsMoveAll": false},
        "messagesOptions": {"showLevelsInConsole": false},
        "gameWindowOptions": {"mapWindowHeight": 400, "clientWindowPositionX": 5, "clientWindowPositionY": 6,
                              "clientWindowWidth": 1024, "clientWindowHeight": 768, "clientWindowIsMaximized": true,
                              "minimapZoomLevel": -75},
        "playerOptions": {"combatMode": 3}, "panelOptions": {"controllButtonsVisible": true},
        "statusOptions": {"playerHudStyle": "arc", "npcShowIcon": false},
        "hotkeyOptions": {"currentHotkeySetName": "Mine", "hotkeySets": {"Mine": {"chatOn": [
            {"keysequence": "Ctrl+Shift+F1", "actionsetting": {"chatText": "hello", "sendAutomatically": true}}]}}},
        "npcTradeOptions": {"sortFieldWhenBuying": "weight", "ignoreCapacityWhenBuying": true},
        "skillsWidgetOptions": {"invisibleProgressBars": ["fishing", "experience"], "contentHeight": 90},
        "vipWidgetOptions": {"vipSortOrder": ["byType"], "showGrouped": true},
        "battleListWidgetOptions": {"battleListSortOrder": ["byNameDescending"], "showNPCs": false},
        "preyWidgetOptions": {"contentHeight": 44},
        "sidebarWidgetsMangerOptions": {"openWidgetsOrderPerSidebar": [["skills"], []]},
        "sidebarPanelsMangerOptions": {"panelsOrder": ["hitpointManabar"]},
        "chatOptions": {"openChannels": [7, 65535], "lootChannelOpen": true},
        "whiteBlacklistOptions": {"whitelistedNames": ["Bo"]},
        "convertedLegacyConfiguration": true,
        "survey": {"id": 4000000000, "status": 1},
        "networkOptions": {"useProtectedNetworkRoute": true}
    })"));
    const QJsonDocument written = options.writeToJsonDocument();
    // One name was read but two are written: the second place was filled in on reading.
    EXPECT_EQ(written[QStringLiteral("battleListWidgetOptions")][QStringLiteral("battleListSortOrder")].toArray(),
              (QJsonArray{"byNameDescending", "byAgeAscending"}));
    // Written in the order of the set and not as read, where "fishing" came first. The written
    // document therefore differs from the one above, and the comparison further down is between
    // two written ones.
    EXPECT_EQ(written[QStringLiteral("skillsWidgetOptions")][QStringLiteral("invisibleProgressBars")].toArray(),
              (QJsonArray{"experience", "fishing"}));

    // A second object, so that nothing left over from the first read can stand in for a member the
    // writer dropped.
    TClientOptions reread(nullptr);
    EXPECT_TRUE(reread.readFromJsonDocument(written).isEmpty());
    EXPECT_EQ(reread.writeToJsonDocument(), written);
    // The groups are compared as well as the documents: a value the writer leaves out would be
    // missing from both documents alike and go unnoticed there.
    EXPECT_TRUE(reread.getGraphicsOptions() == options.getGraphicsOptions());
    // These two getters give pointers; without the stars the addresses would be compared, and
    // those differ.
    EXPECT_TRUE(*reread.getGeneralOptions() == *options.getGeneralOptions());
    EXPECT_TRUE(*reread.getStatusOptions() == *options.getStatusOptions());
    EXPECT_TRUE(reread.getGameWindowOptions() == options.getGameWindowOptions());
    EXPECT_TRUE(reread.getHotkeyOptions() == options.getHotkeyOptions());
    EXPECT_EQ(reread.getSurveyInvitationOptions().m_Id, 4000000000u);
}

TEST(TClientOptionsWriteTest, hudStyleWithoutNameShouldBeLeftOut)
{
    TClientOptions options(nullptr);
    TStatusOptions status;
    // 7 is not a style with a name. The writer then leaves the member out and does not store a
    // number or an empty name in its place.
    status.setPlayerHudStyle(7);
    options.setStatusOptions(status);
    EXPECT_FALSE(options.writeToJsonDocument()[QStringLiteral("statusOptions")].toObject().contains(
        QStringLiteral("playerHudStyle")));
}
