/*
 * Checks how a JSON document becomes an ordered list of hints and two outfits, and which documents
 * are refused. The helpers at the top assemble documents as text around a fixed pair of outfits,
 * so a test spells out only the part it is about. The malformed cases run through one
 * parameterised test that compares the exact error text. The remaining tests read valid documents
 * and look at the resulting hints, at skipping over them, and at the outfit handed to a factory.
 * The last one calls two condition creators directly.
 */
#include <stdexcept>
#include <string>
#include <gtest/gtest.h>
#include <QJsonObject>
#include "TutorialTestSupport.h"
#include "chat/TLocalChatChannelIdentifier.h"
#include "chat/TServerLogChannelIdentifier.h"
#include "input/actions/TGameActionChatChannel.h"
#include "input/actions/TGameActionSessiondumpSkipTo.h"
#include "input/actions/TGameActionTutorialProgress.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHintCondition.h"
#include "tutorial/TSessiondumpHintPublishGameAction.h"
#include "tutorial/TSessiondumpHints.h"

namespace velmo::tutorial {
namespace {

using test::jsonDocument;
using TChannel = std::shared_ptr<chat::TChatChannelIdentifierBase>;

// A fragment without outer braces, so that callers can put "actions" or nothing behind it. The
// female numbers 65672 and 300 are too large for their fields on purpose; the outfit tests below
// depend on them.
constexpr const char *Outfits = R"("outfit": {
    "male": { "id": 128, "head": 78, "torso": 69, "legs": 58, "detail": 76, "addons": 0 },
    "female": { "id": 65672, "head": 300, "torso": 6, "legs": 7, "detail": 8, "addons": 3 } })";

/// A document with the two outfits and the given "actions" object.
QJsonDocument withActions(const std::string &actions)
{
    // The std::string made here lives until the end of the full expression, so the pointer from
    // c_str() is valid during the call.
    return jsonDocument(("{" + std::string(Outfits) + ", \"actions\": " + actions + "}").c_str());
}

/// The progress texts and skip targets of the hints, in list order, for comparing orders.
std::string describe(const TSessiondumpHints &hints)
{
    // Each hint gives its time, a colon and its content, then a blank: a progress hint "a" at 20
    // becomes "20:a ", a skip to -40 at 30 becomes "30:skip-40 ".
    std::string text;
    for (const auto &pHint : hints.getHints()) {
        text += std::to_string(pHint->getTimestamp()) + ":";
        // Null for hints that are not of this class, such as conditions. Both casts below test it
        // first, so those hints fall through to the "kind" branch.
        const auto pPublish = std::dynamic_pointer_cast<TSessiondumpHintPublishGameAction>(pHint);
        if (const auto pProgress =
                pPublish ? std::dynamic_pointer_cast<input::TGameActionTutorialProgress>(pPublish->getGameAction())
                         : nullptr) {
            text += pProgress->getProgress().toStdString();
        } else if (const auto pSkip = pPublish ? std::dynamic_pointer_cast<input::TGameActionSessiondumpSkipTo>(
                                                     pPublish->getGameAction())
                                               : nullptr) {
            text += "skip" + std::to_string(pSkip->getTargetTime());
        } else {
            text += "kind" + std::to_string(pHint->getHintKind());
        }
        text += " ";
    }
    return text;
}

// One refused document with the message it must produce. m_Name also becomes part of the test's
// name, so it has to be unique and made of letters, digits or underscores.
struct TMalformedCase
{
    const char *m_Name;
    std::string m_Document;
    const char *m_Error;
};

// GoogleTest prints parameters with this operator; without it a failure would show the raw bytes
// of the struct.
std::ostream &operator<<(std::ostream &stream, const TMalformedCase &testCase)
{
    return stream << testCase.m_Name;
}

// The three messages are compared character by character, so their spelling must follow what the
// constructor throws. They separate faults in the document's frame, in a time key and in a single
// hint.
constexpr const char *DocumentError = "Invalid sessiondump hints json document";
constexpr const char *TimestampError = "Invalid timeststamp in sessiondump hints json document";
constexpr const char *HintError = "Invalid sessiondump hint json object";

// Puts the members into the only hint, at time 10, of an otherwise valid document, so that the
// hint alone can be the cause of a refusal.
std::string hint(const std::string &members)
{
    return std::string("{") + Outfits + ", \"actions\": { \"10\": [ {" + members + "} ] } }";
}

