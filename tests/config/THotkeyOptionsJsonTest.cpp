/*
 * Checks how hotkey options are read from JSON and written back: which kind of action a setting
 * becomes, which entries are dropped or reported, and which set ends up as the current one. Small
 * builders assemble the input from the inside out, from action setting to binding to group.
 * readGroup() then reads it and also demands that no problem was reported. Two tables drive the
 * parameterized tests, one for single action settings and one for the current set name. Output is
 * compared as parsed JSON and is not always equal to the input, because values are normalized on
 * the way.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "config/OptionValueNames.h"
#include "config/THotkeyOptionsJson.h"

using namespace velmo::config;

namespace {

QJsonObject parseObject(const QByteArray &json)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // A fatal ASSERT cannot be used in a function that returns a value. Bad JSON is therefore
    // recorded as a failure and the test goes on with an empty object.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << json.constData();
    return document.object();
}

QJsonObject binding(const QString &keySequence, const QJsonObject &actionSetting)
{
    return QJsonObject{{QStringLiteral("keysequence"), keySequence}, {QStringLiteral("actionsetting"), actionSetting}};
}

// Leaving out currentName still writes the key, with an empty string as its value.
QJsonObject hotkeyGroup(const QJsonObject &sets, const QString &currentName = QString())
{
    return QJsonObject{{QStringLiteral("hotkeySets"), sets}, {QStringLiteral("currentHotkeySetName"), currentName}};
}

QJsonObject chatText(int length)
{
    return QJsonObject{{QStringLiteral("chatText"), QString(length, QLatin1Char('x'))}};
}

// For input that must read without any report. A test that expects a problem calls
// THotkeyOptionsJson::read() itself and inspects the list.
THotkeyOptions readGroup(const QJsonObject &group)
{
    QStringList problems;
    THotkeyOptions options = THotkeyOptionsJson::read(group, problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    return options;
}

} // namespace

// 255 characters is the longest text accepted. F1 with 256 is dropped and reported with its key in
// front, while F2 in the same array and F3 in another set are still read.
TEST(THotkeyOptionsJsonTest, overlongChatTextShouldSkipOnlyThatHotkeyAndReportIt)
{
    const QJsonObject group = hotkeyGroup(QJsonObject{
        {QStringLiteral("A"),
         QJsonObject{{QStringLiteral("chatOff"), QJsonArray{binding(QStringLiteral("F1"), chatText(256)),
                                                            binding(QStringLiteral("F2"), chatText(255))}}}},
        {QStringLiteral("B"),
         QJsonObject{{QStringLiteral("chatOn"), QJsonArray{binding(QStringLiteral("F3"), chatText(1))}}}},
    });
    QStringList problems;
    const THotkeyOptions options = THotkeyOptionsJson::read(group, problems);

    EXPECT_EQ(problems, QStringList{QStringLiteral("F1: Hotkey chat text is too long.")});
    // findBinding() returns a pointer, so the set is kept in a local that lives through the checks
    // below.
    const THotkeySet a = options.getHotkeySet(QStringLiteral("A"));
    EXPECT_EQ(a.findBinding(false, QKeySequence(Qt::Key_F1)), nullptr);
    // Fatal on purpose: the next line dereferences the result.
    ASSERT_NE(a.findBinding(false, QKeySequence(Qt::Key_F2)), nullptr);
    EXPECT_EQ(a.findBinding(false, QKeySequence(Qt::Key_F2))->getChatText().size(), 255);
    EXPECT_NE(options.getHotkeySet(QStringLiteral("B")).findBinding(true, QKeySequence(Qt::Key_F3)), nullptr);
}

// Called directly, the reader throws the bare text. The "F1: " seen in the problem list of read()
// is not part of the exception, as a single action setting does not know its key.
TEST(THotkeyOptionsJsonTest, readActionSettingShouldRaiseTheTooLongText)
{
    EXPECT_NO_THROW(THotkeyOptionsJson::readActionSetting(chatText(255)));
    try {
        THotkeyOptionsJson::readActionSetting(chatText(256));
        // Without this line a call that throws nothing would pass unnoticed.
        FAIL() << "no exception";
    } catch (const std::runtime_error &error) {
        EXPECT_STREQ(error.what(), "Hotkey chat text is too long.");
    }
}

namespace {

struct TActionSettingCase
{
    const char *m_Label;
    const char *m_Json;
    THotkeyActionSetting m_Expected;
    // The JSON expected after reading m_Json and writing it again. It differs from m_Json where
    // the reader ignored, cut down or replaced something.
    const char *m_Written;
};

void PrintTo(const TActionSettingCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

THotkeyActionSetting text(const QString &chatText, bool sendAutomatically)
{
    THotkeyActionSetting setting;
    setting.setChatText(chatText);
    setting.setSendAutomatically(sendAutomatically);
    return setting;
}

THotkeyActionSetting action(const QString &name)
{
    THotkeyActionSetting setting;
    setting.setActionName(name);
    return setting;
}

// A liquidType of -1 leaves the liquid unset, which keeps 0 free as a real value to store.
THotkeyActionSetting use(quint16 objectId, int useType, int liquidType = -1)
{
    THotkeyActionSetting setting;
    setting.setUseObject(objectId);
    setting.setUseType(useType);
    if (liquidType >= 0) {
        setting.setLiquidType(static_cast<quint8>(liquidType));
    }
    return setting;
}

class THotkeyActionSettingJsonTest : public ::testing::TestWithParam<TActionSettingCase>
{
};

} // namespace

TEST_P(THotkeyActionSettingJsonTest, readShouldPickTheKindAndWriteItBack)
{
    // Despite its name this is the expected setting; actual is what the reader produced.
    const THotkeyActionSetting read = THotkeyActionSettingJsonTest::GetParam().m_Expected;
    const THotkeyActionSetting actual = THotkeyOptionsJson::readActionSetting(parseObject(GetParam().m_Json));
    EXPECT_TRUE(actual == read);
    // Both sides are JSON objects, so key order and spacing in m_Written do not matter.
    EXPECT_EQ(THotkeyOptionsJson::writeActionSetting(actual), parseObject(GetParam().m_Written));
}

// The kinds have a fixed precedence: chatText beats action, and action beats useObject. An object
// id keeps its low 16 bits, so 70000 becomes 70000 - 65536 = 4464, but -5 becomes 0 instead of
// wrapping round. Object 0 means no object, and such a setting is written as {}, as is an empty
// text even when sendAutomatically is true. A use type that matches no name exactly, such as
// "equip", falls back to UseTypeUse.
INSTANTIATE_TEST_SUITE_P(
    Kinds, THotkeyActionSettingJsonTest,
    ::testing::Values(TActionSettingCase{"chatTextBeatsAction", R"({"chatText": "hi", "action": "Copy"})",
                                         text("hi", false), R"({"chatText": "hi", "sendAutomatically": false})"},
                      TActionSettingCase{"chatTextNotAStringIsEmpty", R"({"chatText": 5, "sendAutomatically": true})",
                                         text(QString(), true), "{}"},
                      TActionSettingCase{"actionBeatsUseObject", R"({"action": "Copy", "useObject": 3})",
                                         action("Copy"), R"({"action": "Copy"})"},
                      TActionSettingCase{"useObjectKeeps16Bits", R"({"useObject": 70000, "useType": "Equip"})",
                                         use(4464, UseTypeEquip), R"({"useObject": 4464, "useType": "Equip"})"},
                      TActionSettingCase{"useObjectNegativeClampsToZero", R"({"useObject": -5, "useType": "Equip"})",
                                         use(0, UseTypeEquip), "{}"},
                      TActionSettingCase{"useTypeIsCaseSensitive", R"({"useObject": 12, "useType": "equip"})",
                                         use(12, UseTypeUse), R"({"useObject": 12, "useType": "Use"})"},
                      TActionSettingCase{"liquidTypeKept",
                                         R"({"useObject": 12, "useType": "UseOnTarget", "liquidType": 7})",
                                         use(12, UseTypeUseOnTarget, 7),
                                         R"({"useObject": 12, "useType": "UseOnTarget", "liquidType": 7})"},
                      TActionSettingCase{"nothingKnownIsEmpty", R"({"foo": 1})", THotkeyActionSetting(), "{}"}));

// Use types are written by name and 5 has none, so writing throws instead of putting out a setting
// without a valid type.
TEST(THotkeyOptionsJsonTest, writingAnUnnamedUseTypeShouldFail)
{
    try {
        THotkeyOptionsJson::writeActionSetting(use(12, 5));
        FAIL() << "no exception";
    } catch (const std::out_of_range &error) {
        EXPECT_STREQ(error.what(), "invalid map<K, T> key");
    }
}

// F1 holds object 0, which counts as empty: it is read without a report but left out on writing,
// so only F2 remains.
TEST(THotkeyOptionsJsonTest, emptySettingsShouldBeLeftOutAndMissingModeWrittenEmpty)
{
    const THotkeyOptions options = readGroup(hotkeyGroup(QJsonObject{
        {QStringLiteral("A"),
         QJsonObject{{QStringLiteral("chatOff"),
                      QJsonArray{binding(QStringLiteral("F1"), parseObject(R"({"useObject": 0, "useType": "Equip"})")),
                                 binding(QStringLiteral("F2"), parseObject(R"({"action": "Copy"})"))}}}},
    }));
    const QJsonObject written = THotkeyOptionsJson::write(options);
    const QJsonObject set = written[QStringLiteral("hotkeySets")][QStringLiteral("A")].toObject();
    EXPECT_EQ(set[QStringLiteral("chatOff")].toArray(),
              (QJsonArray{binding(QStringLiteral("F2"), parseObject(R"({"action": "Copy"})"))}));
    // A missing key would give an undefined value, which is not equal to an empty array. This
    // proves that "chatOn" is written although the input had none.
    EXPECT_EQ(set[QStringLiteral("chatOn")], QJsonArray());
}

// Six entries shrink to one. The second F1 replaces the first, and the entries with a numeric key,
// a text as action setting, no action setting or no object at all are skipped. Unlike an overlong
// text they are not reported, since readGroup() would fail on any problem.
TEST(THotkeyOptionsJsonTest, laterBindingOfSameKeyShouldWinAndMalformedOnesBeSkipped)
{
    const THotkeyOptions options = readGroup(parseObject(R"({"hotkeySets": {"A": {"chatOff": [
        {"keysequence": "F1", "actionsetting": {"action": "Copy"}},
        {"keysequence": "F1", "actionsetting": {"action": "Logout"}},
        {"keysequence": 5, "actionsetting": {"action": "Copy"}},
        {"keysequence": "F2", "actionsetting": "Copy"},
        {"keysequence": "F3"},
        "F4"
    ]}}})"));
    const THotkeySet set = options.getHotkeySet(QStringLiteral("A"));
    const THotkeyBindings &bindings = set.getBindings(false);
    ASSERT_EQ(bindings.size(), 1u);
    EXPECT_EQ(bindings.begin()->m_ActionSetting.getActionName(), QStringLiteral("Logout"));
}

TEST(THotkeyOptionsJsonTest, keySequencesShouldSurviveARoundTripInPortableText)
{
    QJsonArray bindings;
    for (const char *key : {"Ctrl+B", "Alt+PgUp", "Shift+Backtab", "Num+Enter", "F5", "Esc", "Ctrl+Space"}) {
        bindings.append(binding(QString::fromLatin1(key), parseObject(R"({"action": "Copy"})")));
    }
    const QJsonObject group =
        hotkeyGroup(QJsonObject{{QStringLiteral("A"), QJsonObject{{QStringLiteral("chatOn"), bindings}}}});
    const THotkeyOptions options = readGroup(group);
    // Seven bindings mean that each text gave a key of its own; two texts read as the same key
    // would have merged into one.
    ASSERT_EQ(options.getHotkeySet(QStringLiteral("A")).getBindings(true).size(), 7u);

    const QJsonObject written = THotkeyOptionsJson::write(options);
    QStringList texts;
    for (const QJsonValue &element :
         written[QStringLiteral("hotkeySets")][QStringLiteral("A")][QStringLiteral("chatOn")].toArray()) {
        texts.append(element[QStringLiteral("keysequence")].toString());
    }
    // The order of the written bindings is not part of the expectation, so the texts are sorted to
    // match the list below.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"Alt+PgUp", "Ctrl+B", "Ctrl+Space", "Esc", "F5", "Num+Enter", "Shift+Backtab"}));
    // Comparing the whole options also covers the actions and flags, which the key texts alone
    // would not show.
    EXPECT_TRUE(readGroup(written) == options);
}

namespace {

struct TCurrentNameCase
{
    const char *m_Label;
    // The current set name as found in the JSON; it need not name an existing set.
    const char *m_Stored;
    QStringList m_Sets;
    const char *m_Expected;
};

void PrintTo(const TCurrentNameCase &c, std::ostream *os)
{
    *os << c.m_Label;
}

class THotkeyCurrentSetNameTest : public ::testing::TestWithParam<TCurrentNameCase>
{
};

} // namespace

TEST_P(THotkeyCurrentSetNameTest, currentNameShouldResolveToAnExistingSet)
{
    QJsonObject sets;
    for (const QString &name : GetParam().m_Sets) {
        // An empty object is enough for a set to exist under that name.
        sets.insert(name, QJsonObject());
    }
    const THotkeyOptions options = readGroup(hotkeyGroup(sets, QString::fromUtf8(GetParam().m_Stored)));
    EXPECT_EQ(options.getCurrentHotkeySetName(), QString::fromUtf8(GetParam().m_Expected));
}

// "First" means first by name and not by position: Druid is chosen although Sorcerer is listed
// before it. Without any set there is nothing to fall back to, so the stored "Knight" is dropped
// for an empty name.
INSTANTIATE_TEST_SUITE_P(
    Names, THotkeyCurrentSetNameTest,
    ::testing::Values(TCurrentNameCase{"missingFallsToFirst", "Knight", {"Sorcerer", "Druid"}, "Druid"},
                      TCurrentNameCase{"presentKept", "Sorcerer", {"Sorcerer", "Druid"}, "Sorcerer"},
                      TCurrentNameCase{"emptyFallsToFirst", "", {"Sorcerer", "Druid"}, "Druid"},
                      TCurrentNameCase{"noSetsGivesEmpty", "Knight", {}, ""}));

// An empty group reads without a report, and the two flags have different defaults: switching
// presets is off, showing static hotkeys first is on.
TEST(THotkeyOptionsJsonTest, missingFlagsShouldReadAsFileDefaults)
{
    const THotkeyOptions options = readGroup(QJsonObject());
    EXPECT_FALSE(options.getAutoSwitchHotkeyPreset());
    EXPECT_TRUE(options.getShowStaticHotkeysFirst());
    EXPECT_TRUE(options.getHotkeySets().empty());
}
