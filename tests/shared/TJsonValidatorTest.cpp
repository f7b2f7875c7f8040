/*
 * Checks how validity flows through the JSON validators for values, objects and arrays. A
 * validator carries a value and a flag; type checks and subscripts can clear the flag, and later
 * checks that would pass do not set it again. The object and value validators differ on a missing
 * key: the first becomes invalid itself, the second hands out a valid Null and stays valid.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include "shared/TJsonArrayValidator.h"
#include "shared/TJsonObjectValidator.h"
#include "shared/TJsonValueValidator.h"

using velmo::shared::TJsonArrayValidator;
using velmo::shared::TJsonObjectValidator;
using velmo::shared::TJsonValueValidator;

namespace {

// QJsonDocument accepts only an array or object at the top level, so the text is wrapped in
// brackets and taken out again: "5" is parsed as "[5]". Text that does not parse ends up as
// Undefined.
QJsonValue parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray("[") + json + "]").array().first();
}

struct TIntegerCase
{
    const char *m_Json;
    bool m_Valid;
};

void PrintTo(const TIntegerCase &c, std::ostream *os)
{
    *os << c.m_Json;
}

class TJsonValueValidatorIntegerTest : public ::testing::TestWithParam<TIntegerCase>
{
};

} // namespace

TEST_P(TJsonValueValidatorIntegerTest, isIntegerShouldAcceptOnlyWhole32BitNumbers)
{
    TJsonValueValidator validator(parse(GetParam().m_Json), true);
    EXPECT_EQ(validator.isInteger().isValid(), GetParam().m_Valid);
}

// The two limits of a signed 32-bit number pass and their outer neighbours fail. "3.0" passes
// because the value counts and not its spelling, whereas -0.5 must not slip through by being cut
// to 0.
INSTANTIATE_TEST_SUITE_P(Numbers, TJsonValueValidatorIntegerTest,
                         ::testing::Values(TIntegerCase{"3.0", true}, TIntegerCase{"2147483647", true},
                                           TIntegerCase{"-2147483648", true}, TIntegerCase{"2147483648", false},
                                           TIntegerCase{"-2147483649", false}, TIntegerCase{"1e300", false},
                                           TIntegerCase{"1.5", false}, TIntegerCase{"-0.5", false},
                                           TIntegerCase{"\"1\"", false}, TIntegerCase{"true", false},
                                           TIntegerCase{"null", false}));

TEST(TJsonObjectValidatorTest, missingKeyShouldInvalidateObjectForGood)
{
    TJsonObjectValidator object(QJsonObject{{QStringLiteral("a"), 1}});
    EXPECT_TRUE(object[QStringLiteral("a")].isInteger().isValid());
    EXPECT_TRUE(object.isValid());

    // The lookup changes the object too: it gives back an invalid Null and leaves the object
    // invalid for the requests below.
    TJsonValueValidator missing = object[QStringLiteral("b")];
    EXPECT_FALSE(missing.isValid());
    EXPECT_EQ(missing.getValue().type(), QJsonValue::Null);
    EXPECT_FALSE(object.isValid());

    // Later requests of a present member stay invalid as well.
    EXPECT_FALSE(object[QStringLiteral("a")].isInteger().isValid());
    EXPECT_FALSE(object.isValid());
}

TEST(TJsonObjectValidatorTest, constructedInvalidShouldGiveInvalidMembers)
{
    TJsonObjectValidator object(QJsonObject{{QStringLiteral("a"), 1}}, false);
    EXPECT_FALSE(object[QStringLiteral("a")].isValid());
}

TEST(TJsonValueValidatorTest, isArrayShouldCheckOnlyTheFirstElement)
{
    // With an element type demanded, an empty array fails because it has no first element to
    // check; without one, being an array is enough.
    EXPECT_FALSE(TJsonValueValidator(parse("[]"), true).isArray(QJsonValue::String).isValid());
    EXPECT_TRUE(TJsonValueValidator(parse("[]"), true).isArray().isValid());
    // The 2 in second place goes unnoticed, so a caller that needs uniform elements must check
    // each of them.
    EXPECT_TRUE(TJsonValueValidator(parse("[\"x\", 2]"), true).isArray(QJsonValue::String).isValid());
    EXPECT_FALSE(TJsonValueValidator(parse("[2, \"x\"]"), true).isArray(QJsonValue::String).isValid());
    EXPECT_FALSE(TJsonValueValidator(parse("{\"a\": 1}"), true).isArray().isValid());
}

TEST(TJsonValueValidatorTest, subscriptOfNonObjectShouldInvalidateBoth)
{
    TJsonValueValidator number(parse("5"), true);
    TJsonValueValidator member = number[QStringLiteral("a")];
    EXPECT_FALSE(member.isValid());
    // Undefined here, unlike the Null that stands for a key missing from a real object.
    EXPECT_EQ(member.getValue().type(), QJsonValue::Undefined);
    EXPECT_FALSE(number.isValid());
}

TEST(TJsonValueValidatorTest, subscriptShouldReadMissingMemberAsNull)
{
    TJsonValueValidator object(parse("{\"a\": {\"b\": \"x\"}}"), true);
    EXPECT_TRUE(object[QStringLiteral("a")][QStringLiteral("b")].isString().isValid());

    TJsonValueValidator missing = object[QStringLiteral("c")];
    EXPECT_TRUE(missing.isValid());
    EXPECT_EQ(missing.getValue().type(), QJsonValue::Null);
    // The absent member is caught only at this point, by the type check, so a subscript alone does
    // not prove that a key exists.
    EXPECT_FALSE(missing.isBool().isValid());
    EXPECT_TRUE(object.isValid());
}

TEST(TJsonValueValidatorTest, invalidValidatorShouldStayInvalidThroughPassingChecks)
{
    TJsonValueValidator validator(parse("true"), true);
    EXPECT_FALSE(validator.isString().isValid());
    // The value is a bool, so this check would pass by itself; the failed isString before it keeps
    // the result invalid.
    EXPECT_FALSE(validator.isBool().isValid());
    EXPECT_FALSE(TJsonValueValidator(parse("true"), false).isBool().isValid());
}

TEST(TJsonArrayValidatorTest, firstShouldFailOnEmptyOrInvalidArray)
{
    EXPECT_FALSE(TJsonArrayValidator(QJsonArray()).first().isValid());
    // The element exists, but the array was constructed invalid and passes that on.
    EXPECT_FALSE(TJsonArrayValidator(QJsonArray{1}, false).first().isValid());
    const TJsonValueValidator first = TJsonArrayValidator(QJsonArray{7, 8}).first();
    EXPECT_TRUE(first.isValid());
    EXPECT_EQ(first.getValue().toInt(), 7);
}