// The data is given without its braces: type "TALK" with empty data yields "conditiondata": {},
// which is present but lacks the text.
std::string condition(const std::string &type, const std::string &data)
{
    return hint(R"("type": "CONDITION", "conditiontype": ")" + type + R"(", "conditiondata": {)" + data + "}");
}

class TSessiondumpHintsMalformedTest : public ::testing::TestWithParam<TMalformedCase>
{
};

TEST_P(TSessiondumpHintsMalformedTest, rejectsTheWholeDocument)
{
    const TMalformedCase &testCase = GetParam();
    // fromJson() gives a null document when the text cannot be parsed. A new case therefore needs
    // correct JSON syntax, or it would test something other than its own rule.
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(testCase.m_Document));
    try {
        // All checks happen in the constructor, so a malformed document never yields an object. An
        // exception of another type is not caught here and fails the test.
        TSessiondumpHints hints(document);
        FAIL() << "accepted";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), testCase.m_Error);
    }
}

// Fills the outfit that is not under test, which leaves the other one as the only reason for the
// refusal.
const std::string ValidOutfit = R"({ "id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0 })";

// The cases go from the document's frame over the time keys to the single hints. A bad time key is
// refused even when its list is empty. The key 4294967296 is 2 to the power of 32, one more than
// the largest unsigned 32-bit number. Numbers with a fraction and numbers written as text are
// refused, not converted. For a walk, a coordinate with a stack position or with x at 65535 is
// refused although its members are all numbers. The function at the end turns m_Name into the
// suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(
    Documents, TSessiondumpHintsMalformedTest,
    ::testing::Values(
        TMalformedCase{"rootIsAList", "[]", DocumentError},
        TMalformedCase{"noOutfit", R"({"actions": {}})", DocumentError},
        TMalformedCase{"noFemaleOutfit", R"({"outfit": {"male": )" + ValidOutfit + R"(}, "actions": {}})",
                       DocumentError},
        TMalformedCase{"noActions", "{" + std::string(Outfits) + "}", DocumentError},
        TMalformedCase{"actionsAList", "{" + std::string(Outfits) + R"(, "actions": []})", DocumentError},
        TMalformedCase{"outfitMemberMissing",
                       R"({"outfit": {"male": { "id": 1, "head": 0, "torso": 0, "legs": 0, "detail": 0 }, "female": )" +
                           ValidOutfit + R"(}, "actions": {}})",
                       DocumentError},
        TMalformedCase{
            "outfitMemberWithFraction",
            R"({"outfit": {"male": )" + ValidOutfit +
                R"(, "female": { "id": 1.5, "head": 0, "torso": 0, "legs": 0, "detail": 0, "addons": 0 }}, "actions": {}})",
            DocumentError},
        TMalformedCase{"momentNotAList", "{" + std::string(Outfits) + R"(, "actions": {"10": {}}})", DocumentError},
        TMalformedCase{"hintNotAnObject", "{" + std::string(Outfits) + R"(, "actions": {"10": [3]}})", DocumentError},
        TMalformedCase{"negativeTime", "{" + std::string(Outfits) + R"(, "actions": {"-5": []}})", TimestampError},
        TMalformedCase{"timeBeyond32Bits", "{" + std::string(Outfits) + R"(, "actions": {"4294967296": []}})",
                       TimestampError},
        TMalformedCase{"timeWithBlank", "{" + std::string(Outfits) + R"(, "actions": {" 5": []}})", TimestampError},
        TMalformedCase{"noType", hint(R"("tutorialprogress": "x")"), HintError},
        TMalformedCase{"typeNotAString", hint(R"("type": 4)"), HintError},
        TMalformedCase{"skipWithoutTarget", hint(R"("type": "SKIP_TO")"), HintError},
        TMalformedCase{"skipTargetWithFraction", hint(R"("type": "SKIP_TO", "skiptotimestamp": 1.25)"), HintError},
        TMalformedCase{"channelAsText", hint(R"("type": "SWITCH_CHANNEL", "channelid": "7")"), HintError},
        TMalformedCase{"progressNotAText", hint(R"("type": "TUTORIAL_PROGRESS", "tutorialprogress": 1)"), HintError},
        TMalformedCase{"conditionWithoutData", hint(R"("type": "CONDITION", "conditiontype": "TALK")"), HintError},
        TMalformedCase{"conditionTypeNotAText", hint(R"("type": "CONDITION", "conditiontype": 1, "conditiondata": {})"),
                       HintError},
        TMalformedCase{"talkWithoutText", condition("TALK", ""), HintError},
        TMalformedCase{"autowalkToAnObject",
                       condition("AUTOWALK", R"("coordinate": { "x": 1, "y": 2, "z": 7, "stackposition": 1 })"),
                       HintError},
        TMalformedCase{"autowalkToASlot", condition("AUTOWALK", R"("coordinate": { "x": 65535, "y": 3, "z": 0 })"),
                       HintError},
        TMalformedCase{"locationWithoutFloor", condition("USE", R"("usetypeid": 5, "coordinate": { "x": 1, "y": 2 })"),
                       HintError},
        TMalformedCase{"moveWithoutAmount",
                       condition("MOVE", R"("objecttypeid": 5, "source": { "x": 1, "y": 2, "z": 7 },
                                            "destination": { "x": 1, "y": 3, "z": 7 })"),
                       HintError},
        TMalformedCase{"useWithWithoutTarget", condition("USE_WITH", R"("objecttypeid": 5, "targettypeid": 6,
                                                "coordinate": { "x": 1, "y": 2, "z": 7 })"),
                       HintError},
        TMalformedCase{"negativeCreature", condition("ATTACK", R"("creatureid": -1)"), HintError},
        TMalformedCase{"textHintWithoutText", condition("TALK", R"("text": "hi", "texthint": { "border": true })"),
                       HintError}),
    [](const ::testing::TestParamInfo<TMalformedCase> &info) { return std::string(info.param.m_Name); });

