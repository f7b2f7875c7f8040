/*
 * Exercises the helper that turns login credentials into a JSON request and reads worlds,
 * characters, session and survey back out of the answer. The tests feed it literal JSON through
 * parse() and mostly compare whole value objects, so an unexpected extra or missing value fails as
 * well. Between them they fix which defects drop an entry, which are filled with defaults and
 * which leave the output untouched.
 */
#include "authentication/TAuthenticationJsonDocumentHelper.h"
#include <QJsonArray>
#include <gtest/gtest.h>

namespace velmo::authentication {
namespace {

// Malformed JSON gives an empty object rather than an error, because fromJson() returns a null
// document; a typo in a literal therefore shows up as missing keys.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

TEST(TAuthenticationJsonDocumentHelperTest, requestShouldHoldTheTokenOnlyWhenSet)
{
    TAuthenticationJsonDocumentHelper helper;
    // The last value is a session key; the exact object comparison below proves that it does not
    // enter the request.
    TLoginCredentials credentials{"acc", "pw", "", true, "secret-session"};

    EXPECT_EQ(helper.createLoginRequestDocument(credentials).object(),
              parse(R"({"type": "login", "accountname": "acc", "password": "pw", "stayloggedin": true})"));

    credentials.m_Token = "123456";
    // False is still written out, unlike an empty token, whose key is left out altogether.
    credentials.m_StayLoggedIn = false;
    EXPECT_EQ(helper.createLoginRequestDocument(credentials).object(),
              parse(R"({"type": "login", "accountname": "acc", "password": "pw", "token": "123456",
                        "stayloggedin": false})"));
}

// m_Expected is compared when m_Parsed is true and ignored otherwise, so refused cases leave it
// empty.
struct TWorldCase
{
    const char *m_Label;
    const char *m_Json;
    bool m_Parsed;
    TWorldListEntry m_Expected;
};

void PrintTo(const TWorldCase &worldCase, std::ostream *os)
{
    *os << worldCase.m_Label;
}

class TWorldParseTest : public ::testing::TestWithParam<TWorldCase>
{
};

TEST_P(TWorldParseTest, worldShouldBeReadOrRefused)
{
    TWorldListEntry entry;
    ASSERT_EQ(TAuthenticationJsonDocumentHelper().parseWorld(parse(GetParam().m_Json), entry), GetParam().m_Parsed);
    if (GetParam().m_Parsed) {
        EXPECT_EQ(entry, GetParam().m_Expected);
    }
}

// Holds the fields without braces, so a case can append its own location or addresses by literal
// concatenation.
#define WORLD_BASE                                                                                                     \
    R"("id": 7, "name": "Aldora", "externaladdress": "10.0.0.1", "externalport": 7172, "previewstate": 1)"

INSTANTIATE_TEST_SUITE_P(
    Worlds, TWorldParseTest,
    ::testing::Values(TWorldCase{"plainAddressServesBoth",
                                 "{" WORLD_BASE R"(, "location": "EUR"})",
                                 true,
                                 {7, "Aldora", "10.0.0.1", "10.0.0.1", 7172, TWorldListEntry::LocationEurope, 1}},
                      TWorldCase{"bothSpecialAddresses",
                                 "{" WORLD_BASE R"(, "location": "BRA", "externaladdressprotected": "p.example",
                     "externaladdressunprotected": "u.example"})",
                                 true,
                                 {7, "Aldora", "u.example", "p.example", 7172, TWorldListEntry::LocationBrazil, 1}},
                      TWorldCase{"onlyOneSpecialAddress",
                                 "{" WORLD_BASE R"(, "location": "USA", "externaladdressprotected": "p"})",
                                 true,
                                 {7, "Aldora", "10.0.0.1", "10.0.0.1", 7172, TWorldListEntry::LocationUsa, 1}},
                      TWorldCase{"unknownLocation",
                                 "{" WORLD_BASE R"(, "location": "ASIA"})",
                                 true,
                                 {7, "Aldora", "10.0.0.1", "10.0.0.1", 7172, TWorldListEntry::LocationOther, 1}},
                      TWorldCase{"missingLocation", "{" WORLD_BASE "}", false, {}},
                      TWorldCase{
                          "portAsText",
                          R"({"id": 7, "name": "A", "externaladdress": "a", "externalport": "7172", "previewstate": 0,
                       "location": "EUR"})",
                          false,
                          {}}),
    [](const auto &info) { return std::string(info.param.m_Label); });

