/*
 * Feeds JSON documents of earlier layouts to TClientOptionsMigrator and compares the result with
 * the layout of version 5. Most of the checks are table rows holding a before and an after text,
 * both parsed and then compared as compact JSON. The large global shortcut lists that the first
 * step adds have a test of their own, which takes the expected lists from defaultHotkeySet.
 * Nothing here touches the disk, since migrate takes an object and returns one.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "config/DefaultHotkeySets.h"
#include "config/TClientOptionsMigrator.h"
#include "config/THotkeyOptionsJson.h"

using namespace velmo::config;

namespace {

// Guards the test's own literals: a typo in one is reported with its text, and the test goes on
// with an empty object.
QJsonObject parse(const char *json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(json), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json;
    return document.object();
}

// QJsonObject keeps its keys sorted, so equal objects give equal text however the literals are
// laid out. Comparing text also makes a failure readable, as gtest prints both documents.
std::string text(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

struct TMigrationCase
{
    const char *m_Label;
    // Starts at the version under test, so earlier steps do not add members that the row is not
    // about.
    const char *m_Before;
    // The complete expected document, not just the changed members, so anything left behind or
    // added by mistake fails the row.
    const char *m_After;
};

// The suite gives no name generator, so its tests are numbered and this label is what tells a
// failing row apart.
void PrintTo(const TMigrationCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

// Covers how the start is chosen. An absent version, 2.5 and "4" count as zero and run through to
// 5, while 5, 9 and -2 come back unchanged. A file from a newer client is thus neither downgraded
// nor rewritten.
class TClientOptionsMigrationTest : public ::testing::TestWithParam<TMigrationCase>
{
};

} // namespace

// Moves are one-to-many in places: showCreatureHealthBars false becomes both playerShowHealth and
// creatureShowHealth false. Several moves need a bool, so showCreatureNames "yes" and
// highlightObjectUnderMouse 0 stay where they were. An invalid classicControl is different: "x"
// becomes controlScheme 1, while a missing one adds nothing. Groups also matter: from version 2
// without generalOptions, consoleOptions survives, whereas from version 3 with generalOptions it
// is removed after its known members have moved to messagesOptions, and the rest, such as
// fontSize, is lost.
TEST_P(TClientOptionsMigrationTest, migrateShouldRewriteIntoTheCurrentLayout)
{
    // The expected text takes the same route through parse and text, so spacing and member order
    // in the literals cannot cause a difference.
    EXPECT_EQ(text(TClientOptionsMigrator::migrate(parse(GetParam().m_Before))), text(parse(GetParam().m_After)));
}

// Cases start at version 1 or later unless they are about the first step, which adds the
// large global shortcut arrays.
INSTANTIATE_TEST_SUITE_P(
    Steps, TClientOptionsMigrationTest,
    ::testing::Values(
        TMigrationCase{"emptyDocumentRunsAllSteps", "{}",
                       R"({"clientOptionsVersion": 5, "generalOptions": {}, "hotkeyOptions": {"hotkeySets": {}},
                           "messagesOptions": {}, "statusOptions": {}})"},
        TMigrationCase{"nonIntegerVersionCountsAsZero", R"({"clientOptionsVersion": 2.5})",
                       R"({"clientOptionsVersion": 5, "generalOptions": {}, "hotkeyOptions": {"hotkeySets": {}},
                           "messagesOptions": {}, "statusOptions": {}})"},
        TMigrationCase{"stringVersionCountsAsZero", R"({"clientOptionsVersion": "4"})",
                       R"({"clientOptionsVersion": 5, "generalOptions": {}, "hotkeyOptions": {"hotkeySets": {}},
                           "messagesOptions": {}, "statusOptions": {}})"},
        TMigrationCase{"classicControlTrue", R"({"generalOptions": {"classicControl": true, "autoChase": true}})",
                       R"({"clientOptionsVersion": 5, "generalOptions": {"controlScheme": 0, "autoChase": true},
                           "hotkeyOptions": {"hotkeySets": {}}, "messagesOptions": {}, "statusOptions": {}})"},
        TMigrationCase{"classicControlNotABool",
                       R"({"clientOptionsVersion": 0, "generalOptions": {"classicControl": "x"}})",
                       R"({"clientOptionsVersion": 5, "generalOptions": {"controlScheme": 1},
                           "hotkeyOptions": {"hotkeySets": {}}, "messagesOptions": {}, "statusOptions": {}})"},
        TMigrationCase{"highlightMoved",
                       R"({"clientOptionsVersion": 1, "generalOptions": {"highlightObjectUnderMouse": false}})",
                       R"({"clientOptionsVersion": 5, "generalOptions": {"highlightMouseTarget": false},
                           "messagesOptions": {}, "statusOptions": {}})"},
        TMigrationCase{"highlightNotABoolStays",
                       R"({"clientOptionsVersion": 1, "generalOptions": {"highlightObjectUnderMouse": 0}})",
                       R"({"clientOptionsVersion": 5, "generalOptions": {"highlightObjectUnderMouse": 0},
                           "messagesOptions": {}, "statusOptions": {}})"},
        TMigrationCase{
            "statusMembersMoved",
            R"({"clientOptionsVersion": 2, "statusOptions": {"playerHudStyle": "arc"},
                           "generalOptions": {"showCreatureFrames": false, "showCreaturePvpFrames": true,
                           "showCreatureHealthBars": false, "showCreatureManaBars": false, "showCreatureMarks": true,
                           "showCreatureNames": "yes", "showNpcIcons": false}})",
            R"({"clientOptionsVersion": 5, "generalOptions": {"showCreatureNames": "yes"}, "messagesOptions": {},
                           "statusOptions": {"playerHudStyle": "arc", "showFrames": false, "showFramesPvp": true,
                           "playerShowHealth": false, "creatureShowHealth": false, "playerShowMana": false,
                           "playerShowMarks": true, "creatureShowMarks": true, "npcShowIcon": false}})"},
        TMigrationCase{"withoutGeneralOptionsStatusStepDoesNothing",
                       R"({"clientOptionsVersion": 2, "consoleOptions": {"showLevels": false}})",
                       R"({"clientOptionsVersion": 5, "consoleOptions": {"showLevels": false}})"},
        TMigrationCase{
            "consoleOptionsRemovedAfterMoves",
            R"({"clientOptionsVersion": 3, "generalOptions": {"showTextualEffects": false, "autoChase": true},
                           "consoleOptions": {"showInfoMessages": false, "showTimestamps": true,
                           "showLinkCopyWarning": false, "showLevels": 1, "fontSize": 12}})",
            R"({"clientOptionsVersion": 5, "generalOptions": {"autoChase": true},
                           "messagesOptions": {"showTextualEffects": false, "showInfoMessagesInConsole": false,
                           "showTimestampsInConsole": true, "showLinkCopyWarning": false}})"},
        TMigrationCase{
            "singleSidebarBecomesSidebarZero",
            R"({"clientOptionsVersion": 4, "sidebarWidgetsMangerOptions": {"openWidgetsOrder": ["vip", "skills"]}})",
            R"({"clientOptionsVersion": 5,
                           "sidebarWidgetsMangerOptions": {"openWidgetsOrderPerSidebar": [["vip", "skills"]]}})"},
        TMigrationCase{"versionFourWithoutWidgetsOnlyVersion",
                       R"({"clientOptionsVersion": 4, "sidebarWidgetsMangerOptions": {"openWidgetsOrder": "vip"}})",
                       R"({"clientOptionsVersion": 5, "sidebarWidgetsMangerOptions": {"openWidgetsOrder": "vip"}})"},
        TMigrationCase{"currentVersionUnchanged", R"({"clientOptionsVersion": 5, "consoleOptions": {}})",
                       R"({"clientOptionsVersion": 5, "consoleOptions": {}})"},
        TMigrationCase{"futureVersionUnchanged", R"({"clientOptionsVersion": 9, "consoleOptions": {}})",
                       R"({"clientOptionsVersion": 9, "consoleOptions": {}})"},
        TMigrationCase{"versionBelowMinusOneUnchanged", R"({"clientOptionsVersion": -2})",
                       R"({"clientOptionsVersion": -2})"}));

// In version zero a set is a flat map from key to action. Migration turns it into two lists that
// start with the global shortcuts and end with the user's entries.
TEST(TClientOptionsMigratorTest, versionZeroSetsShouldFollowTheGlobalShortcutsInBothModes)
{
    const QJsonObject migrated = TClientOptionsMigrator::migrate(parse(
        R"({"hotkeyOptions": {"currentHotkeySetName": "Old", "hotkeySets": {"Old": {
            "F1": {"action": "Logout"}, "Ctrl+B": {"action": "Copy"}}}}})"));
    // Derived from the built-in set at run time, so a new global shortcut needs no change here.
    const QJsonObject global = THotkeyOptionsJson::writeSet(defaultHotkeySet(QStringLiteral("GlobalShortcuts")));
    const QJsonObject hotkeyOptions = migrated[QStringLiteral("hotkeyOptions")].toObject();
    EXPECT_EQ(hotkeyOptions[QStringLiteral("currentHotkeySetName")].toString(), QStringLiteral("Old"));

    // Ctrl+B precedes F1 although the source lists F1 first, because QJsonObject iterates in key
    // order.
    const QJsonObject user1 = parse(R"({"keysequence": "Ctrl+B", "actionsetting": {"action": "Copy"}})");
    const QJsonObject user2 = parse(R"({"keysequence": "F1", "actionsetting": {"action": "Logout"}})");
    for (const char *mode : {"chatOff", "chatOn"}) {
        // The user's entries are appended without removing a global one for the same key. That the
        // user's binding wins is settled on loading, which
        // versionZeroFileShouldLetTheUsersBindingReplaceTheGlobalOne covers.
        QJsonArray expected = global[QLatin1String(mode)].toArray();
        expected.append(user1);
        expected.append(user2);
        // A missing level in this chain gives an undefined value and then an empty array, so a
        // lost set shows up as a plain mismatch.
        EXPECT_EQ(hotkeyOptions[QStringLiteral("hotkeySets")][QStringLiteral("Old")][QLatin1String(mode)].toArray(),
                  expected)
            << mode;
    }
}

// JSON has a single number type, so 3.0 is as good as 3. A fraction, a string and a missing member
// give -1, which migrate handles like version zero; -1 therefore does not tell "absent" from
// "malformed".
TEST(TClientOptionsMigratorTest, readVersionShouldAcceptOnlyWholeNumbers)
{
    EXPECT_EQ(TClientOptionsMigrator::readVersion(parse(R"({"clientOptionsVersion": 3})")), 3);
    EXPECT_EQ(TClientOptionsMigrator::readVersion(parse(R"({"clientOptionsVersion": 3.0})")), 3);
    EXPECT_EQ(TClientOptionsMigrator::readVersion(parse(R"({"clientOptionsVersion": 3.5})")), -1);
    EXPECT_EQ(TClientOptionsMigrator::readVersion(parse(R"({"clientOptionsVersion": "3"})")), -1);
    EXPECT_EQ(TClientOptionsMigrator::readVersion(parse("{}")), -1);
}
