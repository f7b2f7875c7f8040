/*
 * Checks how the type field and the payload extensions of the server and client envelopes behave
 * on the wire. Typed tests run once per envelope and pick the matching isValidType() and
 * registeredPayloads() by passing a default-made envelope as an argument. The payload table is the
 * expected side: its numbers must parse as extensions, and other numbers must stay behind as
 * unknown bytes. Byte strings are compared through toHex() so that a failure is readable.
 */
#include "TEnvelopeTest.h"
#include <cstdint>
#include <set>
#include <gtest/gtest.h>
#include "ProtocolWire.h"

namespace velmo::velmoprotobuf::test {

namespace {

// Every registered number lies below this; the numbers above it are handled alike.
constexpr int LastCheckedNumber = 1100;

// Takes the enumeration type from the getter, so one helper serves both envelopes, and casts
// without checking the value.
template <typename TEnvelope>
void setRawType(TEnvelope &envelope, int value)
{
    envelope.set_type(static_cast<decltype(envelope.type())>(value));
}

// Collects the extension numbers and not the types, since a payload may travel under a number
// other than its type.
template <typename TEnvelope>
std::set<int> tableNumbers()
{
    std::set<int> numbers;
    for (const auto &payload : registeredPayloads(TEnvelope()))
        numbers.insert(payload.m_Number);
    return numbers;
}

} // namespace

template <typename TEnvelope>
class TEnvelopeTest : public ::testing::Test
{
};

using TEnvelopes = ::testing::Types<protobuf::protocol::GameserverMessage, protobuf::protocol::GameclientMessage>;
TYPED_TEST_SUITE(TEnvelopeTest, TEnvelopes);

TYPED_TEST(TEnvelopeTest, freshEnvelopeShouldBeUninitialisedUntilTypeIsSetEvenToZero)
{
    TypeParam envelope;
    // An unset type also reads as 0, so IsInitialized() is what tells it from a type set to 0.
    EXPECT_EQ(envelope.type(), 0);
    EXPECT_FALSE(envelope.IsInitialized());
    EXPECT_FALSE(envelope.ParseFromString(std::string()));

    setRawType(envelope, 0);
    EXPECT_TRUE(envelope.IsInitialized());
    EXPECT_EQ(toHex(envelope.SerializeAsString()), toHex(varintField(1, 0)));
}

TYPED_TEST(TEnvelopeTest, parseShouldRefuseInvalidTypeAndKeepItAmongUnknownFields)
{
    // Starts at -1 to include a negative type, which takes ten bytes.
    for (int value = -1; value <= LastCheckedNumber; ++value) {
        if (isValidType(TypeParam(), value))
            continue;
        const std::string typeField = varintField(1, static_cast<std::uint64_t>(static_cast<std::int64_t>(value)));
        // The empty field 10 must be a registered extension of both envelopes, because the check
        // below expects the type alone among the unknown bytes.
        const std::string bytes = typeField + lengthField(10, std::string());
        TypeParam envelope;
        EXPECT_FALSE(envelope.ParseFromString(bytes)) << "type " << value;

        TypeParam partial;
        // A partial parse skips the check for required fields, so what was kept of the refused
        // input can be examined.
        ASSERT_TRUE(partial.ParsePartialFromString(bytes)) << "type " << value;
        EXPECT_FALSE(partial.has_type()) << "type " << value;
        EXPECT_EQ(toHex(partial.unknown_fields()), toHex(typeField)) << "type " << value;
    }
}

TYPED_TEST(TEnvelopeTest, extensionNumbersShouldBeThoseOfThePayloadTableAndOthersSurviveRoundTrip)
{
    const std::set<int> registered = tableNumbers<TypeParam>();
    // Starts at 2 because field 1 is the type.
    for (int number = 2; number <= LastCheckedNumber; ++number) {
        // The content is a field that no payload declares, so it survives in either case.
        const std::string extension = lengthField(number, varintField(1999, 7));
        const std::string bytes = varintField(1, 0) + extension;
        TypeParam envelope;
        ASSERT_TRUE(envelope.ParseFromString(bytes)) << "extension " << number;
        if (registered.count(number) != 0) {
            // A registered payload takes in the extension, so the undeclared field 1999 is kept
            // inside the payload and not by the envelope.
            EXPECT_TRUE(envelope.unknown_fields().empty()) << "extension " << number;
        } else {
            EXPECT_EQ(toHex(envelope.unknown_fields()), toHex(extension)) << "extension " << number;
        }
        EXPECT_EQ(toHex(envelope.SerializeAsString()), toHex(bytes)) << "extension " << number;
    }
}

TYPED_TEST(TEnvelopeTest, everyPayloadShouldTravelEmptyUnderItsNumber)
{
    for (const auto &payload : registeredPayloads(TypeParam())) {
        SCOPED_TRACE(payload.m_Name);
        EXPECT_TRUE(isValidType(TypeParam(), payload.m_Type));
        TypeParam envelope;
        setRawType(envelope, payload.m_Type);
        // Touching the extension is enough to make it present, so it is written with length zero.
        payload.m_Add(envelope);
        const std::string expected = varintField(1, payload.m_Type) + lengthField(payload.m_Number, std::string());
        EXPECT_EQ(toHex(envelope.SerializeAsString()), toHex(expected));

        TypeParam parsed;
        ASSERT_TRUE(parsed.ParseFromString(expected));
        EXPECT_TRUE(payload.m_Has(parsed));
        EXPECT_EQ(static_cast<int>(parsed.type()), payload.m_Type);
    }
}

// Translators store wire values as they come; the build defines NDEBUG so that the
// generated setters do not assert on numbers outside an enumeration.
TYPED_TEST(TEnvelopeTest, rawTypeValueShouldBeWrittenAsGiven)
{
#ifndef NDEBUG
    // Returns from the test, so the setter below is not reached in such a build.
    GTEST_SKIP() << "generated enum setters assert on invalid values without NDEBUG";
#endif
    TypeParam envelope;
    setRawType(envelope, 1000);
    EXPECT_EQ(toHex(envelope.SerializeAsString()), toHex(varintField(1, 1000)));
}

} // namespace velmo::velmoprotobuf::test