// A character without a world id is skipped, but Ann and Bea stay although world 2 is refused as
// incomplete, so characters are not matched against the worlds. For the repeated id 1 the later
// entry wins.
TEST(TAuthenticationJsonDocumentHelperTest, playDataShouldKeepValidCharactersInOrderAndWorldsById)
{
    const QJsonObject answer = parse(R"({"playdata": {
        "characters": [
            {"name": "Zed", "worldid": 1, "ismale": true},
            {"name": "NoWorld"},
            {"name": "Ann", "worldid": 2, "tutorial": true, "ismale": true, "level": 80},
            {"name": "Bea", "worldid": 2, "tutorial": false}
        ],
        "worlds": [
            {"id": 1, "name": "Old", "externaladdress": "a", "externalport": 1, "previewstate": 0, "location": "EUR"},
            {"id": 1, "name": "New", "externaladdress": "b", "externalport": 2, "previewstate": 0, "location": "EUR"},
            {"id": 2, "name": "Broken"}
        ]}})");
    TCharacterList characters;
    TWorldList worlds;

    TAuthenticationJsonDocumentHelper().parsePlayData(answer, characters, worlds);

    // "ismale" counts only beside "tutorial"; the answer's level is not taken.
    const TCharacterList expected{
        {"", 0, "Zed", 1, false, false}, {"", 0, "Ann", 2, true, true}, {"", 0, "Bea", 2, false, false}};
    EXPECT_EQ(characters, expected);
    ASSERT_EQ(worlds.keys(), QList<int>({1}));
    EXPECT_EQ(worlds.value(1).m_Name, QStringLiteral("New"));
}

// Both arrays must be present and of the right type: in the second case a valid character is
// discarded because "worlds" is absent.
TEST(TAuthenticationJsonDocumentHelperTest, playDataWithoutBothArraysShouldGiveNothing)
{
    for (const char *json : {R"({})", R"({"playdata": {"characters": [{"name": "A", "worldid": 1}]}})",
                             R"({"playdata": {"characters": {}, "worlds": []}})", R"({"playdata": []})"}) {
        TCharacterList characters;
        TWorldList worlds;
        TAuthenticationJsonDocumentHelper().parsePlayData(parse(json), characters, worlds);
        EXPECT_TRUE(characters.empty()) << json;
        EXPECT_TRUE(worlds.isEmpty()) << json;
    }
}

TEST(TAuthenticationJsonDocumentHelperTest, sessionShouldReadStatusAndDefaultMissingKeys)
{
    TAuthenticationJsonDocumentHelper helper;
    TPlaySessionData session;
    helper.parseSession(parse(R"({"session": {"sessionkey": "k", "ispremium": true, "premiumuntil": 1700000000,
                                              "status": "frozen"}})"),
                        session);
    EXPECT_EQ(session, (TPlaySessionData{"k", true, 1700000000, TPlaySessionData::AccountFrozen}));

    // Texts that name no restriction map to 0. The session objects here hold nothing but a status,
    // which also shows the defaults: empty key, no premium and time 0.
    const std::pair<const char *, int> statuses[] = {
        {"suspended", TPlaySessionData::AccountSuspended}, {"active", 0}, {"", 0}};
    for (const auto &[text, status] : statuses) {
        TPlaySessionData other;
        helper.parseSession(QJsonObject{{"session", QJsonObject{{"status", text}}}}, other);
        EXPECT_EQ(other, (TPlaySessionData{"", false, 0, status})) << text;
    }
}

TEST(TAuthenticationJsonDocumentHelperTest, surveyShouldKeepSixtyFourBitNumbersExact)
{
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, and 4294967297
    // is 2^32 + 1, which 32 bits would cut to 1. Either loss would break the comparison.
    TSurveyInformation survey;
    ASSERT_TRUE(TAuthenticationJsonDocumentHelper().parseSurvey(
        parse(R"({"survey": {"id": 9007199254740993, "endtimestamp": 4294967297,
                             "invitationtext": "Tell us", "invitationtoken": "tok"}})"),
        survey));

    EXPECT_EQ(survey, (TSurveyInformation{9007199254740993ULL, "Tell us", "tok", 4294967297ULL}));
}

TEST(TAuthenticationJsonDocumentHelperTest, answerWithoutSurveyShouldLeaveTheSurveyAlone)
{
    // A survey that is a string instead of an object counts as absent. The old values must
    // survive, so a caller has to look at the return value.
    const TSurveyInformation before{5, "old", "t", 6};
    TSurveyInformation survey = before;

    EXPECT_FALSE(TAuthenticationJsonDocumentHelper().parseSurvey(parse(R"({"survey": "none"})"), survey));
    EXPECT_EQ(survey, before);
}

} // namespace
} // namespace velmo::authentication