TEST(TSessiondumpHintsTest, readsBothOutfitsKeepingTheLowBitsOfEachNumber)
{
    // Numbers too large for a field are cut, not refused: 65672 - 65536 = 136 and 300 - 256 = 44.
    // The male values all fit and come through unchanged.
    const TSessiondumpHints hints(withActions("{}"));
    EXPECT_TRUE(hints.getHints().empty());
    EXPECT_EQ(hints.getMaleOutfit().m_OutfitTypeId, 128);
    EXPECT_EQ(hints.getMaleOutfit().m_Detail, 76);
    EXPECT_EQ(hints.getFemaleOutfit().m_OutfitTypeId, 136); // 65672 in 16 bits
    EXPECT_EQ(hints.getFemaleOutfit().m_Head, 44);          // 300 in 8 bits
    EXPECT_EQ(hints.getFemaleOutfit().m_Addons, 3);
}

TEST(TSessiondumpHintsTest, ordersHintsByTimeKeepingTheDocumentsOrderWithinAMoment)
{
    // Keys come in text order: "0100", "100", "20".
    const TSessiondumpHints hints(withActions(R"({
        "100": [ { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "b" },
                 { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "c" } ],
        "20": [ { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "a" } ],
        "0100": [ { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "before b" } ],
        "30": [ { "type": "SKIP_TO", "skiptotimestamp": -40 } ] })"));
    // Keys are ordered by number, as text order would put 100 before 20. "0100" and "100" are the
    // same moment, so their hints keep the order in which the keys are read, which requires a
    // stable sort. A negative skip target is kept, unlike a negative time key.
    EXPECT_EQ(describe(hints), "20:a 30:skip-40 100:before b 100:b 100:c ");
}

TEST(TSessiondumpHintsTest, skipsHintsOfUnknownTypesAndReadsTheRest)
{
    // Unknown names are passed over, both for the hint's type and for the condition's type. That
    // differs from a missing type or one that is not a string, which rejects the whole document.
    const TSessiondumpHints hints(withActions(R"({ "5": [
        { "type": "SHOW_FIREWORKS" },
        { "type": "CONDITION", "conditiontype": "DANCE", "conditiondata": {} },
        { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "kept" } ] })"));
    EXPECT_EQ(describe(hints), "5:kept ");
}

