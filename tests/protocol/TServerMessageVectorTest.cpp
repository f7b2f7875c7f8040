/*
 * Translates recorded byte vectors of server messages and compares the result with their expected
 * payload text. The parameterized tests run each vector whole and cut short at every length,
 * through both kinds of stream device. The two coverage tests then tie the vectors to the code
 * range: a code without a vector must translate as unknown, and a valid code must have a vector
 * unless it is listed as having no type. A new layout therefore needs a vector before these tests
 * pass.
 */
#include <set>
#include <gtest/gtest.h>
#include "ProtobufText.h"
#include "ProtocolTestSupport.h"
#include "ServerMessageVectors.h"
#include "protocol/GameserverMessageCodes.h"

namespace velmo::protocol::test {
namespace {

constexpr int UnknownExtension = 300;

int codeOf(const TServerMessageVector &vector)
{
    // The cast undoes a signed char: byte 0x8F would otherwise read as -113 instead of 143.
    return static_cast<quint8>(vector.m_Bytes.at(0));
}

const EStreamDevice Devices[] = {EStreamDevice::Buffer, EStreamDevice::PlainDevice};

const char *deviceName(EStreamDevice device)
{
    return device == EStreamDevice::Buffer ? "read in place from a buffer" : "read through the byte reader";
}

class TServerMessageVectorTest : public ::testing::TestWithParam<TServerMessageVector>
{
};

TEST_P(TServerMessageVectorTest, translationShouldFillThePayloadOfTheCodeAndReadTheWholeMessage)
{
    const TServerMessageVector &vector = GetParam();
    // An extension of 0 in a vector means that the payload is numbered like its code; a vector
    // names it only where the two differ.
    const int extension = vector.m_Extension != 0 ? vector.m_Extension : codeOf(vector);
    for (EStreamDevice device : Devices) {
        SCOPED_TRACE(deviceName(device));
        TTranslatorHarness harness(device);
        harness.setBytes(vector.m_Bytes);

        const auto message = harness.translate();

        EXPECT_EQ(message->type(), codeOf(vector));
        EXPECT_EQ(extensionNumbers(*message), std::vector<int>{extension});
        // The vector's text is put into canonical form first, so it is not compared as typed.
        EXPECT_EQ(payloadText(*message, extension), canonicalPayloadText(extension, vector.m_Payload));
        // A byte left over would be taken for the code of the next message.
        EXPECT_EQ(harness.position(), vector.m_Bytes.size());
    }
}

TEST_P(TServerMessageVectorTest, everyShortenedMessageShouldFailWithoutReadingPastItsEnd)
{
    const QByteArray &bytes = GetParam().m_Bytes;
    for (EStreamDevice device : Devices) {
        SCOPED_TRACE(deviceName(device));
        // Tries every proper prefix that still holds the code: a message of 5 bytes is cut to 1,
        // 2, 3 and 4. A message of one byte has none, and the loop does not run.
        for (int size = 1; size < bytes.size(); ++size) {
            // A fresh translator each time: the map messages move its centre.
            TTranslatorHarness harness(device);
            // The exact text matters: a cut message must fail for want of bytes, not because a
            // partial value was misread and rejected later.
            EXPECT_EQ(harness.translationError(bytes.left(size)), "not enough bytes available") << size << " bytes";
            EXPECT_LE(harness.position(), size);
        }
    }
}

// The coverage tests below count vectors from allServerMessageVectors, not from these lines. A
// group that is in that list but not instantiated here would count as covered without being
// translated.
INSTANTIATE_TEST_SUITE_P(Login, TServerMessageVectorTest, ::testing::ValuesIn(loginMessageVectors()));
INSTANTIATE_TEST_SUITE_P(Map, TServerMessageVectorTest, ::testing::ValuesIn(mapMessageVectors()));
INSTANTIATE_TEST_SUITE_P(Creature, TServerMessageVectorTest, ::testing::ValuesIn(creatureMessageVectors()));
INSTANTIATE_TEST_SUITE_P(Player, TServerMessageVectorTest, ::testing::ValuesIn(playerMessageVectors()));
INSTANTIATE_TEST_SUITE_P(Chat, TServerMessageVectorTest, ::testing::ValuesIn(chatMessageVectors()));
INSTANTIATE_TEST_SUITE_P(Item, TServerMessageVectorTest, ::testing::ValuesIn(itemMessageVectors()));
INSTANTIATE_TEST_SUITE_P(Market, TServerMessageVectorTest, ::testing::ValuesIn(marketMessageVectors()));
INSTANTIATE_TEST_SUITE_P(Store, TServerMessageVectorTest, ::testing::ValuesIn(storeMessageVectors()));
INSTANTIATE_TEST_SUITE_P(Service, TServerMessageVectorTest, ::testing::ValuesIn(serviceMessageVectors()));
INSTANTIATE_TEST_SUITE_P(Dialog, TServerMessageVectorTest, ::testing::ValuesIn(dialogMessageVectors()));

TEST(TServerMessageLayoutCoverageTest, everyCodeWithALayoutShouldHaveAVectorAndEveryOtherCodeShouldPassAsUnknown)
{
    std::set<int> codesWithVectors;
    for (const TServerMessageVector &vector : allServerMessageVectors()) {
        codesWithVectors.insert(codeOf(vector));
    }
    // One harness serves all codes, as an unknown code is expected to change nothing but the read
    // position.
    TTranslatorHarness harness;
    for (int code = 0; code < 256; ++code) {
        if (codesWithVectors.count(code) != 0) {
            continue;
        }
        // The zeros give a layout without a vector something to read, so it shows up as another
        // extension or a position beyond 1.
        harness.setBytes(TWire{code, 0, 0, 0, 0});
        const auto message = harness.translate();
        EXPECT_EQ(extensionNumbers(*message), std::vector<int>{UnknownExtension}) << "code " << code;
        EXPECT_EQ(harness.position(), 1) << "code " << code;
    }
}

// Valid codes that no message type stands for.
TEST(TServerMessageLayoutCoverageTest, everyValidCodeWithAMessageTypeShouldHaveAVector)
{
    std::set<int> codesWithVectors;
    for (const TServerMessageVector &vector : allServerMessageVectors()) {
        codesWithVectors.insert(codeOf(vector));
    }
    // These pass the validity check but have no payload to record, so demanding a vector for them
    // could never succeed.
    const std::set<int> codesWithoutType = {1, 2, 135};
    for (int code = 1; code < 256; ++code) {
        if (isValidGameserverMessageType(static_cast<quint8>(code)) != 0 && codesWithoutType.count(code) == 0) {
            EXPECT_EQ(codesWithVectors.count(code), 1u) << "code " << code;
        }
    }
}

} // namespace
} // namespace velmo::protocol::test