TEST(TSessiondumpHintsTest, theServerLogChannelIdSelectsTheServerLogAndAnyOtherTheLocalChat)
{
    // The hints hand back the identifiers given here, so the test keeps them for the comparison at
    // the end.
    TSessiondumpHintChatChannels channels;
    channels.m_pLocalChat = std::make_shared<chat::TLocalChatChannelIdentifier>();
    channels.m_pServerLog = std::make_shared<chat::TServerLogChannelIdentifier>();
    const TSessiondumpHints hints(withActions(R"({ "5": [
        { "type": "SWITCH_CHANNEL", "channelid": 131070 },
        { "type": "SWITCH_CHANNEL", "channelid": 131071 },
        { "type": "SWITCH_CHANNEL", "channelid": 0 } ] })"),
                                  channels);
    std::vector<TChannel> opened;
    for (const auto &pHint : hints.getHints()) {
        // at() throws when a hint gives no action, so an empty list fails the test instead of
        // reading past its end.
        const auto pAction = std::dynamic_pointer_cast<input::TGameActionChatChannel>(pHint->takeGameActions().at(0));
        ASSERT_TRUE(pAction);
        EXPECT_EQ(pAction->getType(), input::GameActionTypeOpenChatChannel);
        opened.push_back(pAction->getChannelIdentifier());
    }
    // Shared pointers compare by address: the very objects passed in must come back, not equal
    // copies. Of the three ids only 131070 selects the server log; its neighbour 131071 and 0 both
    // select the local chat.
    EXPECT_EQ(opened, (std::vector{channels.m_pServerLog, channels.m_pLocalChat, channels.m_pLocalChat}));
}

TEST(TSessiondumpHintsTest, skippingTriggersTheHintsBeforeTheTargetOnly)
{
    TSessiondumpHints hints(withActions(R"({
        "10": [ { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "a" } ],
        "20": [ { "type": "CONDITION", "conditiontype": "TALK", "conditiondata": { "text": "hi" } } ],
        "30": [ { "type": "TUTORIAL_PROGRESS", "tutorialprogress": "c" } ] })"));
    // A condition already waiting is dropped as well.
    hints.getHints().at(1)->takeGameActions();
    // The limit is exclusive. With 30 the hints at 10 and 20 are dropped and the one at 30
    // remains; with 31 that one goes too and no untriggered hint is left.
    hints.skipHintsBefore(30);
    // Stops the test here when the pointer is null, since the next line dereferences it.
    ASSERT_TRUE(hints.getFirstUntriggeredHint());
    EXPECT_EQ(hints.getFirstUntriggeredHint()->getTimestamp(), 30);
    hints.skipHintsBefore(31);
    EXPECT_FALSE(hints.getFirstUntriggeredHint());
}

TEST(TSessiondumpHintsTest, outfitOfTheChosenSexIsMadeByTheFactory)
{
    const TSessiondumpHints hints(withActions("{}"));
    // Without a factory the result is empty rather than a failure, so callers have to check it.
    EXPECT_FALSE(hints.createOutfitInstance(true, nullptr));

    const auto pFactory = std::make_shared<test::TFakeOutfitFactory>();
    // The flag is true for the male outfit. The female one is requested first, which puts it at
    // index 0 of the factory's list.
    EXPECT_TRUE(hints.createOutfitInstance(false, pFactory));
    EXPECT_TRUE(hints.createOutfitInstance(true, pFactory));
    ASSERT_EQ(pFactory->m_Outfits.size(), 2u);
    const auto &female = pFactory->m_Outfits.at(0);
    // The factory receives the numbers already cut to their field size, 136 and 44, not those of
    // the document.
    EXPECT_EQ(female.outfit_type_id(), 136u);
    EXPECT_EQ(female.head(), 44u);
    EXPECT_EQ(female.addons(), 3u);
    // The object type id has to be absent, not merely zero, so its presence is checked instead of
    // its value.
    EXPECT_FALSE(female.has_object_type_id());
    EXPECT_EQ(pFactory->m_Outfits.at(1).outfit_type_id(), 128u);
}

TEST(TSessiondumpHintConditionCreatorsTest, rejectCodesOfOtherActions)
{
    // One object serves both calls and carries an id for each of them.
    const QJsonObject data{{QStringLiteral("creatureid"), 7}, {QStringLiteral("usetypeid"), 5}};
    try {
        TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject(data, 3);
        FAIL() << "accepted";
    } catch (const std::invalid_argument &error) {
        // Refused hint data raises the same exception type, so only the text shows that the action
        // code was the reason. Each message names its own creator.
        EXPECT_STREQ(error.what(),
                     "TSessiondumpHintCondition::createAttackOrGreetHintFromJsonObject: Invalid game action type");
    }
    try {
        TSessiondumpHintCondition::createUseHintFromJsonObject(data, 26);
        FAIL() << "accepted";
    } catch (const std::invalid_argument &error) {
        EXPECT_STREQ(error.what(), "TSessiondumpHintCondition::createUseHintFromJsonObject: Invalid game action type");
    }
}

} // namespace
} // namespace velmo::tutorial
